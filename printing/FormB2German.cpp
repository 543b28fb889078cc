// Form B2 (family reunification, other foreign nationals), German: two
// members on the first page, three on each of two continuation pages. The
// form's positions are final ones: every section has the offset (0, 0).

#include "FamilyFormTables.h"

namespace printing {

const FamilyFormLayout &formB2German()
{
    static const FamilyFormLayout layout{
        "B2 German", Edition::Current,
        // First page
        {
            {FormPicture::B2_1_D, {0, 3}, 4.2},
            {
                // Applicant
                {{0, 0}, {
                    value("a_name", 120, 104),
                    value("a_vname", 103, 120),
                    value("a_geb_datum", 439, 118),
                    value("a_adresse", 140, 136),
                    value("a_plz_ort", 90, 152),
                    value("a_zar_zemis", 136, 167),
                    value("a_email", 362, 165),
                }},
            },
            {
                // First member: spouse, fiancé(e), partner or other, with the
                // family's current address
                {{
                    member({0, 0}, {
                        marks("p_verhaeltnis", {box("E", 52, 198), box("V", 140, 197), box("P", 199, 197), box("A", 256, 197)}),
                        value("p_verhaeltnis_anders", 310, 197),
                        value("p_name", 123, 214),
                        value("p_vname", 106, 230),
                        value("p_geb_datum", 434, 228),
                        value("p_gebort", 100, 246),
                        value("p_gebland", 370, 244),
                        value("p_name_m", 130, 261),
                        value("p_vname_m", 379, 259),
                        value("p_name_v", 130, 276),
                        value("p_vname_v", 379, 275),
                    }),
                    application({0, 0}, {
                        value("f_auf_adresse1", 138, 292),
                        value("f_auf_adresse2", 93, 309),
                    }),
                    member({0, 0}, {
                        value("p_staat", 133, 324),
                        value("p_visum", 334, 338),
                        value("p_email", 123, 354),
                    }),
                    member({0, 0}, {
                        marks("p_vorstrafe", {box("J", 256, 366), box("N", 290, 366)}),
                        marks("p_sex", {box("W", 127, 378), box("M", 174, 378)}),
                        marks("p_konfession", {box("R", 127, 389), box("K", 230, 389), box("A", 310, 389)}),
                        marks("p_zstand", {
                            box("L", 127, 400), box("H", 174, 399), box("S", 230, 399),
                            box("W", 310, 399), box("T", 372, 399), box("K", 444, 399),
                        }),
                        marks("p_pass_id", {box("P", 52, 412)}),
                        value("p_pass_id_dat", 233, 412),
                        marks("p_einreise", {box("J", 176, 424), box("N", 231, 424)}),
                        value("p_einreise_dat", 420, 424),
                    }),
                }},
                // Second member: four marital-status boxes; the entry date
                // only beside "N"
                {{
                    member({0, 0}, {
                        value("p_name", 123, 515),
                        value("p_vname", 106, 530),
                        value("p_geb_datum", 440, 529),
                        value("p_gebort", 100, 546),
                        value("p_gebland", 370, 545),
                        value("p_name_m", 129, 561),
                        value("p_vname_m", 381, 561),
                        value("p_name_v", 129, 577),
                        value("p_vname_v", 381, 577),
                        value("p_staat", 133, 592),
                        value("p_visum", 335, 607),
                        value("p_email", 297, 623),
                    }),
                    member({0, 0}, {
                        marks("p_vorstrafe", {box("J", 141, 622), box("N", 175, 623)}),
                        marks("p_sex", {box("W", 128, 634), box("M", 175, 634)}),
                        marks("p_konfession", {box("R", 128, 645), box("K", 230, 645), box("A", 310, 644)}),
                        marks("p_zstand", {box("L", 128, 656), box("H", 175, 656), box("S", 230, 655), box("W", 310, 655)}),
                        marks("p_pass_id", {box("P", 53, 668)}),
                        value("p_pass_id_dat", 234, 668),
                        marks("p_einreise", {box("J", 176, 680), box("N", 230, 680)}),
                        valueWhen("p_einreise_dat", 421, 680, "p_einreise", "N"),
                    }),
                }},
            },
        },
        // Continuation page
        {
            {FormPicture::B2_X_D, {0, 3}, 4.2},
            {"Kind ", {0, 0}, {label(-1, 51, 107), label(0, 51, 303), label(1, 51, 498)}},
            {
                // First block
                {{
                    member({0, 0}, {
                        value("p_name", 123, 121),
                        value("p_vname", 104, 136),
                        value("p_geb_datum", 439, 135),
                        value("p_gebort", 98, 151),
                        value("p_gebland", 369, 151),
                        value("p_name_m", 128, 167),
                        value("p_vname_m", 379, 167),
                        value("p_name_v", 128, 183),
                        value("p_vname_v", 379, 183),
                        value("p_staat", 131, 200),
                        value("p_visum", 330, 214),
                        value("p_email", 296, 229),
                    }),
                    member({0, 0}, {
                        marks("p_vorstrafe", {box("J", 140, 230), box("N", 174, 230)}),
                        marks("p_sex", {box("W", 126, 241), box("M", 174, 241)}),
                        marks("p_konfession", {box("R", 126, 252), box("K", 230, 252), box("A", 310, 252)}),
                        marks("p_zstand", {box("L", 126, 263), box("H", 174, 263), box("S", 230, 263), box("W", 310, 263)}),
                        marks("p_pass_id", {box("P", 51, 274)}),
                        value("p_pass_id_dat", 232, 274),
                        marks("p_einreise", {box("J", 176, 287), box("N", 229, 287)}),
                        value("p_einreise_dat", 415, 287),
                    }),
                }},
                // Second block
                {{
                    member({0, 0}, {
                        value("p_name", 123, 316),
                        value("p_vname", 106, 333),
                        value("p_geb_datum", 443, 331),
                        value("p_gebort", 98, 349),
                        value("p_gebland", 370, 347),
                        value("p_name_m", 129, 364),
                        value("p_vname_m", 380, 363),
                        value("p_name_v", 129, 379),
                        value("p_vname_v", 380, 379),
                        value("p_staat", 131, 395),
                        value("p_visum", 330, 410),
                        value("p_email", 295, 426),
                    }),
                    member({0, 0}, {
                        marks("p_vorstrafe", {box("J", 140, 425), box("N", 174, 425)}),
                        marks("p_sex", {box("W", 127, 436), box("M", 174, 436)}),
                        marks("p_konfession", {box("R", 127, 447), box("K", 230, 447), box("A", 311, 447)}),
                        marks("p_zstand", {box("L", 127, 458), box("H", 174, 458), box("S", 230, 458), box("W", 311, 458)}),
                        marks("p_pass_id", {box("P", 52, 471)}),
                        value("p_pass_id_dat", 227, 470),
                        marks("p_einreise", {box("J", 177, 483), box("N", 230, 483)}),
                        value("p_einreise_dat", 420, 483),
                    }),
                }},
                // Third block
                {{
                    member({0, 0}, {
                        value("p_name", 124, 511),
                        value("p_vname", 105, 528),
                        value("p_geb_datum", 439, 527),
                        value("p_gebort", 99, 544),
                        value("p_gebland", 371, 543),
                        value("p_name_m", 130, 559),
                        value("p_vname_m", 381, 558),
                        value("p_name_v", 130, 575),
                        value("p_vname_v", 381, 574),
                        value("p_staat", 132, 590),
                        value("p_visum", 331, 605),
                        value("p_email", 296, 620),
                    }),
                    member({0, 0}, {
                        marks("p_vorstrafe", {box("J", 140, 619), box("N", 174, 620)}),
                        marks("p_sex", {box("W", 127, 631), box("M", 174, 631)}),
                        marks("p_konfession", {box("R", 127, 642), box("K", 230, 642), box("A", 310, 642)}),
                        marks("p_zstand", {box("L", 127, 653), box("H", 174, 653), box("S", 230, 653), box("W", 310, 653)}),
                        marks("p_pass_id", {box("P", 52, 665)}),
                        value("p_pass_id_dat", 230, 665),
                        marks("p_einreise", {box("J", 176, 678), box("N", 230, 678)}),
                        value("p_einreise_dat", 424, 677),
                    }),
                }},
            },
        },
        2,
    };
    return layout;
}

} // namespace printing
