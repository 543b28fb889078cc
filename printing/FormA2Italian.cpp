// Form A2 (family reunification, EU/EFTA), Italian: two members on the first
// page, three on each of two continuation pages.
//
// The form lists final positions: every section has the offset (0, 0).

#include "FamilyFormTables.h"

namespace printing {

const FamilyFormLayout &formA2Italian()
{
    static const FamilyFormLayout layout{
        "A2 Italian", Edition::Current,
        // First page
        {
            {FormPicture::A2_1_I, {0, 2}, 4.1},
            {
                // Applicant
                {{0, 0}, {
                    value("a_name", 109, 114),
                    value("a_vname", 96, 130),
                    value("a_geb_datum", 446, 129),
                    value("a_adresse", 96, 146),
                    value("a_plz_ort", 101, 162),
                    value("a_zar_zemis", 124, 178),
                    value("a_email", 118, 193),
                }},
            },
            {
                // First member
                {{
                    member({0, 0}, {
                        marks("p_verhaeltnis", {box("E", 53, 227), box("V", 143, 227), box("P", 226, 226), box("A", 303, 226)}),
                        value("p_verhaeltnis_anders", 340, 226),
                    }),
                    member({0, 0}, {
                        value("p_name", 112, 243),
                        value("p_vname", 99, 259),
                        value("p_geb_datum", 447, 258),
                        value("p_gebort", 122, 275),
                        value("p_gebland", 384, 274),
                        value("p_name_m", 157, 291),
                        value("p_vname_m", 378, 291),
                        value("p_name_v", 157, 307),
                        value("p_vname_v", 375, 307),
                    }),
                    application({0, 0}, {
                        value("f_auf_adresse1", 100, 323),
                        value("f_auf_adresse2", 107, 339),
                    }),
                    member({0, 0}, {
                        value("p_staat", 107, 354),
                        value("p_visum", 314, 370),
                        value("p_email", 440, 386),
                    }),
                    member({0, 0}, {
                        marks("p_sex", {box("W", 107, 386), box("M", 203, 386)}),
                        marks("p_konfession", {box("R", 107, 400), box("K", 203, 399), box("A", 285, 399)}),
                        marks("p_zstand", {
                            box("L", 107, 413), box("H", 203, 412), box("S", 285, 412),
                            box("W", 353, 412), box("T", 411, 412), box("K", 476, 412),
                        }),
                        marks("p_pass_id", {box("P", 53, 426), box("I", 107, 426)}),
                        value("p_pass_id_dat", 299, 426),
                        marks("p_einreise", {box("J", 203, 440), box("N", 285, 440)}),
                        value("p_einreise_dat", 426, 441),
                    }),
                }},
                // Second member
                {{
                    member({0, 0}, {
                        marks("p_verhaeltnis", {box("K", 393, 522), box("VM", 444, 522), box("A", 517, 522)}),
                    }),
                    member({0, 0}, {
                        value("p_name", 113, 539),
                        value("p_vname", 99, 555),
                        value("p_geb_datum", 449, 554),
                        value("p_gebort", 123, 571),
                        value("p_gebland", 386, 571),
                        value("p_name_m", 157, 587),
                        value("p_vname_m", 382, 587),
                        value("p_name_v", 157, 603),
                        value("p_vname_v", 380, 603),
                        value("p_staat", 111, 619),
                        value("p_visum", 317, 635),
                        value("p_email", 327, 650),
                    }),
                    member({0, 0}, {
                        marks("p_sex", {box("W", 107, 650), box("M", 202, 650)}),
                        marks("p_konfession", {box("R", 107, 664), box("K", 202, 664), box("A", 284, 664)}),
                        marks("p_zstand", {
                            box("L", 107, 676), box("H", 202, 676), box("S", 284, 676),
                            box("W", 353, 676), box("T", 411, 676), box("K", 476, 676),
                        }),
                        marks("p_pass_id", {box("P", 52, 690), box("I", 107, 690)}),
                        value("p_pass_id_dat", 282, 690),
                        marks("p_einreise", {box("J", 202, 705), box("N", 284, 705)}),
                        value("p_einreise_dat", 428, 705),
                    }),
                }},
            },
        },
        // Continuation page
        {
            {FormPicture::A2_X_I, {0, 2}, 4.1},
            {"Person ", {0, 0}, {label(-1, 53, 125), label(0, 53, 333), label(1, 53, 541)}},
            {
                // First block
                {{
                    member({0, 0}, {
                        marks("p_verhaeltnis", {box("K", 395, 121), box("VM", 444, 121), box("A", 517, 121)}),
                    }),
                    member({0, 0}, {
                        value("p_name", 112, 139),
                        value("p_vname", 99, 155),
                        value("p_geb_datum", 448, 154),
                        value("p_gebort", 120, 171),
                        value("p_gebland", 391, 170),
                        value("p_name_m", 157, 187),
                        value("p_vname_m", 379, 186),
                        value("p_name_v", 157, 203),
                        value("p_vname_v", 375, 202),
                        value("p_staat", 112, 219),
                        value("p_visum", 314, 235),
                        value("p_email", 326, 251),
                    }),
                    member({0, 0}, {
                        marks("p_sex", {box("W", 107, 250), box("M", 203, 250)}),
                        marks("p_konfession", {box("R", 107, 263), box("K", 203, 263), box("A", 285, 263)}),
                        marks("p_zstand", {
                            box("L", 107, 276), box("H", 203, 276), box("S", 285, 276),
                            box("W", 353, 275), box("T", 413, 275), box("K", 477, 275),
                        }),
                        marks("p_pass_id", {box("P", 53, 290), box("I", 107, 290)}),
                        value("p_pass_id_dat", 285, 290),
                        marks("p_einreise", {box("J", 203, 304), box("N", 285, 304)}),
                        value("p_einreise_dat", 429, 304),
                    }),
                }},
                // Second block
                {{
                    member({0, 0}, {
                        marks("p_verhaeltnis", {box("K", 395, 330), box("VM", 444, 330), box("A", 517, 330)}),
                    }),
                    member({0, 0}, {
                        value("p_name", 110, 348),
                        value("p_vname", 98, 363),
                        value("p_geb_datum", 448, 362),
                        value("p_gebort", 124, 380),
                        value("p_gebland", 389, 379),
                        value("p_name_m", 158, 395),
                        value("p_vname_m", 379, 395),
                        value("p_name_v", 158, 412),
                        value("p_vname_v", 376, 411),
                        value("p_staat", 109, 428),
                        value("p_visum", 318, 443),
                        value("p_email", 332, 459),
                    }),
                    member({0, 0}, {
                        marks("p_sex", {box("W", 107, 458), box("M", 203, 458)}),
                        marks("p_konfession", {box("R", 107, 472), box("K", 203, 472), box("A", 285, 472)}),
                        marks("p_zstand", {
                            box("L", 107, 485), box("H", 203, 485), box("S", 285, 485),
                            box("W", 353, 485), box("T", 413, 484), box("K", 477, 484),
                        }),
                        marks("p_pass_id", {box("P", 53, 499), box("I", 107, 499)}),
                        value("p_pass_id_dat", 282, 499),
                        marks("p_einreise", {box("J", 203, 513), box("N", 285, 513)}),
                        value("p_einreise_dat", 429, 513),
                    }),
                }},
                // Third block
                {{
                    member({0, 0}, {
                        marks("p_verhaeltnis", {box("K", 394, 539), box("VM", 444, 539), box("A", 517, 539)}),
                    }),
                    member({0, 0}, {
                        value("p_name", 111, 556),
                        value("p_vname", 99, 572),
                        value("p_geb_datum", 451, 572),
                        value("p_gebort", 125, 588),
                        value("p_gebland", 390, 588),
                        value("p_name_m", 158, 604),
                        value("p_vname_m", 379, 604),
                        value("p_name_v", 158, 620),
                        value("p_vname_v", 376, 620),
                        value("p_staat", 109, 636),
                        value("p_visum", 318, 652),
                        value("p_email", 328, 667),
                    }),
                    member({0, 0}, {
                        marks("p_sex", {box("W", 107, 667), box("M", 203, 667)}),
                        marks("p_konfession", {box("R", 107, 681), box("K", 203, 681), box("A", 286, 681)}),
                        marks("p_zstand", {
                            box("L", 107, 694), box("H", 203, 694), box("S", 286, 693),
                            box("W", 353, 693), box("T", 413, 693), box("K", 477, 693),
                        }),
                        marks("p_pass_id", {box("P", 53, 707), box("I", 107, 707)}),
                        value("p_pass_id_dat", 285, 707),
                        marks("p_einreise", {box("J", 203, 721), box("N", 286, 721)}),
                        value("p_einreise_dat", 429, 721),
                    }),
                }},
            },
        },
        2,
    };
    return layout;
}

} // namespace printing
