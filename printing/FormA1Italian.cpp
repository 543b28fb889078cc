// Form A1 (nationals of an EU/EFTA state), Italian.

#include "FormTables.h"

namespace printing {

// Returns the one shared table, constant after its first use; an edit to it reaches every user of
// this form.
const PageLayout &formA1Italian()
{
    // Positions belong to the Italian picture and cannot be taken over from the German table,
    // though the columns and box codes are the same. "a_name" lands at (106, 159), from (102, 157)
    // plus (4, 2). For "AB_VL" the section offset (2, 8) applies to both boxes: (49, 380) becomes
    // (51, 388) and (208, 380) becomes (210, 388). The start of employment has a section of its
    // own with offset (0, 0), so neither the shift of the permit section nor the -16 of the
    // employer section reaches it.
    static const PageLayout layout{
        "A1 Italian", Edition::Current, {FormPicture::A1_I, {-2, 0}, 4.1},
        {
            // Applicant
            {{4, 2}, {
                value("a_name", 102, 157),
                value("a_vname", 89, 173),
                value("a_geb_datum", 439, 172),
                value("a_gebort", 113, 189),
                value("a_gebland", 379, 188),
                value("a_name_m", 150, 205),
                value("a_vname_m", 372, 204),
                value("a_name_v", 150, 221),
                value("a_vname_v", 368, 220),
                value("a_adresse", 95, 237),
                value("a_plz_ort", 101, 254),
                value("a_staat", 101, 269),
                value("a_zar_zemis", 118, 285),
                value("a_einreise_dat", 446, 284),
                value("a_email", 110, 301),
                marks("a_sex", {box("W", 105, 324), box("M", 173, 324)}),
                marks("a_konfession", {box("R", 105, 335), box("K", 237, 335), box("A", 355, 335)}),
                marks("a_zstand", {
                    box("L", 105, 347), box("H", 173, 347), box("S", 237, 347),
                    box("W", 301, 347), box("T", 355, 347), box("K", 415, 347),
                }),
            }},
            // Permit requested and duration; the insurer is printed under any permit
            {{2, 8}, {
                marks("a_bewtyp", {
                    twoBoxes("AB_VL", 49, 380, 208, 380),
                    twoBoxes("AB_VG", 49, 380, 230, 380),
                    twoBoxes("AB_VB", 49, 380, 253, 380),
                    twoBoxes("AB_VC", 49, 380, 276, 380),
                    box("A1_KL", 49, 392),
                    box("A1_DB", 49, 404),
                    box("A1_GMG", 49, 415),
                    box("A1_GOG", 49, 426),
                    box("AB_BRP", 49, 437),
                    box("A1_BMB", 49, 449),
                    box("A1_ZA", 303, 380),
                    box("AB_UBC", 303, 392),
                    box("AB_SE", 303, 404),
                    box("A1_BSA", 303, 415),
                    box("A1_BSS", 303, 426),
                    box("AB_BS", 303, 437),
                }),
                value("a_kkasse", 278, 449),
                value("a_dauer_von", 155, 470),
                value("a_dauer_bis", 275, 470),
                marks("b_dauer_unb", {box("1", 371, 469), box("2", 459, 469)}),
            }},
            // Start of employment
            {{0, 0}, {
                value("b_stellenantritt_b1", 413, 529),
            }},
            // Employer
            {{0, -16}, {
                value("b_name", 129, 562),
                value("b_person", 142, 578),
                value("b_adresse", 92, 595),
                value("b_plz_ort", 365, 595),
                value("b_tel", 92, 611),
                marks("b_stelle_j_s", {box("S", 313, 612), box("J", 431, 611)}),
                value("b_taeatigkeit", 142, 627),
                value("b_wochen_h", 435, 627),
                value("b_email", 113, 643),
            }},
        },
    };
    // Boxes of one row need not share a baseline: with the employer offset, "S" of "b_stelle_j_s"
    // lies at y 596 and "J" at 595. Each box therefore has its own coordinates, and moving one
    // leaves the other where it is.
    return layout;
}

} // namespace printing
