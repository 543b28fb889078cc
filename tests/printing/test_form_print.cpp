// Every value item and every check-box mark of the one-page forms, printed
// through App's print methods onto a recording surface.

#include "support/PrintTestSupport.h"

#include "printing/FormPictures.h"
#include "printing/Report1.h"
#include "printing/TalvoFormPrinter.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

using printing::FormPicture;
using testing::DrawCall;
using testing::DrawLog;
using testing::describe;
using testing::printThroughApp;
using testing::quoted;

namespace {

// One value item: the column it draws and the point where its text goes, in the same page units as
// the picture's rectangle. The order of a list of these is part of the expectation.
struct Expected {
    const char *column;
    int x;
    int y;
};

// One code of a check-box column and the points where an X is drawn for it. Codes with two marks
// list them in drawing order, since the comparison is by order: AB_VL on the German A1 form gives
// (48, 387) and then (263, 387).
struct ExpectedMark {
    const char *column;
    const char *code;
    QList<QPoint> marks;
};

// D_A1: values in drawing order
const QList<Expected> kD_A1Values{
    {"a_name", 120, 154},
    {"a_vname", 102, 171},
    {"a_geb_datum", 453, 170},
    {"a_gebort", 97, 187},
    {"a_gebland", 378, 186},
    {"a_name_m", 125, 204},
    {"a_vname_m", 390, 203},
    {"a_name_v", 125, 220},
    {"a_vname_v", 390, 219},
    {"a_adresse", 139, 236},
    {"a_plz_ort", 89, 252},
    {"a_staat", 130, 268},
    {"a_zar_zemis", 140, 285},
    {"a_einreise_dat", 473, 284},
    {"a_email", 112, 301},
    {"a_kkasse", 331, 456},
    {"a_dauer_von", 160, 478},
    {"a_dauer_bis", 283, 478},
    {"b_stellenantritt_b1", 376, 531},
    {"b_name", 135, 548},
    {"b_person", 144, 564},
    {"b_adresse", 139, 581},
    {"b_plz_ort", 365, 581},
    {"b_tel", 88, 597},
    {"b_taeatigkeit", 173, 613},
    {"b_wochen_h", 447, 613},
    {"b_email", 111, 630},
};
// D_A1: every code of every mark group, with the marks it draws
const QList<ExpectedMark> kD_A1Marks{
    {"a_sex", "W", {{108, 324}}},
    {"a_sex", "M", {{164, 324}}},
    {"a_konfession", "R", {{108, 335}}},
    {"a_konfession", "K", {{226, 335}}},
    {"a_konfession", "A", {{348, 335}}},
    {"a_zstand", "L", {{108, 347}}},
    {"a_zstand", "H", {{164, 347}}},
    {"a_zstand", "S", {{226, 347}}},
    {"a_zstand", "W", {{291, 347}}},
    {"a_zstand", "T", {{348, 347}}},
    {"a_zstand", "K", {{428, 347}}},
    {"a_bewtyp", "AB_VL", {{48, 387}, {263, 387}}},
    {"a_bewtyp", "AB_VG", {{48, 387}, {286, 387}}},
    {"a_bewtyp", "AB_VB", {{48, 387}, {309, 387}}},
    {"a_bewtyp", "AB_VC", {{48, 387}, {333, 387}}},
    {"a_bewtyp", "A1_KL", {{48, 399}}},
    {"a_bewtyp", "A1_DB", {{48, 411}}},
    {"a_bewtyp", "A1_GMG", {{48, 422}}},
    {"a_bewtyp", "A1_GOG", {{48, 434}}},
    {"a_bewtyp", "AB_BRP", {{48, 445}}},
    {"a_bewtyp", "A1_BMB", {{48, 456}}},
    {"a_bewtyp", "A1_ZA", {{362, 387}}},
    {"a_bewtyp", "AB_UBC", {{362, 398}}},
    {"a_bewtyp", "AB_SE", {{362, 410}}},
    {"a_bewtyp", "A1_BSA", {{362, 422}}},
    {"a_bewtyp", "A1_BSS", {{362, 433}}},
    {"a_bewtyp", "AB_BS", {{362, 444}}},
    {"b_dauer_unb", "1", {{381, 477}}},
    {"b_dauer_unb", "2", {{475, 477}}},
    {"b_stelle_j_s", "S", {{316, 596}}},
    {"b_stelle_j_s", "J", {{396, 596}}},
};

// I_A1: values in drawing order
const QList<Expected> kI_A1Values{
    {"a_name", 106, 159},
    {"a_vname", 93, 175},
    {"a_geb_datum", 443, 174},
    {"a_gebort", 117, 191},
    {"a_gebland", 383, 190},
    {"a_name_m", 154, 207},
    {"a_vname_m", 376, 206},
    {"a_name_v", 154, 223},
    {"a_vname_v", 372, 222},
    {"a_adresse", 99, 239},
    {"a_plz_ort", 105, 256},
    {"a_staat", 105, 271},
    {"a_zar_zemis", 122, 287},
    {"a_einreise_dat", 450, 286},
    {"a_email", 114, 303},
    {"a_kkasse", 280, 457},
    {"a_dauer_von", 157, 478},
    {"a_dauer_bis", 277, 478},
    {"b_stellenantritt_b1", 413, 529},
    {"b_name", 129, 546},
    {"b_person", 142, 562},
    {"b_adresse", 92, 579},
    {"b_plz_ort", 365, 579},
    {"b_tel", 92, 595},
    {"b_taeatigkeit", 142, 611},
    {"b_wochen_h", 435, 611},
    {"b_email", 113, 627},
};
// I_A1: every code of every mark group, with the marks it draws
const QList<ExpectedMark> kI_A1Marks{
    {"a_sex", "W", {{109, 326}}},
    {"a_sex", "M", {{177, 326}}},
    {"a_konfession", "R", {{109, 337}}},
    {"a_konfession", "K", {{241, 337}}},
    {"a_konfession", "A", {{359, 337}}},
    {"a_zstand", "L", {{109, 349}}},
    {"a_zstand", "H", {{177, 349}}},
    {"a_zstand", "S", {{241, 349}}},
    {"a_zstand", "W", {{305, 349}}},
    {"a_zstand", "T", {{359, 349}}},
    {"a_zstand", "K", {{419, 349}}},
    {"a_bewtyp", "AB_VL", {{51, 388}, {210, 388}}},
    {"a_bewtyp", "AB_VG", {{51, 388}, {232, 388}}},
    {"a_bewtyp", "AB_VB", {{51, 388}, {255, 388}}},
    {"a_bewtyp", "AB_VC", {{51, 388}, {278, 388}}},
    {"a_bewtyp", "A1_KL", {{51, 400}}},
    {"a_bewtyp", "A1_DB", {{51, 412}}},
    {"a_bewtyp", "A1_GMG", {{51, 423}}},
    {"a_bewtyp", "A1_GOG", {{51, 434}}},
    {"a_bewtyp", "AB_BRP", {{51, 445}}},
    {"a_bewtyp", "A1_BMB", {{51, 457}}},
    {"a_bewtyp", "A1_ZA", {{305, 388}}},
    {"a_bewtyp", "AB_UBC", {{305, 400}}},
    {"a_bewtyp", "AB_SE", {{305, 412}}},
    {"a_bewtyp", "A1_BSA", {{305, 423}}},
    {"a_bewtyp", "A1_BSS", {{305, 434}}},
    {"a_bewtyp", "AB_BS", {{305, 445}}},
    {"b_dauer_unb", "1", {{373, 477}}},
    {"b_dauer_unb", "2", {{461, 477}}},
    {"b_stelle_j_s", "S", {{313, 596}}},
    {"b_stelle_j_s", "J", {{431, 595}}},
};

// D_B1: values in drawing order
const QList<Expected> kD_B1Values{
    {"a_name", 129, 165},
    {"a_vname", 112, 180},
    {"a_geb_datum", 444, 178},
    {"a_gebort", 106, 196},
    {"a_gebland", 374, 195},
    {"a_name_m", 134, 212},
    {"a_vname_m", 384, 211},
    {"a_name_v", 134, 228},
    {"a_vname_v", 384, 227},
    {"a_adresse", 147, 243},
    {"a_plz_ort", 98, 259},
    {"a_staat", 136, 275},
    {"a_zar_zemis", 143, 290},
    {"a_einreise_dat", 461, 288},
    {"a_email", 118, 305},
    {"a_dauer_von", 193, 461},
    {"a_dauer_bis", 317, 461},
    {"a_bew_andere", 133, 480},
    {"a_visum", 339, 494},
    {"b_name", 142, 557},
    {"b_person", 152, 573},
    {"b_adresse", 146, 589},
    {"b_plz_ort", 361, 588},
    {"b_tel", 97, 604},
    {"b_stellenantritt_b1", 431, 603},
    {"b_email", 372, 634},
    {"b_taeatigkeit", 178, 620},
    {"b_wochen_h", 437, 619},
    {"b_lohn", 107, 636},
};
// D_B1: every code of every mark group, with the marks it draws
const QList<ExpectedMark> kD_B1Marks{
    {"a_vorstrafe", "1", {{150, 316}}},
    {"a_vorstrafe", "0", {{180, 316}}},
    {"a_sex", "W", {{133, 327}}},
    {"a_sex", "M", {{180, 327}}},
    {"a_konfession", "R", {{133, 338}}},
    {"a_konfession", "K", {{236, 338}}},
    {"a_konfession", "A", {{316, 338}}},
    {"a_zstand", "L", {{133, 349}}},
    {"a_zstand", "H", {{180, 349}}},
    {"a_zstand", "S", {{236, 348}}},
    {"a_zstand", "W", {{316, 348}}},
    {"a_zstand", "T", {{378, 347}}},
    {"a_zstand", "K", {{449, 347}}},
    {"a_bewtyp", "B1_VN", {{59, 387}, {227, 386}}},
    {"a_bewtyp", "B1_VF", {{59, 386}, {249, 386}}},
    {"a_bewtyp", "B1_VS", {{59, 386}, {271, 386}}},
    {"a_bewtyp", "AB_VL", {{59, 386}, {293, 386}}},
    {"a_bewtyp", "AB_VG", {{59, 386}, {315, 386}}},
    {"a_bewtyp", "AB_VB", {{59, 386}, {338, 386}}},
    {"a_bewtyp", "AB_VC", {{59, 386}, {360, 386}}},
    {"a_bewtyp", "B1_KL", {{59, 398}}},
    {"a_bewtyp", "B1_JB", {{59, 409}}},
    {"a_bewtyp", "AB_BRP", {{59, 420}}},
    {"a_bewtyp", "B1_KW", {{59, 431}}},
    {"a_bewtyp", "B1_SS", {{59, 442}}},
    {"a_bewtyp", "AB_BS", {{347, 397}}},
    {"a_bewtyp", "B1_EE", {{347, 408}}},
    {"a_bewtyp", "B1_UFB", {{347, 418}}},
    {"a_bewtyp", "AB_UBC", {{347, 430}}},
    {"a_bewtyp", "AB_SE", {{347, 441}}},
    {"b_dauer_unb", "1", {{405, 460}}},
    {"b_lohn_h_mt", "H", {{194, 635}}},
    {"b_lohn_h_mt", "M", {{247, 635}}},
};

// I_B1: values in drawing order
const QList<Expected> kI_B1Values{
    {"a_name", 113, 166},
    {"a_vname", 99, 181},
    {"a_geb_datum", 441, 181},
    {"a_gebort", 121, 197},
    {"a_gebland", 379, 196},
    {"a_name_m", 157, 212},
    {"a_vname_m", 375, 211},
    {"a_name_v", 157, 228},
    {"a_vname_v", 371, 227},
    {"a_adresse", 99, 243},
    {"a_plz_ort", 108, 259},
    {"a_staat", 108, 274},
    {"a_zar_zemis", 120, 290},
    {"a_einreise_dat", 445, 289},
    {"a_email", 122, 305},
    {"a_dauer_von", 190, 459},
    {"a_dauer_bis", 309, 459},
    {"a_bew_andere", 119, 479},
    {"a_visum", 312, 494},
    {"b_name", 134, 555},
    {"b_person", 146, 571},
    {"b_adresse", 97, 586},
    {"b_plz_ort", 361, 586},
    {"b_tel", 97, 602},
    {"b_stellenantritt_b1", 433, 601},
    {"b_email", 363, 632},
    {"b_taeatigkeit", 143, 616},
    {"b_wochen_h", 433, 617},
    {"b_lohn", 107, 633},
};
// I_B1: every code of every mark group, with the marks it draws
const QList<ExpectedMark> kI_B1Marks{
    {"a_vorstrafe", "1", {{134, 315}}},
    {"a_vorstrafe", "0", {{196, 315}}},
    {"a_sex", "W", {{134, 326}}},
    {"a_sex", "M", {{196, 326}}},
    {"a_konfession", "R", {{134, 337}}},
    {"a_konfession", "K", {{259, 337}}},
    {"a_konfession", "A", {{370, 337}}},
    {"a_zstand", "L", {{134, 347}}},
    {"a_zstand", "H", {{196, 347}}},
    {"a_zstand", "S", {{259, 347}}},
    {"a_zstand", "W", {{316, 347}}},
    {"a_zstand", "T", {{370, 347}}},
    {"a_zstand", "K", {{428, 347}}},
    {"a_bewtyp", "B1_VN", {{55, 385}, {183, 384}}},
    {"a_bewtyp", "B1_VF", {{55, 384}, {205, 384}}},
    {"a_bewtyp", "B1_VS", {{55, 384}, {227, 384}}},
    {"a_bewtyp", "AB_VL", {{55, 384}, {249, 384}}},
    {"a_bewtyp", "AB_VG", {{55, 384}, {271, 384}}},
    {"a_bewtyp", "AB_VB", {{55, 384}, {294, 384}}},
    {"a_bewtyp", "AB_VC", {{55, 384}, {316, 384}}},
    {"a_bewtyp", "B1_KL", {{55, 396}}},
    {"a_bewtyp", "B1_JB", {{55, 407}}},
    {"a_bewtyp", "AB_BRP", {{55, 418}}},
    {"a_bewtyp", "B1_KW", {{55, 429}}},
    {"a_bewtyp", "B1_SS", {{55, 440}}},
    {"a_bewtyp", "AB_BS", {{299, 395}}},
    {"a_bewtyp", "B1_EE", {{299, 406}}},
    {"a_bewtyp", "B1_UFB", {{299, 416}}},
    {"a_bewtyp", "AB_UBC", {{299, 428}}},
    {"a_bewtyp", "AB_SE", {{299, 439}}},
    {"b_dauer_unb", "1", {{401, 458}}},
    {"b_lohn_h_mt", "H", {{171, 634}}},
    {"b_lohn_h_mt", "M", {{232, 634}}},
};

// I_A1_old: values in drawing order
const QList<Expected> kI_A1_oldValues{
    {"a_name", 100, 151},
    {"a_vname", 88, 167},
    {"a_geb_datum", 448, 165},
    {"a_gebort", 114, 183},
    {"a_gebland", 386, 182},
    {"a_name_m", 153, 199},
    {"a_vname_m", 380, 198},
    {"a_name_v", 153, 215},
    {"a_vname_v", 373, 214},
    {"a_adresse", 88, 231},
    {"a_plz_ort", 100, 248},
    {"a_staat", 100, 264},
    {"a_zar_zemis", 118, 280},
    {"a_einreise_dat", 448, 279},
    {"a_email", 83, 297},
    {"a_kkasse", 280, 459},
    {"a_dauer_von", 155, 480},
    {"a_dauer_bis", 279, 480},
    {"b_stellenantritt_b1", 420, 532},
    {"b_name", 134, 549},
    {"b_person", 146, 565},
    {"b_adresse", 93, 582},
    {"b_plz_ort", 370, 581},
    {"b_tel", 93, 598},
    {"b_taeatigkeit", 142, 614},
    {"b_wochen_h", 442, 614},
    {"b_email", 83, 631},
};
// I_A1_old: every code of every mark group, with the marks it draws
const QList<ExpectedMark> kI_A1_oldMarks{
    {"a_sex", "W", {{107, 312}}},
    {"a_sex", "M", {{177, 311}}},
    {"a_konfession", "R", {{107, 323}}},
    {"a_konfession", "K", {{242, 323}}},
    {"a_konfession", "A", {{362, 323}}},
    {"a_zstand", "L", {{107, 334}}},
    {"a_zstand", "H", {{177, 334}}},
    {"a_zstand", "S", {{242, 334}}},
    {"a_zstand", "W", {{307, 334}}},
    {"a_zstand", "T", {{362, 334}}},
    {"a_zstand", "K", {{423, 334}}},
    {"a_bewtyp", "AB_VL", {{47, 368}, {200, 367}}},
    {"a_bewtyp", "AB_VG", {{47, 368}, {219, 367}}},
    {"a_bewtyp", "AB_VB", {{47, 368}, {237, 367}}},
    {"a_bewtyp", "AB_VC", {{47, 368}, {256, 367}}},
    {"a_bewtyp", "A1_KL", {{47, 379}}},
    {"a_bewtyp", "A1_DB", {{47, 391}}},
    {"a_bewtyp", "A1_GMG", {{47, 402}}},
    {"a_bewtyp", "A1_GOG", {{47, 413}}},
    {"a_bewtyp", "A1_BD", {{47, 424}}},
    {"a_bewtyp", "AB_BRP", {{47, 436}}},
    {"a_bewtyp", "A1_BOE", {{47, 447}}},
    {"a_bewtyp", "A1_BMB", {{47, 458}}},
    {"a_bewtyp", "A1_ZA", {{307, 367}}},
    {"a_bewtyp", "AB_ULB", {{307, 379}}},
    {"a_bewtyp", "AB_UBC", {{307, 390}}},
    {"a_bewtyp", "AB_SE", {{307, 402}}},
    {"a_bewtyp", "A1_F", {{307, 413}}},
    {"a_bewtyp", "A1_BSA", {{307, 424}}},
    {"a_bewtyp", "A1_BSS", {{307, 436}}},
    {"a_bewtyp", "A1_BS", {{307, 447}}},
    {"b_dauer_unb", "1", {{375, 480}}},
    {"b_dauer_unb", "2", {{464, 480}}},
    {"b_stelle_j_s", "S", {{316, 599}}},
    {"b_stelle_j_s", "J", {{437, 597}}},
};

// I_B1_old: values in drawing order
const QList<Expected> kI_B1_oldValues{
    {"a_name", 101, 158},
    {"a_vname", 90, 175},
    {"a_geb_datum", 446, 174},
    {"a_gebort", 116, 191},
    {"a_gebland", 384, 191},
    {"a_name_m", 152, 207},
    {"a_vname_m", 376, 207},
    {"a_name_v", 152, 224},
    {"a_vname_v", 373, 223},
    {"a_adresse", 90, 240},
    {"a_plz_ort", 102, 257},
    {"a_staat", 102, 273},
    {"a_zar_zemis", 115, 289},
    {"a_einreise_dat", 450, 288},
    {"a_email", 302, 306},
    {"a_dauer_von", 187, 467},
    {"a_dauer_bis", 308, 467},
    {"a_bew_andere", 105, 489},
    {"a_visum", 307, 505},
    {"b_name", 126, 569},
    {"b_person", 137, 585},
    {"b_adresse", 87, 602},
    {"b_plz_ort", 365, 602},
    {"b_tel", 87, 618},
    {"b_stellenantritt_b1", 438, 618},
    {"b_email", 321, 651},
    {"b_taeatigkeit", 139, 634},
    {"b_wochen_h", 438, 634},
    {"b_lohn", 96, 651},
};
// I_B1_old: every code of every mark group, with the marks it draws
const QList<ExpectedMark> kI_B1_oldMarks{
    {"a_vorstrafe", "1", {{127, 306}}},
    {"a_vorstrafe", "0", {{192, 306}}},
    {"a_sex", "W", {{127, 317}}},
    {"a_sex", "M", {{192, 317}}},
    {"a_konfession", "R", {{127, 328}}},
    {"a_konfession", "K", {{258, 328}}},
    {"a_konfession", "A", {{375, 328}}},
    {"a_zstand", "L", {{127, 340}}},
    {"a_zstand", "H", {{193, 340}}},
    {"a_zstand", "S", {{258, 340}}},
    {"a_zstand", "W", {{319, 340}}},
    {"a_zstand", "T", {{375, 339}}},
    {"a_zstand", "K", {{436, 340}}},
    {"a_bewtyp", "AB_VL", {{44, 373}, {198, 373}}},
    {"a_bewtyp", "AB_VG", {{44, 373}, {216, 373}}},
    {"a_bewtyp", "AB_VB", {{44, 373}, {239, 373}}},
    {"a_bewtyp", "AB_VC", {{44, 373}, {259, 373}}},
    {"a_bewtyp", "B1_KL", {{44, 384}}},
    {"a_bewtyp", "B1_JB", {{44, 395}}},
    {"a_bewtyp", "AB_BRP", {{44, 407}}},
    {"a_bewtyp", "B1_KW", {{44, 419}}},
    {"a_bewtyp", "B1_VAA", {{44, 430}}},
    {"a_bewtyp", "B1_EE", {{300, 373}}},
    {"a_bewtyp", "AB_ULB", {{300, 384}}},
    {"a_bewtyp", "AB_UBC", {{300, 395}}},
    {"a_bewtyp", "AB_SE", {{300, 407}}},
    {"a_bewtyp", "B1_F", {{300, 419}}},
    {"a_bewtyp", "B1_SS", {{300, 430}}},
    {"a_biometrie", "C", {{361, 446}}},
    {"a_biometrie", "Z", {{408, 446}}},
    {"a_biometrie", "B", {{460, 446}}},
    {"b_dauer_unb", "1", {{408, 467}}},
    {"b_lohn_h_mt", "H", {{166, 653}}},
    {"b_lohn_h_mt", "M", {{230, 653}}},
};

// Takes in the code columns and columns that none of the six forms draws, such as
// b_bish_taeatigkeit and f_alle_kinder. A form that began to draw one of those would show an extra
// text in valuesLandInPlace. A new column of a_gesuch has to be added here to be covered.
const QStringList kAllColumns{
    "a_name", "a_vname", "a_geb_datum", "a_dauer_von", "a_dauer_bis", "a_bewtyp", "a_bew_andere",
    "a_konfession", "a_sex", "a_zstand", "a_vorstrafe", "a_zar_zemis", "a_adresse", "a_plz_ort", "a_staat",
    "a_einreise_dat", "a_biometrie", "a_gebland", "a_gebort", "a_kkasse", "a_name_m", "a_vname_m", "a_name_v",
    "a_vname_v", "a_visum", "b_name", "b_person", "b_adresse", "b_plz_ort", "b_tel", "b_bish_taeatigkeit",
    "b_stellenantritt_b1", "b_taeatigkeit", "b_lohn", "b_wochen_h", "b_dauer_unb", "b_lohn_h_mt",
    "b_stelle_j_s", "f_auf_adresse1", "f_auf_adresse2", "f_alle_kinder", "a_email", "b_email",
};

// What one form is expected to draw. The scale is in picture pixels per page unit, so a larger
// scale makes a smaller picture: 2440 pixels are 595.12 units wide at 4.1 and 580.95 at 4.2.
struct FormCase {
    PrintForm form;
    const char *name;
    const QList<Expected> *values;
    const QList<ExpectedMark> *marks;
    FormPicture picture;
    // Top left corner of the picture on the page. It may be negative, as for the German A1 form,
    // whose picture starts 7 units outside the page on both sides.
    QPointF placement;
    double scale;
};

// The data rows pass a position in this list, and codesOutsideTheForm_data names the positions 0
// to 5 by hand, so a form put in between or moved must be changed there as well. The previous
// editions use the current edition's picture with a placement and scale of their own; their values
// and marks therefore have tables of their own.
const QList<FormCase> kForms{
    {PrintForm::D_A1, "A1 German", &kD_A1Values, &kD_A1Marks, FormPicture::A1_D, {-7, -7}, 4.0},
    {PrintForm::I_A1, "A1 Italian", &kI_A1Values, &kI_A1Marks, FormPicture::A1_I, {-2, 0}, 4.1},
    {PrintForm::D_B1, "B1 German", &kD_B1Values, &kD_B1Marks, FormPicture::B1_D, {4, 6}, 4.2},
    {PrintForm::I_B1, "B1 Italian", &kI_B1Values, &kI_B1Marks, FormPicture::B1_I, {4, 6}, 4.2},
    {PrintForm::I_A1_old, "A1 Italian previous", &kI_A1_oldValues, &kI_A1_oldMarks, FormPicture::A1_I, {5, 5}, 4.2},
    {PrintForm::I_B1_old, "B1 Italian previous", &kI_B1_oldValues, &kI_B1_oldMarks, FormPicture::B1_I, {0, 10}, 4.2},
};

// A mark is an ordinary text "X" on page 1, so marks and values are recorded as the same kind of
// call. An empty list of marks gives an empty list of calls: no text expected at all.
QList<DrawCall> marksAt(const QList<QPoint> &marks)
{
    QList<DrawCall> calls;
    for (const QPoint &mark : marks)
        calls.append(DrawCall{DrawCall::Text, 1, QStringLiteral("X"), double(mark.x()), double(mark.y())});
    return calls;
}

} // namespace

// Needed for the PrintForm column of unknownIdStopsBeforeTheDialog. The other tests pass a form by
// its index and need no type of their own for it.
Q_DECLARE_METATYPE(PrintForm)

class FormPrintTest : public QObject {
    Q_OBJECT

private:
    testing::TempDatabase mDb;
    // One folder for all tests here, unlike in the picture tests: the pictures do not change, so
    // they are written once and can stay loaded from test to test.
    QTemporaryDir mForms;
    testing::RecordingMessages mMessages;
    // Counts up for each stored application, the first being 1001, so tests do not share rows. The
    // ids stay far below 424242, which the tests use as an id that does not exist.
    int mNextId = 1000;

    // Stores an application whose columns hold the given texts (all others
    // empty) and returns its id.
    QString storeApplication(const QMap<QString, QString> &values)
    {
        // The id is an argument of its own and not part of the map, so an empty map still makes a
        // valid statement: INSERT INTO a_gesuch (ges_id) VALUES (1001).
        const QString id = QString::number(++mNextId);
        QStringList columns{QStringLiteral("ges_id")};
        QStringList texts{id};
        // Columns and texts are filled in the same step, so the n-th text belongs to the n-th
        // column. QMap walks its keys in sorted order, which does not matter here: the drawing
        // order is the form's affair.
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            texts << quoted(it.value());
        }
        // Both lists go in with one arg() call. Two calls in a row would replace a "%2" that
        // happens to stand in the first text, while one call leaves the inserted texts alone.
        const bool stored = mDb.exec(QStringLiteral("INSERT INTO a_gesuch (%1) VALUES (%2)")
                                         .arg(columns.join(QLatin1Char(',')), texts.join(QLatin1Char(','))));
        // QVERIFY returns from its function without a value and so cannot be used in one that
        // returns a string. A failed insert comes back as a null id instead.
        return stored ? id : QString();
    }

    // Prints onto a recording surface and returns what it saw.
    DrawLog printRecorded(PrintForm form, const QString &gesId)
    {
        // The dialog answers with a surface that writes into this log. If the print ends before
        // the dialog or before the job begins, the log comes back empty, and the tests can tell
        // that from its calls.
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        printThroughApp(form, gesId);
        return log;
    }

    static void addFormRows()
    {
        QTest::addColumn<int>("formIndex");
        // Passes the index and not the FormCase, so the struct needs no registration as a test
        // column. The row names come from the list and say which form failed.
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDb.isValid());
        QVERIFY(mForms.isValid());
        testing::startWith(*AppInstance(), mDb.path());
        QVERIFY(AppInstance()->mDB);
        printing::registerFormPrinter(*AppInstance());
        // Only the pictures of the one-page forms are written. The family forms appear in this
        // file only in prints that need not reach a finished page.
        for (FormPicture id : {FormPicture::A1_D, FormPicture::A1_I, FormPicture::B1_D, FormPicture::B1_I})
            QVERIFY(testing::writeTestPicture(mForms.path(), id));
        // Stays set for all tests of this class; cleanupTestCase() takes it back before the folder
        // is deleted along with the test object.
        printing::setFormsFolderOverride(mForms.path());
    }

    void cleanupTestCase()
    {
        printing::setFormsFolderOverride(QString());
        // The App instance is reached through a global function and is not owned by this class, so
        // the printer registered in initTestCase() is taken out again.
        AppInstance()->setFormPrinter(nullptr);
    }

    // Runs before every test and every data row, so that a count of messages speaks of one print
    // only.
    void init() { mMessages.shown.clear(); }

    // Every column holds its own name: each value item draws exactly its
    // column, at its place, in drawing order, and no code column marks a box.
    void valuesLandInPlace_data() { addFormRows(); }
    void valuesLandInPlace()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        // With its own name as its text, a value drawn from the wrong column names the culprit. It
        // also makes every code column hold a text that is no code, such as "a_sex" in a_sex, so a
        // single X in the log is an error.
        QMap<QString, QString> row;
        for (const QString &column : kAllColumns)
            row.insert(column, column);
        const DrawLog log = printRecorded(form.form, storeApplication(row));

        QList<DrawCall> expected;
        for (const Expected &value : *form.values)
            expected.append(DrawCall{DrawCall::Text, 1, QString::fromLatin1(value.column), double(value.x), double(value.y)});
        // Compared as one description of all texts, so a missing, extra, moved or reordered one
        // fails. Dates show that stored text goes out untouched: a_geb_datum holds no date here
        // and is expected as it stands.
        QCOMPARE(describe(log.texts()), describe(expected));
        QVERIFY(mMessages.shown.isEmpty());
    }

    // Each code of each group marks its box (permit extensions two boxes,
    // the common one first) and nothing else.
    void marksLandInPlace_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<QPoint>>("marks");
        for (int i = 0; i < kForms.size(); ++i) {
            for (const ExpectedMark &mark : *kForms[i].marks) {
                // Gives row names such as "A1 German a_sex=W", by which a single code can be run
                // or found in the output.
                QTest::addRow("%s %s=%s", kForms[i].name, mark.column, mark.code)
                    << i << QString::fromLatin1(mark.column) << QString::fromLatin1(mark.code) << mark.marks;
            }
        }
    }
    void marksLandInPlace()
    {
        QFETCH(int, formIndex);
        QFETCH(QString, column);
        QFETCH(QString, code);
        QFETCH(QList<QPoint>, marks);
        // Only the one code column is filled, so no value item has anything to draw and the texts
        // in the log are the marks alone.
        const DrawLog log = printRecorded(kForms[formIndex].form, storeApplication({{column, code}}));
        QCOMPARE(describe(log.texts()), describe(marksAt(marks)));
    }

    // A stored code in other letter case marks the same box; blanks around
    // it, or a code the form has no box for, mark nothing.
    void codesOutsideTheForm_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<QPoint>>("marks");
        // Positions in kForms, which must be kept in step with that list. A wrong one would test
        // another form, and rows that expect no mark could still pass.
        const int dA1 = 0, iA1 = 1, dB1 = 2, iB1 = 3, iA1old = 4, iB1old = 5;
        // Lower case must find both boxes of an extension, the common one at (55, 385) and its own
        // at (183, 384), just as B1_VN does in kI_B1Marks.
        QTest::newRow("B1 it: lower case extension") << iB1 << "a_bewtyp" << "b1_vn" << QList<QPoint>{{55, 385}, {183, 384}};
        QTest::newRow("A1 de: lower case sex") << dA1 << "a_sex" << "w" << QList<QPoint>{{108, 324}};
        // Letter case is forgiven but blanks are not trimmed: "W " is not "W".
        QTest::newRow("B1 it: code with a blank") << iB1 << "a_sex" << "W " << QList<QPoint>{};
        QTest::newRow("B1 it: A1 permit") << iB1 << "a_bewtyp" << "A1_KL" << QList<QPoint>{};
        QTest::newRow("B1 de: A1 permit") << dB1 << "a_bewtyp" << "A1_BMB" << QList<QPoint>{};
        QTest::newRow("A1 it: B1 permit") << iA1 << "a_bewtyp" << "B1_KL" << QList<QPoint>{};
        QTest::newRow("A1 de: B1 permit") << dA1 << "a_bewtyp" << "B1_VN" << QList<QPoint>{};
        // Codes differ between editions. The current Italian A1 form has a box for AB_BS; the
        // previous one has none for it, but has one for A1_BS. A code of one edition must not land
        // in a box of the other.
        QTest::newRow("A1 it previous: pupil permit") << iA1old << "a_bewtyp" << "AB_BS" << QList<QPoint>{};
        QTest::newRow("B1 it previous: N extension") << iB1old << "a_bewtyp" << "B1_VN" << QList<QPoint>{};
        // The A1 forms have boxes for both "1" and "2" in b_dauer_unb, the B1 forms only for "1",
        // so a 2 leaves the B1 page unmarked.
        QTest::newRow("B1 it: 120-day permit") << iB1 << "b_dauer_unb" << "2" << QList<QPoint>{};
        QTest::newRow("A1 de: neither duration") << dA1 << "b_dauer_unb" << "0" << QList<QPoint>{};
        QTest::newRow("A1 it: pupil post") << iA1 << "b_stelle_j_s" << "L" << QList<QPoint>{};
        QTest::newRow("A1 it: no criminal record box") << iA1 << "a_vorstrafe" << "1" << QList<QPoint>{};
        // Of the six forms only the previous Italian B1 has boxes for a_biometrie, with Z at (408,
        // 446). On the current one the stored code is passed over silently.
        QTest::newRow("B1 it: no biometrics box") << iB1 << "a_biometrie" << "Z" << QList<QPoint>{};
    }
    void codesOutsideTheForm()
    {
        QFETCH(int, formIndex);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QList<QPoint>, marks);
        const DrawLog log = printRecorded(kForms[formIndex].form, storeApplication({{column, stored}}));
        QCOMPARE(describe(log.texts()), describe(marksAt(marks)));
        // An empty list of texts would also match a print that never took place. The picture in
        // the log shows that the page was drawn and only the mark was left out.
        QVERIFY(log.has(DrawCall::Picture));
    }

    // An empty row: the job is the picture alone, drawn before any text, at
    // its placement and at its pixel size over the scale, unrounded.
    void emptyRowDrawsThePictureAlone_data() { addFormRows(); }
    void emptyRowDrawsThePictureAlone()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        const DrawLog log = printRecorded(form.form, storeApplication({}));

        // Reduced to the kinds of call so that the whole sequence is checked at once: style before
        // picture, one picture, no text and a regular finish.
        QList<DrawCall::Kind> kinds;
        for (const DrawCall &call : log.calls)
            kinds << call.kind;
        // The extra parentheses are for the macro: QCOMPARE would take the commas between the
        // braces as separators of its own arguments.
        QCOMPARE(kinds, (QList<DrawCall::Kind>{DrawCall::Begin, DrawCall::Style, DrawCall::Picture, DrawCall::Finish}));

        // The style is set once for the job, before the picture, so this one call covers every
        // text drawn after it.
        const DrawCall style = log.ofKind(DrawCall::Style).first();
        QCOMPARE(style.style.family, QStringLiteral("Arial"));
        QCOMPARE(style.style.pointSize, 7.0);
        QVERIFY(style.style.bold);

        const DrawCall picture = log.pictures().first();
        const QSize pixels = printing::pageSizeInPixels(form.picture);
        QCOMPARE(picture.pictureSize, pixels);
        QCOMPARE(picture.rect.topLeft(), form.placement);
        // The scale is a double, so the division keeps its fraction. A picture rounded to whole
        // units would no longer lie exactly under the values placed on it.
        QCOMPARE(picture.rect.width(), pixels.width() / form.scale);
        QCOMPARE(picture.rect.height(), pixels.height() / form.scale);
    }

    // Writes the figures out instead of computing them from the scale, so that it does not repeat
    // the formula under test. A width rounded to 595 would be off by 0.12, far beyond the limit.
    void pictureSizeIsNotRounded()
    {
        // 2440 x 3452 pixels at 4.1 are 595.12... x 841.95... points.
        const DrawLog log = printRecorded(PrintForm::I_A1, storeApplication({}));
        const QRectF rect = log.pictures().first().rect;
        // The expected figures have ten decimals, so their own rounding stays well under the 1e-9
        // allowed. The message shows twelve decimals, enough to see a small difference.
        QVERIFY2(qAbs(rect.width() - 595.1219512195) < 1e-9, qPrintable(QString::number(rect.width(), 'f', 12)));
        QVERIFY2(qAbs(rect.height() - 841.9512195122) < 1e-9, qPrintable(QString::number(rect.height(), 'f', 12)));
    }

    void valuesAreDrawnAsStored()
    {
        const QString longName = QString(300, QLatin1Char('M'));
        // Neither the length nor the blanks are changed on the way: 300 letters go out uncut
        // although they run far past their field, and the blanks around the second value stay.
        // Order as in kI_B1Values: a_name, then a_vname.
        const DrawLog log = printRecorded(PrintForm::I_B1, storeApplication({{"a_name", longName}, {"a_vname", "  anna "}}));
        QCOMPARE(log.texts().size(), 2);
        QCOMPARE(log.texts()[0].text, longName);
        QCOMPARE(log.texts()[1].text, QStringLiteral("  anna "));
    }

    void twoPrintsGiveTheSamePage()
    {
        const QString id = storeApplication({{"a_name", "Rossi"}, {"a_bewtyp", "AB_VC"}, {"b_lohn_h_mt", "M"}});
        const DrawLog first = printRecorded(PrintForm::I_B1, id);
        const DrawLog second = printRecorded(PrintForm::I_B1, id);
        // One name, two marks for the extension AB_VC at (55, 384) and (316, 384), and one mark
        // for M at (232, 634): 1 + 2 + 1 = 4. Checking the number first keeps two empty prints
        // from passing as equal.
        QCOMPARE(first.texts().size(), 4);
        QCOMPARE(describe(second.texts()), describe(first.texts()));
        QCOMPARE(second.pages(), 1);
        // Printing must not add or copy rows. The count of 1 also needs this test to come before
        // the others that store a "Rossi": Qt Test runs the slots in the order they are declared,
        // so such tests belong below this one.
        QCOMPARE(mDb.queryText(QStringLiteral("SELECT count(*) FROM a_gesuch WHERE a_name = 'Rossi'")), QStringLiteral("1"));
    }

    void unknownIdStopsBeforeTheDialog_data()
    {
        QTest::addColumn<PrintForm>("form");
        // Each family form has a row of its own besides one row for the one-page forms: the lookup
        // has to fail before the dialog in all of them.
        QTest::newRow("one-page form") << PrintForm::I_B1;
        QTest::newRow("family form") << PrintForm::D_B2;
        QTest::newRow("family form, Italian") << PrintForm::I_A2;
        QTest::newRow("family form, Italian B2") << PrintForm::I_B2;
        QTest::newRow("family form, previous Italian A2") << PrintForm::I_A2_old;
        QTest::newRow("family form, previous Italian B2") << PrintForm::I_B2_old;
    }
    void unknownIdStopsBeforeTheDialog()
    {
        QFETCH(PrintForm, form);
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        printThroughApp(form, QStringLiteral("424242"));
        // The id is checked before the user is asked for a printer. Otherwise somebody would
        // choose one and only then learn that there is nothing to print.
        QCOMPARE(dialog.shown, 0);
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("424242")));
    }

    void databaseErrorStopsBeforeTheDialog()
    {
        // A database of its own, because dropping the table in the shared one would break the
        // tests that follow.
        testing::TempDatabase broken;
        testing::startWith(*AppInstance(), broken.path());
        QVERIFY(broken.exec(QStringLiteral("DROP TABLE a_gesuch")));
        // init() has cleared the list already, but App has been started again since, so anything
        // reported on the way is dropped and the count below speaks only of the print.
        mMessages.shown.clear();

        testing::ScriptedPrinterDialog dialog;
        // The id need not exist: with the table gone the query itself fails. The start of the
        // message tells this case from an unknown id, whose message speaks of the application
        // instead.
        AppInstance()->fctPrint_D_A1(QStringLiteral("1"));
        QCOMPARE(dialog.shown, 0);
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().startsWith(QStringLiteral("Datenbankfehler:")));

        // App has to leave the temporary database before it goes out of scope at the end of this
        // function; later tests expect the shared one again.
        testing::startWith(*AppInstance(), mDb.path());
    }

    void cancelledDialogPrintsNothing()
    {
        // Needs a stored application, since an unknown id would end the print before the dialog.
        // The dialog count of 1 confirms the path, and the empty message list that a cancel is no
        // error.
        const QString id = storeApplication({{"a_name", "Rossi"}});
        testing::ScriptedPrinterDialog dialog;
        dialog.answerCancel();
        AppInstance()->fctPrint_I_A1(id);
        QCOMPARE(dialog.shown, 1);
        QVERIFY(mMessages.shown.isEmpty());
    }

    void printerThatDoesNotStartIsReported()
    {
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        // The second argument makes the recording surface refuse to start. The dialog was
        // accepted, so here the user has to be told, unlike after a cancel.
        dialog.answerRecording(log, true);
        AppInstance()->fctPrint_I_B1(storeApplication({{"a_name", "Rossi"}}));
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QStringLiteral("recording")));
    }

    void messagesFollowTheLanguage()
    {
        testing::ScriptedPrinterDialog dialog;
        // An unknown id is the shortest way to a message: it needs no stored row and no answer
        // from the dialog. The language stays at "I" afterwards, which the tests below do not
        // notice, as they check no message wording.
        AppInstance()->mLang = QStringLiteral("D");
        AppInstance()->fctPrint_D_B1(QStringLiteral("424242"));
        AppInstance()->mLang = QStringLiteral("I");
        AppInstance()->fctPrint_I_B1(QStringLiteral("424242"));
        QCOMPARE(mMessages.shown.size(), 2);
        QVERIFY(mMessages.shown[0].startsWith(QStringLiteral("Der Antrag")));
        QVERIFY(mMessages.shown[1].startsWith(QStringLiteral("La domanda")));
    }

    // Each print builds one report layout and lets it go, whichever way it ends.
    void reportLayoutPerPrint()
    {
        // The number built only grows over the run, so the test compares with its value at the
        // start; the number alive has to return to zero.
        const int built = Report1::instancesBuilt();
        const QString id = storeApplication({{"a_name", "Rossi"}});
        {
            // The inner block ends the scripted dialog before the next prints. The print with the
            // unknown id needs none, and printRecorded() brings its own.
            testing::ScriptedPrinterDialog dialog;
            dialog.answerCancel();
            AppInstance()->fctPrint_I_A1(id);
        }
        AppInstance()->fctPrint_I_A1(QStringLiteral("424242"));
        printRecorded(PrintForm::I_B1_old, id);
        // The application has no rows in a_personen and the folder holds no A2 picture. The family
        // print's layout is counted all the same, and it must be released on this way out too.
        printRecorded(PrintForm::I_A2, id);
        // Four prints, four layouts: cancelled, unknown id, one page and family. The unknown id is
        // among them, so the layout is built before the application is looked up.
        QCOMPARE(Report1::instancesBuilt(), built + 4);
        QCOMPARE(Report1::instancesAlive(), 0);
    }

    void reportLayoutShape()
    {
        const Report1 layout;
        QCOMPARE(layout.unit(), report::Unit::Millimetres);
        // The layout's members own the sections and the accessors return plain pointers, so these
        // comparisons ask for the very same object and not for an equal one.
        QCOMPARE(layout.pageHeader(), layout.PageHeader.get());
        QCOMPARE(layout.pageFooter(), layout.PageFooter.get());
        QCOMPARE(layout.PageHeader->name(), QStringLiteral("PageHeader"));
        QCOMPARE(layout.PageHeader->height(), 1.0);
        // In millimetres, the three sections add up to 1 + 293 + 1.26 = 295.26, which stays within
        // the 297 of an A4 page. Making one higher uses up the 1.74 left.
        QCOMPARE(layout.Body->height(), 293.0);
        QCOMPARE(layout.PageFooter->height(), 1.26);
        // QCOMPARE wants both sides of one type, hence the size_t around the 1.
        QCOMPARE(layout.groups().size(), size_t(1));
        QCOMPARE(layout.groups().front()->name(), QStringLiteral("detailGroup"));
        QCOMPARE(layout.groups().front()->detailSection(), layout.Body.get());

        QStringList items;
        for (const report::ReportItem *item : layout.Body->items()) {
            items << item->name();
            // Every item has to point back to the layout it sits in. The cast to the base class
            // gives both sides the same pointer type.
            QCOMPARE(item->report(), static_cast<const report::Report *>(&layout));
        }
        // The order counts as well as the names: the list follows the order in which the body
        // holds its items.
        QCOMPARE(items, (QStringList{"Field1", "RoundRectangleShape1", "LineShape1", "LineShape2",
                                     "RoundRectangleShape2", "LineShape3"}));
        QCOMPARE(layout.Field1->column, QStringLiteral("a_name"));
        // The dividers run from the top to the bottom edge of their boxes.
        QCOMPARE(layout.LineShape1->y1, layout.RoundRectangleShape1->top);
        // Computed from the box and not written as a number, so moving or resizing a box without
        // its divider fails here.
        QCOMPARE(layout.LineShape1->y2, layout.RoundRectangleShape1->top + layout.RoundRectangleShape1->height);
        QCOMPARE(layout.LineShape2->y2, layout.RoundRectangleShape2->top + layout.RoundRectangleShape2->height);
        // LineShape2 and LineShape3 both divide the second box, so they share their upper and
        // lower ends; the check of LineShape2 against the box then holds for both.
        QCOMPARE(layout.LineShape3->y1, layout.LineShape2->y1);
        QCOMPARE(layout.LineShape3->y2, layout.LineShape2->y2);
    }
};

// Supplies the program's entry point for this class, so each test file is a program of its own and
// shares no loaded pictures or settings with the other. The moc output included below is needed
// because the class is declared in a .cpp file.
TALVO_TEST_MAIN(FormPrintTest)
#include "test_form_print.moc"
