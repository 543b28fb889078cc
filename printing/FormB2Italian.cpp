// Form B2 (family reunification, other foreign nationals), Italian: two members
// on the first page, three on each of two continuation pages.
//
// The labels of the continuation page are German ("Kind ") on this
// Italian form too.

#include "FamilyFormTables.h"

namespace printing {

const FamilyFormLayout &formB2Italian()
{
    static const FamilyFormLayout layout{
        "B2 Italian", Edition::Current,
        // First page
        {
            {FormPicture::B2_1_I, {0, 3}, 4.2},
            {
                // Applicant
                {{0, -10}, {
                    value("a_name", 107, 109),
                    value("a_vname", 93, 125),
                    value("a_geb_datum", 437, 123),
                    value("a_adresse", 96, 140),
                    value("a_plz_ort", 103, 157),
                    value("a_zar_zemis", 124, 171),
                    value("a_email", 372, 170),
                }},
            },
            {
                // First member
                {{
                    member({0, -10}, {
                        marks("p_verhaeltnis", {box("E", 53, 202), box("V", 141, 202), box("P", 221, 201), box("A", 297, 201)}),
                        value("p_verhaeltnis_anders", 310, 203),
                    }),
                    member({1, -10}, {
                        value("p_name", 108, 218),
                        value("p_vname", 93, 235),
                        value("p_geb_datum", 437, 233),
                        value("p_gebort", 119, 250),
                        value("p_gebland", 380, 249),
                        value("p_name_m", 158, 266),
                        value("p_vname_m", 370, 264),
                        value("p_name_v", 158, 281),
                        value("p_vname_v", 366, 280),
                    }),
                    application({1, -10}, {
                        value("f_auf_adresse1", 93, 296),
                        value("f_auf_adresse2", 105, 312),
                    }),
                    member({1, -10}, {
                        value("p_staat", 105, 328),
                        value("p_visum", 308, 342),
                        value("p_email", 121, 358),
                    }),
                    member({3, 3}, {
                        marks("p_vorstrafe", {box("J", 214, 356), box("N", 271, 356)}),
                        marks("p_sex", {box("W", 103, 367), box("M", 196, 367)}),
                        marks("p_konfession", {box("R", 103, 378), box("K", 196, 378), box("A", 276, 378)}),
                        marks("p_zstand", {
                            box("L", 103, 389), box("H", 196, 389), box("S", 276, 389),
                            box("W", 342, 389), box("T", 400, 388), box("K", 463, 388),
                        }),
                        marks("p_pass_id", {box("P", 50, 402)}),
                        value("p_pass_id_dat", 270, 402),
                        marks("p_einreise", {box("J", 196, 415), box("N", 276, 415)}),
                        value("p_einreise_dat", 417, 415),
                    }),
                }},
                // Second member
                {{
                    member({1, 283}, {
                        value("p_name", 107, 222),
                        value("p_vname", 93, 237),
                        value("p_geb_datum", 438, 236),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 379, 252),
                        value("p_name_m", 154, 268),
                        value("p_vname_m", 369, 268),
                        value("p_name_v", 154, 284),
                        value("p_vname_v", 366, 284),
                        value("p_staat", 110, 299),
                        value("p_visum", 308, 314),
                        value("p_email", 308, 330),
                    }),
                    member({2, 254}, {
                        marks("p_vorstrafe", {box("J", 139, 358), box("N", 197, 358)}),
                        marks("p_sex", {box("W", 103, 369), box("M", 197, 369)}),
                        marks("p_konfession", {box("R", 103, 380), box("K", 197, 380), box("A", 277, 380)}),
                        marks("p_zstand", {box("L", 103, 391), box("H", 197, 391), box("S", 277, 391), box("W", 343, 391)}),
                        marks("p_pass_id", {box("P", 51, 404)}),
                        value("p_pass_id_dat", 270, 404),
                        marks("p_einreise", {box("J", 197, 418), box("N", 277, 418)}),
                        valueWhen("p_einreise_dat", 417, 418, "p_einreise", "N"),
                    }),
                }},
            },
        },
        // Continuation page
        {
            {FormPicture::B2_X_I, {0, 3}, 4.2},
            {"Kind ", {3, -90}, {label(-1, 50, 207), label(0, 50, 408), label(1, 50, 610)}},
            {
                // First block
                {{
                    member({1, -91}, {
                        value("p_name", 107, 222),
                        value("p_vname", 93, 237),
                        value("p_geb_datum", 438, 236),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 379, 252),
                        value("p_name_m", 154, 268),
                        value("p_vname_m", 369, 267),
                        value("p_name_v", 154, 284),
                        value("p_vname_v", 366, 283),
                        value("p_staat", 110, 299),
                        value("p_visum", 308, 314),
                        value("p_email", 308, 329),
                    }),
                    member({1, -120}, {
                        marks("p_vorstrafe", {box("J", 139, 358), box("N", 197, 358)}),
                        marks("p_sex", {box("W", 104, 369), box("M", 197, 369)}),
                        marks("p_konfession", {box("R", 104, 380), box("K", 197, 380), box("A", 277, 380)}),
                        marks("p_zstand", {box("L", 104, 391), box("H", 197, 391), box("S", 277, 391), box("W", 344, 390)}),
                        marks("p_pass_id", {box("P", 51, 404)}),
                        value("p_pass_id_dat", 273, 404),
                        marks("p_einreise", {box("J", 197, 417), box("N", 277, 417)}),
                        valueWhen("p_einreise_dat", 417, 417, "p_einreise", "N"),
                    }),
                }},
                // Second block
                {{
                    member({1, 110}, {
                        value("p_name", 107, 223),
                        value("p_vname", 93, 238),
                        value("p_geb_datum", 438, 237),
                        value("p_gebort", 117, 253),
                        value("p_gebland", 379, 252),
                        value("p_name_m", 154, 269),
                        value("p_vname_m", 369, 268),
                        value("p_name_v", 154, 285),
                        value("p_vname_v", 366, 284),
                        value("p_staat", 110, 300),
                        value("p_visum", 308, 315),
                        value("p_email", 308, 330),
                    }),
                    member({1, 82}, {
                        marks("p_vorstrafe", {box("J", 139, 357), box("N", 197, 357)}),
                        marks("p_sex", {box("W", 104, 369), box("M", 197, 369)}),
                        marks("p_konfession", {box("R", 104, 380), box("K", 197, 380), box("A", 277, 380)}),
                        marks("p_zstand", {box("L", 104, 391), box("H", 197, 390), box("S", 277, 390), box("W", 344, 390)}),
                        marks("p_pass_id", {box("P", 51, 404)}),
                        value("p_pass_id_dat", 273, 403),
                        marks("p_einreise", {box("J", 197, 417), box("N", 277, 417)}),
                        valueWhen("p_einreise_dat", 417, 417, "p_einreise", "N"),
                    }),
                }},
                // Third block
                {{
                    member({1, 312}, {
                        value("p_name", 107, 222),
                        value("p_vname", 93, 238),
                        value("p_geb_datum", 438, 237),
                        value("p_gebort", 117, 254),
                        value("p_gebland", 379, 253),
                        value("p_name_m", 154, 269),
                        value("p_vname_m", 369, 268),
                        value("p_name_v", 154, 285),
                        value("p_vname_v", 366, 284),
                        value("p_staat", 110, 300),
                        value("p_visum", 308, 315),
                        value("p_email", 308, 330),
                    }),
                    member({1, 283}, {
                        marks("p_vorstrafe", {box("J", 139, 358), box("N", 197, 358)}),
                        marks("p_sex", {box("W", 104, 369), box("M", 197, 369)}),
                        marks("p_konfession", {box("R", 104, 380), box("K", 197, 380), box("A", 277, 380)}),
                        marks("p_zstand", {box("L", 104, 391), box("H", 197, 391), box("S", 277, 391), box("W", 344, 391)}),
                        marks("p_pass_id", {box("P", 51, 404)}),
                        value("p_pass_id_dat", 270, 404),
                        marks("p_einreise", {box("J", 197, 418), box("N", 277, 418)}),
                        valueWhen("p_einreise_dat", 417, 418, "p_einreise", "N"),
                    }),
                }},
            },
        },
        2,
    };
    return layout;
}

} // namespace printing
