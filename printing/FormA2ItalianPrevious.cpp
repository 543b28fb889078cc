// Previous edition of the Italian form A2 (family reunification, EU/EFTA):
// two members on the first page, three on each of two continuation pages.
//
// Same pictures as the current edition, drawn at 1/4.2.

#include "FamilyFormTables.h"

namespace printing {

const FamilyFormLayout &formA2ItalianPrevious()
{
    static const FamilyFormLayout layout{
        "A2 Italian previous", Edition::Previous,
        // First page
        {
            {FormPicture::A2_1_I, {0, 2}, 4.2},
            {
                // Applicant
                {{-8, -7}, {
                    value("a_name", 112, 107),
                    value("a_vname", 96, 123),
                    value("a_geb_datum", 450, 122),
                    value("a_adresse", 97, 139),
                    value("a_plz_ort", 103, 156),
                    value("a_zar_zemis", 124, 172),
                    value("a_email", 86, 187),
                }},
            },
            {
                // First member
                {{
                    member({-3, 9}, {
                        marks("p_verhaeltnis", {box("E", 46, 205), box("V", 138, 205), box("P", 221, 205), box("A", 301, 205)}),
                        value("p_verhaeltnis_anders", 336, 204),
                        value("p_name", 105, 221),
                        value("p_vname", 91, 238),
                        value("p_geb_datum", 445, 237),
                        value("p_gebort", 117, 254),
                        value("p_gebland", 385, 254),
                        value("p_name_m", 151, 270),
                        value("p_vname_m", 375, 270),
                        value("p_name_v", 151, 286),
                        value("p_vname_v", 372, 286),
                    }),
                    application({-3, 9}, {
                        value("f_auf_adresse1", 158, 303),
                        value("f_auf_adresse2", 50, 319),
                    }),
                    member({-3, 9}, {
                        value("p_staat", 103, 335),
                        value("p_visum", 310, 351),
                        value("p_email", 292, 367),
                        marks("p_sex", {box("W", 101, 367), box("M", 197, 367)}),
                        marks("p_konfession", {box("R", 101, 381), box("K", 197, 381), box("A", 281, 381)}),
                        marks("p_zstand", {
                            box("L", 101, 394), box("H", 197, 394), box("S", 282, 394),
                            box("W", 350, 394), box("T", 411, 394), box("K", 477, 394),
                        }),
                        marks("p_pass_id", {box("P", 46, 408), box("I", 101, 408)}),
                        value("p_pass_id_dat", 280, 408),
                        marks("p_einreise", {box("J", 197, 423), box("N", 282, 423)}),
                        value("p_einreise_dat", 427, 423),
                    }),
                }},
                // Second member
                {{
                    member({-3, 311}, {
                        marks("p_verhaeltnis", {box("K", 392, 204), box("VM", 443, 204), box("A", 517, 204)}),
                        value("p_name", 105, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 445, 237),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 385, 253),
                        value("p_name_m", 151, 269),
                        value("p_vname_m", 375, 269),
                        value("p_name_v", 151, 286),
                        value("p_vname_v", 372, 286),
                        value("p_staat", 103, 302),
                        value("p_visum", 310, 318),
                        value("p_email", 292, 334),
                    }),
                    member({-3, 281}, {
                        marks("p_sex", {box("W", 100, 364), box("M", 197, 364)}),
                        marks("p_konfession", {box("R", 100, 378), box("K", 197, 378), box("A", 281, 378)}),
                        marks("p_zstand", {
                            box("L", 100, 391), box("H", 197, 391), box("S", 281, 391),
                            box("W", 349, 391), box("T", 410, 391), box("K", 476, 391),
                        }),
                        marks("p_pass_id", {box("P", 44, 406), box("I", 100, 406)}),
                        value("p_pass_id_dat", 272, 405),
                        marks("p_einreise", {box("J", 197, 420), box("N", 281, 420)}),
                        value("p_einreise_dat", 427, 420),
                    }),
                }},
            },
        },
        // Continuation page
        {
            {FormPicture::A2_X_I, {0, 2}, 4.2},
            {"Persona ", {-2, -97}, {label(-1, 47, 206), label(0, 47, 418), label(1, 47, 629)}},
            {
                // First block
                {{
                    member({-2, -97}, {
                        marks("p_verhaeltnis", {box("K", 393, 204), box("VM", 444, 204), box("A", 518, 204)}),
                        value("p_name", 105, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 445, 237),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 386, 253),
                        value("p_name_m", 151, 269),
                        value("p_vname_m", 375, 269),
                        value("p_name_v", 151, 286),
                        value("p_vname_v", 372, 286),
                        value("p_staat", 103, 302),
                        value("p_visum", 310, 318),
                        value("p_email", 292, 334),
                    }),
                    member({-1, -127}, {
                        marks("p_sex", {box("W", 100, 364), box("M", 197, 364)}),
                        marks("p_konfession", {box("R", 100, 378), box("K", 197, 378), box("A", 281, 378)}),
                        marks("p_zstand", {
                            box("L", 100, 391), box("H", 197, 391), box("S", 281, 391),
                            box("W", 349, 391), box("T", 410, 391), box("K", 476, 391),
                        }),
                        marks("p_pass_id", {box("P", 44, 405), box("I", 100, 405)}),
                        value("p_pass_id_dat", 275, 405),
                        marks("p_einreise", {box("J", 197, 420), box("N", 280, 420)}),
                        value("p_einreise_dat", 427, 420),
                    }),
                }},
                // Second block
                {{
                    member({-2, 115}, {
                        marks("p_verhaeltnis", {box("K", 392, 204), box("VM", 443, 204), box("A", 517, 204)}),
                        value("p_name", 105, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 445, 237),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 385, 253),
                        value("p_name_m", 151, 269),
                        value("p_vname_m", 375, 269),
                        value("p_name_v", 151, 286),
                        value("p_vname_v", 372, 286),
                        value("p_staat", 103, 302),
                        value("p_visum", 310, 318),
                        value("p_email", 292, 335),
                    }),
                    member({-3, 85}, {
                        marks("p_sex", {box("W", 100, 363), box("M", 197, 363)}),
                        marks("p_konfession", {box("R", 100, 378), box("K", 197, 378), box("A", 281, 378)}),
                        marks("p_zstand", {
                            box("L", 100, 391), box("H", 197, 391), box("S", 281, 391),
                            box("W", 350, 391), box("T", 410, 391), box("K", 476, 391),
                        }),
                        marks("p_pass_id", {box("P", 44, 405), box("I", 100, 405)}),
                        value("p_pass_id_dat", 277, 405),
                        marks("p_einreise", {box("J", 197, 420), box("N", 281, 420)}),
                        value("p_einreise_dat", 427, 420),
                    }),
                }},
                // Third block
                {{
                    member({-3, 328}, {
                        marks("p_verhaeltnis", {box("K", 392, 204), box("VM", 443, 204), box("A", 517, 204)}),
                        value("p_name", 105, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 445, 237),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 387, 253),
                        value("p_name_m", 151, 269),
                        value("p_vname_m", 375, 269),
                        value("p_name_v", 151, 286),
                        value("p_vname_v", 372, 286),
                        value("p_staat", 103, 302),
                        value("p_visum", 310, 318),
                        value("p_email", 292, 334),
                    }),
                    member({-3, 298}, {
                        marks("p_sex", {box("W", 100, 364), box("M", 197, 364)}),
                        marks("p_konfession", {box("R", 100, 378), box("K", 197, 378), box("A", 281, 378)}),
                        marks("p_zstand", {
                            box("L", 100, 391), box("H", 197, 391), box("S", 281, 391),
                            box("W", 349, 391), box("T", 410, 391), box("K", 476, 391),
                        }),
                        marks("p_pass_id", {box("P", 44, 404), box("I", 100, 404)}),
                        value("p_pass_id_dat", 275, 404),
                        marks("p_einreise", {box("J", 197, 419), box("N", 280, 419)}),
                        value("p_einreise_dat", 427, 419),
                    }),
                }},
            },
        },
        2,
    };
    return layout;
}

} // namespace printing
