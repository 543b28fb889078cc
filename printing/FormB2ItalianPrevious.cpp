// Previous edition of the Italian form B2 (family reunification, other foreign
// nationals): two members on the first page, three on each of two continuation
// pages.
//
// Same pictures as the current edition, drawn at 1/4.1. Only this form
// prints whether all minor children are asked for (f_alle_kinder).

#include "FamilyFormTables.h"

namespace printing {

const FamilyFormLayout &formB2ItalianPrevious()
{
    static const FamilyFormLayout layout{
        "B2 Italian previous", Edition::Previous,
        // First page
        {
            {FormPicture::B2_1_I, {0, 3}, 4.1},
            {
                // Applicant
                {{-2, -16}, {
                    value("a_name", 104, 107),
                    value("a_vname", 91, 124),
                    value("a_geb_datum", 455, 121),
                    value("a_adresse", 91, 140),
                    value("a_plz_ort", 98, 157),
                    value("a_zar_zemis", 119, 173),
                    value("a_email", 354, 172),
                }},
            },
            {
                // First member
                {{
                    member({-2, -13}, {
                        marks("p_verhaeltnis", {box("E", 46, 204), box("V", 140, 203), box("P", 226, 202), box("A", 307, 202)}),
                        value("p_verhaeltnis_anders", 348, 201),
                        value("p_name", 104, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 455, 234),
                        value("p_gebort", 120, 253),
                        value("p_gebland", 396, 252),
                        value("p_name_m", 160, 270),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 160, 287),
                        value("p_vname_v", 381, 285),
                    }),
                    application({-2, -13}, {
                        value("f_auf_adresse1", 160, 304),
                        value("f_auf_adresse2", 50, 321),
                    }),
                    member({-2, -13}, {
                        value("p_staat", 104, 337),
                        value("p_visum", 320, 352),
                        value("p_email", 285, 368),
                    }),
                    application({-2, -13}, {
                        marks("f_alle_kinder", {box("J", 308, 506), box("N", 341, 506)}),
                    }),
                    member({-4, -1}, {
                        marks("p_vorstrafe", {box("J", 143, 357), box("N", 205, 356)}),
                        marks("p_sex", {box("W", 105, 369), box("M", 205, 369)}),
                        marks("p_konfession", {box("R", 105, 380), box("K", 205, 380), box("A", 290, 380)}),
                        marks("p_zstand", {
                            box("L", 105, 392), box("H", 205, 392), box("S", 290, 391),
                            box("W", 362, 390), box("T", 423, 390), box("K", 490, 389),
                        }),
                        marks("p_pass_id", {box("P", 48, 405), box("I", 105, 405)}),
                        value("p_pass_id_dat", 285, 404),
                        marks("p_einreise", {box("J", 204, 420), box("N", 290, 420)}),
                        value("p_einreise_dat", 437, 419),
                    }),
                }},
                // Second member
                {{
                    member({-4, 306}, {
                        value("p_name", 104, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 455, 234),
                        value("p_gebort", 120, 253),
                        value("p_gebland", 396, 252),
                        value("p_name_m", 160, 270),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 160, 287),
                        value("p_vname_v", 381, 285),
                        value("p_staat", 104, 304),
                        value("p_visum", 320, 319),
                        value("p_email", 285, 334),
                    }),
                    member({-3, 284}, {
                        marks("p_vorstrafe", {box("J", 143, 357), box("N", 205, 356)}),
                        marks("p_sex", {box("W", 105, 369), box("M", 205, 369)}),
                        marks("p_konfession", {box("R", 105, 380), box("K", 205, 380), box("A", 290, 380)}),
                        marks("p_zstand", {
                            box("L", 105, 392), box("H", 205, 392), box("S", 290, 391),
                            box("W", 362, 390), box("T", 423, 390), box("K", 490, 389),
                        }),
                        marks("p_pass_id", {box("P", 49, 405), box("I", 105, 405)}),
                        value("p_pass_id_dat", 285, 404),
                        marks("p_einreise", {box("J", 205, 420), box("N", 290, 420)}),
                        value("p_einreise_dat", 437, 418),
                    }),
                }},
            },
        },
        // Continuation page
        {
            {FormPicture::B2_X_I, {0, 3}, 4.1},
            {"Figlio/figlia ", {-4, -110}, {label(-1, 48, 215), label(0, 48, 430), label(1, 48, 645)}},
            {
                // First block
                {{
                    member({-4, -101}, {
                        value("p_name", 104, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 455, 235),
                        value("p_gebort", 120, 253),
                        value("p_gebland", 396, 252),
                        value("p_name_m", 160, 270),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 160, 287),
                        value("p_vname_v", 381, 285),
                        value("p_staat", 104, 304),
                        value("p_visum", 320, 319),
                        value("p_email", 285, 335),
                    }),
                    member({-5, -122}, {
                        marks("p_vorstrafe", {box("J", 142, 357), box("N", 204, 356)}),
                        marks("p_sex", {box("W", 105, 369), box("M", 204, 369)}),
                        marks("p_konfession", {box("R", 105, 380), box("K", 204, 380), box("A", 290, 380)}),
                        marks("p_zstand", {
                            box("L", 105, 392), box("H", 204, 392), box("S", 290, 391),
                            box("W", 361, 390), box("T", 423, 390), box("K", 490, 390),
                        }),
                        marks("p_pass_id", {box("P", 49, 405), box("I", 105, 405)}),
                        value("p_pass_id_dat", 285, 404),
                        marks("p_einreise", {box("J", 204, 420), box("N", 290, 420)}),
                        value("p_einreise_dat", 437, 418),
                    }),
                }},
                // Second block
                {{
                    member({-4, 115}, {
                        value("p_name", 104, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 455, 235),
                        value("p_gebort", 120, 253),
                        value("p_gebland", 396, 252),
                        value("p_name_m", 160, 270),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 160, 287),
                        value("p_vname_v", 381, 285),
                        value("p_staat", 104, 304),
                        value("p_visum", 320, 319),
                        value("p_email", 286, 335),
                    }),
                    member({-5, 94}, {
                        marks("p_vorstrafe", {box("J", 143, 356), box("N", 205, 356)}),
                        marks("p_sex", {box("W", 105, 369), box("M", 205, 369)}),
                        marks("p_konfession", {box("R", 105, 380), box("K", 205, 380), box("A", 290, 380)}),
                        marks("p_zstand", {
                            box("L", 105, 392), box("H", 205, 392), box("S", 290, 391),
                            box("W", 361, 390), box("T", 423, 390), box("K", 490, 389),
                        }),
                        marks("p_pass_id", {box("P", 49, 405), box("I", 105, 405)}),
                        value("p_pass_id_dat", 285, 404),
                        marks("p_einreise", {box("J", 205, 420), box("N", 290, 420)}),
                        value("p_einreise_dat", 437, 418),
                    }),
                }},
                // Third block
                {{
                    member({-4, 331}, {
                        value("p_name", 104, 220),
                        value("p_vname", 91, 237),
                        value("p_geb_datum", 455, 235),
                        value("p_gebort", 120, 253),
                        value("p_gebland", 396, 252),
                        value("p_name_m", 160, 270),
                        value("p_vname_m", 385, 268),
                        value("p_name_v", 160, 287),
                        value("p_vname_v", 381, 285),
                        value("p_staat", 104, 304),
                        value("p_visum", 320, 319),
                        value("p_email", 285, 334),
                    }),
                    member({-5, 309}, {
                        marks("p_vorstrafe", {box("J", 143, 357), box("N", 205, 356)}),
                        marks("p_sex", {box("W", 105, 369), box("M", 205, 369)}),
                        marks("p_konfession", {box("R", 105, 380), box("K", 205, 380), box("A", 290, 380)}),
                        marks("p_zstand", {
                            box("L", 105, 392), box("H", 205, 392), box("S", 290, 391),
                            box("W", 362, 390), box("T", 423, 390), box("K", 490, 389),
                        }),
                        marks("p_pass_id", {box("P", 49, 405), box("I", 105, 405)}),
                        value("p_pass_id_dat", 285, 404),
                        marks("p_einreise", {box("J", 205, 420), box("N", 290, 420)}),
                        value("p_einreise_dat", 437, 418),
                    }),
                }},
            },
        },
        2,
    };
    return layout;
}

} // namespace printing
