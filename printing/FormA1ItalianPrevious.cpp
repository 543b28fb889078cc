// Previous edition of the Italian form A1. Its permit boxes carry codes of
// that edition beside those of the current one, and none for "AB_BS".

#include "FormTables.h"

namespace printing {

const PageLayout &formA1ItalianPrevious()
{
    static const PageLayout layout{
        "A1 Italian, previous edition", Edition::Previous, {FormPicture::A1_I, {5, 5}, 4.2},
        {
            // Applicant; "M" lies one point higher than "W"
            {{5, 2}, {
                value("a_name", 95, 149),
                value("a_vname", 83, 165),
                value("a_geb_datum", 443, 163),
                value("a_gebort", 109, 181),
                value("a_gebland", 381, 180),
                value("a_name_m", 148, 197),
                value("a_vname_m", 375, 196),
                value("a_name_v", 148, 213),
                value("a_vname_v", 368, 212),
                value("a_adresse", 83, 229),
                value("a_plz_ort", 95, 246),
                value("a_staat", 95, 262),
                value("a_zar_zemis", 113, 278),
                value("a_einreise_dat", 443, 277),
                value("a_email", 78, 295),
                marks("a_sex", {box("W", 102, 310), box("M", 172, 309)}),
                marks("a_konfession", {box("R", 102, 321), box("K", 237, 321), box("A", 357, 321)}),
                marks("a_zstand", {
                    box("L", 102, 332), box("H", 172, 332), box("S", 237, 332),
                    box("W", 302, 332), box("T", 357, 332), box("K", 418, 332),
                }),
            }},
            // Permit requested and duration; the letter boxes lie one point
            // above the common extension box
            {{10, -6}, {
                marks("a_bewtyp", {
                    twoBoxes("AB_VL", 37, 374, 190, 373),
                    twoBoxes("AB_VG", 37, 374, 209, 373),
                    twoBoxes("AB_VB", 37, 374, 227, 373),
                    twoBoxes("AB_VC", 37, 374, 246, 373),
                    box("A1_KL", 37, 385),
                    box("A1_DB", 37, 397),
                    box("A1_GMG", 37, 408),
                    box("A1_GOG", 37, 419),
                    box("A1_BD", 37, 430),
                    box("AB_BRP", 37, 442),
                    box("A1_BOE", 37, 453),
                    box("A1_BMB", 37, 464),
                    box("A1_ZA", 297, 373),
                    box("AB_ULB", 297, 385),
                    box("AB_UBC", 297, 396),
                    box("AB_SE", 297, 408),
                    box("A1_F", 297, 419),
                    box("A1_BSA", 297, 430),
                    box("A1_BSS", 297, 442),
                    box("A1_BS", 297, 453),
                }),
                value("a_kkasse", 270, 465),
                value("a_dauer_von", 145, 486),
                value("a_dauer_bis", 269, 486),
                marks("b_dauer_unb", {box("1", 365, 486), box("2", 454, 486)}),
            }},
            // Start of employment, at its base position between two shifted sections
            {{0, 0}, {
                value("b_stellenantritt_b1", 420, 532),
            }},
            // Employer; "J" lies two points above "S"
            {{10, -18}, {
                value("b_name", 124, 567),
                value("b_person", 136, 583),
                value("b_adresse", 83, 600),
                value("b_plz_ort", 360, 599),
                value("b_tel", 83, 616),
                marks("b_stelle_j_s", {box("S", 306, 617), box("J", 427, 615)}),
                value("b_taeatigkeit", 132, 632),
                value("b_wochen_h", 432, 632),
                value("b_email", 73, 649),
            }},
        },
    };
    return layout;
}

} // namespace printing
