// Form A2 (family reunification, EU/EFTA), German: two members on the first
// page, three on each of two continuation pages.

#include "FamilyFormTables.h"

namespace printing {

const FamilyFormLayout &formA2German()
{
    static const FamilyFormLayout layout{
        "A2 German", Edition::Current,
        // First page
        {
            {FormPicture::A2_1_D, {0, 2}, 4.1},
            {
                // Applicant
                {{6, 2}, {
                    value("a_name", 120, 107),
                    value("a_vname", 103, 123),
                    value("a_geb_datum", 442, 122),
                    value("a_adresse", 140, 139),
                    value("a_plz_ort", 90, 156),
                    value("a_zar_zemis", 136, 171),
                    value("a_email", 112, 187),
                }},
            },
            {
                // First member: spouse, fiancé(e), partner or other, with the
                // family's current address
                {{
                    member({5, 17}, {
                        marks("p_verhaeltnis", {box("E", 48, 205), box("V", 138, 205), box("P", 198, 204), box("A", 258, 204)}),
                        value("p_verhaeltnis_anders", 308, 204),
                        value("p_name", 120, 221),
                        value("p_vname", 103, 238),
                        value("p_geb_datum", 444, 236),
                        value("p_gebort", 97, 254),
                        value("p_gebland", 372, 253),
                        value("p_name_m", 125, 269),
                        value("p_vname_m", 383, 269),
                        value("p_name_v", 125, 285),
                        value("p_vname_v", 383, 285),
                    }),
                    application({5, 17}, {
                        value("f_auf_adresse1", 144, 301),
                        value("f_auf_adresse2", 90, 318),
                    }),
                    member({5, 17}, {
                        value("p_staat", 130, 334),
                        value("p_visum", 332, 349),
                        value("p_email", 383, 365),
                    }),
                    member({5, 15}, {
                        marks("p_sex", {box("W", 106, 367), box("M", 161, 367)}),
                        marks("p_konfession", {box("R", 106, 381), box("K", 221, 380), box("A", 339, 380)}),
                        marks("p_zstand", {
                            box("L", 106, 394), box("H", 161, 394), box("S", 221, 394),
                            box("W", 285, 394), box("T", 339, 393), box("K", 418, 393),
                        }),
                        marks("p_pass_id", {box("P", 48, 409), box("I", 106, 409)}),
                        value("p_pass_id_dat", 222, 409),
                        marks("p_einreise", {box("J", 161, 424), box("N", 221, 424)}),
                        value("p_einreise_dat", 427, 424),
                    }),
                }},
                // Second member
                {{
                    member({5, 301}, {
                        marks("p_verhaeltnis", {box("K", 372, 204), box("VM", 413, 204), box("A", 481, 204)}),
                        value("p_name", 120, 220),
                        value("p_vname", 103, 237),
                        value("p_geb_datum", 445, 236),
                        value("p_gebort", 97, 253),
                        value("p_gebland", 371, 253),
                        value("p_name_m", 125, 269),
                        value("p_vname_m", 383, 269),
                        value("p_name_v", 125, 285),
                        value("p_vname_v", 383, 285),
                        value("p_staat", 130, 301),
                        value("p_visum", 331, 317),
                        value("p_email", 292, 333),
                    }),
                    member({6, 269}, {
                        marks("p_sex", {box("W", 105, 364), box("M", 160, 364)}),
                        marks("p_konfession", {box("R", 105, 378), box("K", 219, 378), box("A", 338, 378)}),
                        marks("p_zstand", {
                            box("L", 105, 391), box("H", 160, 391), box("S", 219, 391),
                            box("W", 283, 391), box("T", 338, 391), box("K", 416, 391),
                        }),
                        marks("p_pass_id", {box("P", 47, 406), box("I", 105, 406)}),
                        value("p_pass_id_dat", 222, 406),
                        marks("p_einreise", {box("J", 160, 421), box("N", 219, 421)}),
                        value("p_einreise_dat", 426, 421),
                    }),
                }},
            },
        },
        // Continuation page
        {
            {FormPicture::A2_X_D, {0, 2}, 4.1},
            {"Person ", {5, -86}, {label(-1, 48, 206), label(0, 48, 408), label(1, 48, 609)}},
            {
                // First block
                {{
                    member({3, -86}, {
                        marks("p_verhaeltnis", {box("K", 397, 203), box("VM", 438, 203), box("A", 506, 203)}),
                    }),
                    member({3, -85}, {
                        value("p_name", 120, 220),
                        value("p_vname", 103, 236),
                        value("p_geb_datum", 445, 235),
                        value("p_gebort", 97, 252),
                        value("p_gebland", 373, 251),
                        value("p_name_m", 125, 268),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 125, 284),
                        value("p_vname_v", 385, 284),
                        value("p_staat", 130, 300),
                        value("p_visum", 332, 316),
                        value("p_email", 292, 332),
                    }),
                    member({8, -117}, {
                        marks("p_sex", {box("W", 104, 364), box("M", 158, 364)}),
                        marks("p_konfession", {box("R", 104, 377), box("K", 218, 377), box("A", 336, 377)}),
                        marks("p_zstand", {
                            box("L", 104, 390), box("H", 158, 390), box("S", 218, 390),
                            box("W", 282, 390), box("T", 336, 390), box("K", 414, 390),
                        }),
                        marks("p_pass_id", {box("P", 45, 406), box("I", 104, 406)}),
                        value("p_pass_id_dat", 222, 406),
                        marks("p_einreise", {box("J", 158, 420), box("N", 218, 420)}),
                        value("p_einreise_dat", 426, 421),
                    }),
                }},
                // Second block
                {{
                    member({2, 116}, {
                        marks("p_verhaeltnis", {box("K", 397, 203), box("VM", 439, 203), box("A", 507, 203)}),
                    }),
                    member({4, 116}, {
                        value("p_name", 120, 220),
                        value("p_vname", 103, 236),
                        value("p_geb_datum", 445, 235),
                        value("p_gebort", 97, 252),
                        value("p_gebland", 373, 252),
                        value("p_name_m", 125, 268),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 125, 284),
                        value("p_vname_v", 385, 284),
                        value("p_staat", 130, 300),
                        value("p_visum", 332, 316),
                        value("p_email", 292, 332),
                    }),
                    member({7, 83}, {
                        marks("p_sex", {box("W", 104, 364), box("M", 159, 364)}),
                        marks("p_konfession", {box("R", 104, 378), box("K", 218, 378), box("A", 337, 378)}),
                        marks("p_zstand", {
                            box("L", 104, 391), box("H", 159, 391), box("S", 218, 391),
                            box("W", 282, 391), box("T", 337, 391), box("K", 414, 390),
                        }),
                        marks("p_pass_id", {box("P", 45, 407), box("I", 104, 407)}),
                        value("p_pass_id_dat", 222, 407),
                        marks("p_einreise", {box("J", 159, 421), box("N", 218, 421)}),
                        value("p_einreise_dat", 426, 421),
                    }),
                }},
                // Third block
                {{
                    member({3, 317}, {
                        marks("p_verhaeltnis", {box("K", 396, 203), box("VM", 437, 203), box("A", 505, 203)}),
                    }),
                    member({5, 315}, {
                        value("p_name", 120, 222),
                        value("p_vname", 103, 238),
                        value("p_geb_datum", 444, 238),
                        value("p_gebort", 97, 254),
                        value("p_gebland", 372, 254),
                        value("p_name_m", 125, 270),
                        value("p_vname_m", 384, 270),
                        value("p_name_v", 125, 286),
                        value("p_vname_v", 384, 286),
                        value("p_staat", 130, 302),
                        value("p_visum", 332, 318),
                        value("p_email", 292, 334),
                    }),
                    member({6, 284}, {
                        marks("p_sex", {box("W", 104, 364), box("M", 159, 364)}),
                        marks("p_konfession", {box("R", 104, 378), box("K", 219, 378), box("A", 337, 378)}),
                        marks("p_zstand", {
                            box("L", 104, 391), box("H", 159, 391), box("S", 219, 391),
                            box("W", 283, 391), box("T", 337, 391), box("K", 416, 391),
                        }),
                        marks("p_pass_id", {box("P", 46, 407), box("I", 104, 407)}),
                        value("p_pass_id_dat", 222, 407),
                        marks("p_einreise", {box("J", 159, 421), box("N", 219, 421)}),
                        value("p_einreise_dat", 426, 421),
                    }),
                }},
            },
        },
        2,
    };
    return layout;
}

} // namespace printing
