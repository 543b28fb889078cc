// Form A1 (nationals of an EU/EFTA state), German.

#include "FormTables.h"

namespace printing {

// The table is built on the first call and shared by later ones, so callers may keep the reference
// until the program ends.
const PageLayout &formA1German()
{
    // The braces fill the layout by position: name, edition, picture, then the sections in order.
    // An item is drawn at its own position plus the offset of its section: "a_name" at (116, 154)
    // under (4, 0) lands at (120, 154), and "b_name" at (135, 566) under (0, -18) at (135, 548).
    // Changing an offset therefore moves a whole section, and y values of different sections
    // compare only after adding it. The quoted names are the columns read from the application
    // row, so their spelling must match the stored ones.
    static const PageLayout layout{
        "A1 German", Edition::Current, {FormPicture::A1_D, {-7, -7}, 4.0},
        {
            // Applicant
            {{4, 0}, {
                value("a_name", 116, 154),
                value("a_vname", 98, 171),
                value("a_geb_datum", 449, 170),
                value("a_gebort", 93, 187),
                value("a_gebland", 374, 186),
                value("a_name_m", 121, 204),
                value("a_vname_m", 386, 203),
                value("a_name_v", 121, 220),
                value("a_vname_v", 386, 219),
                value("a_adresse", 135, 236),
                value("a_plz_ort", 85, 252),
                value("a_staat", 126, 268),
                value("a_zar_zemis", 136, 285),
                value("a_einreise_dat", 469, 284),
                value("a_email", 108, 301),
                marks("a_sex", {box("W", 104, 324), box("M", 160, 324)}),
                marks("a_konfession", {box("R", 104, 335), box("K", 222, 335), box("A", 344, 335)}),
                marks("a_zstand", {
                    box("L", 104, 347), box("H", 160, 347), box("S", 222, 347),
                    box("W", 287, 347), box("T", 344, 347), box("K", 424, 347),
                }),
            }},
            // Permit requested and duration; the insurer is printed under any permit
            {{0, 8}, {
                marks("a_bewtyp", {
                    twoBoxes("AB_VL", 48, 379, 263, 379),
                    twoBoxes("AB_VG", 48, 379, 286, 379),
                    twoBoxes("AB_VB", 48, 379, 309, 379),
                    twoBoxes("AB_VC", 48, 379, 333, 379),
                    box("A1_KL", 48, 391),
                    box("A1_DB", 48, 403),
                    box("A1_GMG", 48, 414),
                    box("A1_GOG", 48, 426),
                    box("AB_BRP", 48, 437),
                    box("A1_BMB", 48, 448),
                    box("A1_ZA", 362, 379),
                    box("AB_UBC", 362, 390),
                    box("AB_SE", 362, 402),
                    box("A1_BSA", 362, 414),
                    box("A1_BSS", 362, 425),
                    box("AB_BS", 362, 436),
                }),
                value("a_kkasse", 331, 448),
                value("a_dauer_von", 160, 470),
                value("a_dauer_bis", 283, 470),
                marks("b_dauer_unb", {box("1", 381, 469), box("2", 475, 469)}),
            }},
            // Start of employment
            {{0, 0}, {
                value("b_stellenantritt_b1", 376, 531),
            }},
            // Employer
            {{0, -18}, {
                value("b_name", 135, 566),
                value("b_person", 144, 582),
                value("b_adresse", 139, 599),
                value("b_plz_ort", 365, 599),
                value("b_tel", 88, 615),
                marks("b_stelle_j_s", {box("S", 316, 614), box("J", 396, 614)}),
                value("b_taeatigkeit", 173, 631),
                value("b_wochen_h", 447, 631),
                value("b_email", 111, 648),
            }},
        },
    };
    // The four twoBoxes() codes share their first box at (48, 379) and differ in the second, at x
    // 263, 286, 309 and 333. To move the shared box, all four entries have to change together.
    return layout;
}

} // namespace printing
