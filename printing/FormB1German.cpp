// Form B1 (foreign nationals outside the EU/EFTA), German.

#include "FormTables.h"

namespace printing {

const PageLayout &formB1German()
{
    static const PageLayout layout{
        "B1 German", Edition::Current, {FormPicture::B1_D, {4, 6}, 4.2},
        {
            // Applicant
            {{4, -5}, {
                value("a_name", 125, 170),
                value("a_vname", 108, 185),
                value("a_geb_datum", 440, 183),
                value("a_gebort", 102, 201),
                value("a_gebland", 370, 200),
                value("a_name_m", 130, 217),
                value("a_vname_m", 380, 216),
                value("a_name_v", 130, 233),
                value("a_vname_v", 380, 232),
                value("a_adresse", 143, 248),
                value("a_plz_ort", 94, 264),
                value("a_staat", 132, 280),
                value("a_zar_zemis", 139, 295),
                value("a_einreise_dat", 457, 293),
                value("a_email", 114, 310),
            }},
            // Personal marks
            {{5, 3}, {
                marks("a_vorstrafe", {box("1", 145, 313), box("0", 175, 313)}),
                marks("a_sex", {box("W", 128, 324), box("M", 175, 324)}),
                marks("a_konfession", {box("R", 128, 335), box("K", 231, 335), box("A", 311, 335)}),
                marks("a_zstand", {
                    box("L", 128, 346), box("H", 175, 346), box("S", 231, 345),
                    box("W", 311, 345), box("T", 373, 344), box("K", 444, 344),
                }),
            }},
            // Permit requested; the common extension box of N lies one point lower
            {{10, 17}, {
                marks("a_bewtyp", {
                    twoBoxes("B1_VN", 49, 370, 217, 369),
                    twoBoxes("B1_VF", 49, 369, 239, 369),
                    twoBoxes("B1_VS", 49, 369, 261, 369),
                    twoBoxes("AB_VL", 49, 369, 283, 369),
                    twoBoxes("AB_VG", 49, 369, 305, 369),
                    twoBoxes("AB_VB", 49, 369, 328, 369),
                    twoBoxes("AB_VC", 49, 369, 350, 369),
                    box("B1_KL", 49, 381),
                    box("B1_JB", 49, 392),
                    box("AB_BRP", 49, 403),
                    box("B1_KW", 49, 414),
                    box("B1_SS", 49, 425),
                    box("AB_BS", 337, 380),
                    box("B1_EE", 337, 391),
                    box("B1_UFB", 337, 401),
                    box("AB_UBC", 337, 413),
                    box("AB_SE", 337, 424),
                }),
            }},
            // Duration and other permits
            {{5, -4}, {
                value("a_dauer_von", 188, 465),
                value("a_dauer_bis", 312, 465),
                marks("b_dauer_unb", {box("1", 400, 464)}),
                value("a_bew_andere", 128, 484),
                value("a_visum", 334, 498),
            }},
            // Employer; the e-mail address comes before the activity on this form
            {{2, -4}, {
                value("b_name", 140, 561),
                value("b_person", 150, 577),
                value("b_adresse", 144, 593),
                value("b_plz_ort", 359, 592),
                value("b_tel", 95, 608),
                value("b_stellenantritt_b1", 429, 607),
                value("b_email", 370, 638),
                value("b_taeatigkeit", 176, 624),
                value("b_wochen_h", 435, 623),
                value("b_lohn", 105, 640),
                marks("b_lohn_h_mt", {box("H", 192, 639), box("M", 245, 639)}),
            }},
        },
    };
    return layout;
}

} // namespace printing
