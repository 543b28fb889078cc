// Form B1 (foreign nationals outside the EU/EFTA), Italian.

#include "FormTables.h"

namespace printing {

const PageLayout &formB1Italian()
{
    static const PageLayout layout{
        "B1 Italian", Edition::Current, {FormPicture::B1_I, {4, 6}, 4.2},
        {
            // Applicant
            {{4, -5}, {
                value("a_name", 109, 171),
                value("a_vname", 95, 186),
                value("a_geb_datum", 437, 186),
                value("a_gebort", 117, 202),
                value("a_gebland", 375, 201),
                value("a_name_m", 153, 217),
                value("a_vname_m", 371, 216),
                value("a_name_v", 153, 233),
                value("a_vname_v", 367, 232),
                value("a_adresse", 95, 248),
                value("a_plz_ort", 104, 264),
                value("a_staat", 104, 279),
                value("a_zar_zemis", 116, 295),
                value("a_einreise_dat", 441, 294),
                value("a_email", 118, 310),
            }},
            // Personal marks
            {{5, 3}, {
                marks("a_vorstrafe", {box("1", 129, 312), box("0", 191, 312)}),
                marks("a_sex", {box("W", 129, 323), box("M", 191, 323)}),
                marks("a_konfession", {box("R", 129, 334), box("K", 254, 334), box("A", 365, 334)}),
                marks("a_zstand", {
                    box("L", 129, 344), box("H", 191, 344), box("S", 254, 344),
                    box("W", 311, 344), box("T", 365, 344), box("K", 423, 344),
                }),
            }},
            // Permit requested; the common extension box of N lies one point lower
            {{6, 15}, {
                marks("a_bewtyp", {
                    twoBoxes("B1_VN", 49, 370, 177, 369),
                    twoBoxes("B1_VF", 49, 369, 199, 369),
                    twoBoxes("B1_VS", 49, 369, 221, 369),
                    twoBoxes("AB_VL", 49, 369, 243, 369),
                    twoBoxes("AB_VG", 49, 369, 265, 369),
                    twoBoxes("AB_VB", 49, 369, 288, 369),
                    twoBoxes("AB_VC", 49, 369, 310, 369),
                    box("B1_KL", 49, 381),
                    box("B1_JB", 49, 392),
                    box("AB_BRP", 49, 403),
                    box("B1_KW", 49, 414),
                    box("B1_SS", 49, 425),
                    box("AB_BS", 293, 380),
                    box("B1_EE", 293, 391),
                    box("B1_UFB", 293, 401),
                    box("AB_UBC", 293, 413),
                    box("AB_SE", 293, 424),
                }),
            }},
            // Duration and other permits
            {{2, -6}, {
                value("a_dauer_von", 188, 465),
                value("a_dauer_bis", 307, 465),
                marks("b_dauer_unb", {box("1", 399, 464)}),
                value("a_bew_andere", 117, 485),
                value("a_visum", 310, 500),
            }},
            // Employer; the e-mail address comes before the activity on this form
            {{2, -5}, {
                value("b_name", 132, 560),
                value("b_person", 144, 576),
                value("b_adresse", 95, 591),
                value("b_plz_ort", 359, 591),
                value("b_tel", 95, 607),
                value("b_stellenantritt_b1", 431, 606),
                value("b_email", 361, 637),
                value("b_taeatigkeit", 141, 621),
                value("b_wochen_h", 431, 622),
                value("b_lohn", 105, 638),
                marks("b_lohn_h_mt", {box("H", 169, 639), box("M", 230, 639)}),
            }},
        },
    };
    return layout;
}

} // namespace printing
