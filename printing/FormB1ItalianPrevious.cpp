// Previous edition of the Italian form B1. Its permit boxes differ from the
// current edition's (codes of that edition, four extension letters only) and
// it has the biometrics boxes.

#include "FormTables.h"

namespace printing {

const PageLayout &formB1ItalianPrevious()
{
    static const PageLayout layout{
        "B1 Italian, previous edition", Edition::Previous, {FormPicture::B1_I, {0, 10}, 4.2},
        {
            // Applicant
            {{-4, -3}, {
                value("a_name", 105, 161),
                value("a_vname", 94, 178),
                value("a_geb_datum", 450, 177),
                value("a_gebort", 120, 194),
                value("a_gebland", 388, 194),
                value("a_name_m", 156, 210),
                value("a_vname_m", 380, 210),
                value("a_name_v", 156, 227),
                value("a_vname_v", 377, 226),
                value("a_adresse", 94, 243),
                value("a_plz_ort", 106, 260),
                value("a_staat", 106, 276),
                value("a_zar_zemis", 119, 292),
                value("a_einreise_dat", 454, 291),
                value("a_email", 306, 309),
            }},
            // Personal marks; "T" lies one point higher than its row
            {{-3, -4}, {
                marks("a_vorstrafe", {box("1", 130, 310), box("0", 195, 310)}),
                marks("a_sex", {box("W", 130, 321), box("M", 195, 321)}),
                marks("a_konfession", {box("R", 130, 332), box("K", 261, 332), box("A", 378, 332)}),
                marks("a_zstand", {
                    box("L", 130, 344), box("H", 196, 344), box("S", 261, 344),
                    box("W", 322, 344), box("T", 378, 343), box("K", 439, 344),
                }),
            }},
            // Permit requested
            {{-1, 5}, {
                marks("a_bewtyp", {
                    twoBoxes("AB_VL", 45, 368, 199, 368),
                    twoBoxes("AB_VG", 45, 368, 217, 368),
                    twoBoxes("AB_VB", 45, 368, 240, 368),
                    twoBoxes("AB_VC", 45, 368, 260, 368),
                    box("B1_KL", 45, 379),
                    box("B1_JB", 45, 390),
                    box("AB_BRP", 45, 402),
                    box("B1_KW", 45, 414),
                    box("B1_VAA", 45, 425),
                    box("B1_EE", 301, 368),
                    box("AB_ULB", 301, 379),
                    box("AB_UBC", 301, 390),
                    box("AB_SE", 301, 402),
                    box("B1_F", 301, 414),
                    box("B1_SS", 301, 425),
                }),
            }},
            // Biometrics
            {{2, 5}, {
                marks("a_biometrie", {box("C", 359, 441), box("Z", 406, 441), box("B", 458, 441)}),
            }},
            // Duration
            {{-1, -5}, {
                value("a_dauer_von", 188, 472),
                value("a_dauer_bis", 309, 472),
                marks("b_dauer_unb", {box("1", 409, 472)}),
            }},
            // Other permit and visa
            {{-8, 7}, {
                value("a_bew_andere", 113, 482),
                value("a_visum", 315, 498),
            }},
            // Employer; the e-mail address comes before the activity on this form
            {{0, 30}, {
                value("b_name", 126, 539),
                value("b_person", 137, 555),
                value("b_adresse", 87, 572),
                value("b_plz_ort", 365, 572),
                value("b_tel", 87, 588),
                value("b_stellenantritt_b1", 438, 588),
                value("b_email", 321, 621),
                value("b_taeatigkeit", 139, 604),
                value("b_wochen_h", 438, 604),
            }},
            // Wage
            {{-20, 0}, {
                value("b_lohn", 116, 651),
                marks("b_lohn_h_mt", {box("H", 186, 653), box("M", 250, 653)}),
            }},
        },
    };
    return layout;
}

} // namespace printing
