// The Italian family forms (A2, B2) and their previous editions, printed
// through App's print methods onto a recording surface: every item of every
// block at its place, the pages and labels for each number of members, and
// the faults of a family print.

#include "support/PrintTestSupport.h"

#include "printing/FormPictures.h"
#include "printing/TalvoFormPrinter.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using printing::FormPicture;
using testing::DrawCall;
using testing::DrawLog;

namespace {

// One drawn item: a value (code null) or the box of a code. A value with
// onlyWith is drawn only when the entry answer holds that code.
struct Place {
    // Names a database column and also serves as test data: everyValueInItsBlock stores the
    // column's own name as the text, so a value drawn in the wrong place shows up by name in the
    // comparison.
    const char *column;
    // Null marks a plain value, whose stored text is expected at x, y. Otherwise this is the
    // stored code that puts an "X" there, so one column takes as many entries as it has boxes.
    const char *code;
    int x;
    int y;
    // Set on p_einreise_dat in four of the B2 blocks, where it is "N". Left null, the date is
    // expected whatever the entry answer is, even an empty one.
    const char *onlyWith = nullptr;
};

// I_A2: the applicant, then the blocks in drawing order, final positions
const QList<Place> kI_A2Header{
    {"a_name", nullptr, 109, 114}, {"a_vname", nullptr, 96, 130}, {"a_geb_datum", nullptr, 446, 129},
    {"a_adresse", nullptr, 96, 146}, {"a_plz_ort", nullptr, 101, 162}, {"a_zar_zemis", nullptr, 124, 178},
    {"a_email", nullptr, 118, 193},
};
// One label position for each of the three continuation blocks, top to bottom. Each sits a little
// above the block's first value: label y 125 goes with p_name at y 139, 333 with 348, 541 with
// 556.
const QList<QPoint> kI_A2Labels{{53, 125}, {53, 333}, {53, 541}};
// Indexes 0 and 1 are the two blocks of the first page, 2 to 4 the three of a continuation page.
// Entry order matters, because the tests compare the drawn texts as one ordered string. The
// positions can't be derived from one another by a fixed step: p_name lies at y 139, 348 and 556
// in the continuation blocks, steps of 209 and 208, while p_visum at 235, 443 and 652 steps by 208
// and then 209.
const QList<QList<Place>> kI_A2Blocks{
    {
        {"p_verhaeltnis", "E", 53, 227}, {"p_verhaeltnis", "V", 143, 227}, {"p_verhaeltnis", "P", 226, 226},
        {"p_verhaeltnis", "A", 303, 226}, {"p_verhaeltnis_anders", nullptr, 340, 226},
        {"p_name", nullptr, 112, 243}, {"p_vname", nullptr, 99, 259}, {"p_geb_datum", nullptr, 447, 258},
        {"p_gebort", nullptr, 122, 275}, {"p_gebland", nullptr, 384, 274}, {"p_name_m", nullptr, 157, 291},
        {"p_vname_m", nullptr, 378, 291}, {"p_name_v", nullptr, 157, 307}, {"p_vname_v", nullptr, 375, 307},
        {"f_auf_adresse1", nullptr, 100, 323}, {"f_auf_adresse2", nullptr, 107, 339},
        {"p_staat", nullptr, 107, 354}, {"p_visum", nullptr, 314, 370}, {"p_email", nullptr, 440, 386},
        {"p_sex", "W", 107, 386}, {"p_sex", "M", 203, 386}, {"p_konfession", "R", 107, 400},
        {"p_konfession", "K", 203, 399}, {"p_konfession", "A", 285, 399}, {"p_zstand", "L", 107, 413},
        {"p_zstand", "H", 203, 412}, {"p_zstand", "S", 285, 412}, {"p_zstand", "W", 353, 412},
        {"p_zstand", "T", 411, 412}, {"p_zstand", "K", 476, 412}, {"p_pass_id", "P", 53, 426},
        {"p_pass_id", "I", 107, 426}, {"p_pass_id_dat", nullptr, 299, 426}, {"p_einreise", "J", 203, 440},
        {"p_einreise", "N", 285, 440}, {"p_einreise_dat", nullptr, 426, 441},
    },
    {
        {"p_verhaeltnis", "K", 393, 522}, {"p_verhaeltnis", "VM", 444, 522}, {"p_verhaeltnis", "A", 517, 522},
        {"p_name", nullptr, 113, 539}, {"p_vname", nullptr, 99, 555}, {"p_geb_datum", nullptr, 449, 554},
        {"p_gebort", nullptr, 123, 571}, {"p_gebland", nullptr, 386, 571}, {"p_name_m", nullptr, 157, 587},
        {"p_vname_m", nullptr, 382, 587}, {"p_name_v", nullptr, 157, 603}, {"p_vname_v", nullptr, 380, 603},
        {"p_staat", nullptr, 111, 619}, {"p_visum", nullptr, 317, 635}, {"p_email", nullptr, 327, 650},
        {"p_sex", "W", 107, 650}, {"p_sex", "M", 202, 650}, {"p_konfession", "R", 107, 664},
        {"p_konfession", "K", 202, 664}, {"p_konfession", "A", 284, 664}, {"p_zstand", "L", 107, 676},
        {"p_zstand", "H", 202, 676}, {"p_zstand", "S", 284, 676}, {"p_zstand", "W", 353, 676},
        {"p_zstand", "T", 411, 676}, {"p_zstand", "K", 476, 676}, {"p_pass_id", "P", 52, 690},
        {"p_pass_id", "I", 107, 690}, {"p_pass_id_dat", nullptr, 282, 690}, {"p_einreise", "J", 202, 705},
        {"p_einreise", "N", 284, 705}, {"p_einreise_dat", nullptr, 428, 705},
    },
    {
        {"p_verhaeltnis", "K", 395, 121}, {"p_verhaeltnis", "VM", 444, 121}, {"p_verhaeltnis", "A", 517, 121},
        {"p_name", nullptr, 112, 139}, {"p_vname", nullptr, 99, 155}, {"p_geb_datum", nullptr, 448, 154},
        {"p_gebort", nullptr, 120, 171}, {"p_gebland", nullptr, 391, 170}, {"p_name_m", nullptr, 157, 187},
        {"p_vname_m", nullptr, 379, 186}, {"p_name_v", nullptr, 157, 203}, {"p_vname_v", nullptr, 375, 202},
        {"p_staat", nullptr, 112, 219}, {"p_visum", nullptr, 314, 235}, {"p_email", nullptr, 326, 251},
        {"p_sex", "W", 107, 250}, {"p_sex", "M", 203, 250}, {"p_konfession", "R", 107, 263},
        {"p_konfession", "K", 203, 263}, {"p_konfession", "A", 285, 263}, {"p_zstand", "L", 107, 276},
        {"p_zstand", "H", 203, 276}, {"p_zstand", "S", 285, 276}, {"p_zstand", "W", 353, 275},
        {"p_zstand", "T", 413, 275}, {"p_zstand", "K", 477, 275}, {"p_pass_id", "P", 53, 290},
        {"p_pass_id", "I", 107, 290}, {"p_pass_id_dat", nullptr, 285, 290}, {"p_einreise", "J", 203, 304},
        {"p_einreise", "N", 285, 304}, {"p_einreise_dat", nullptr, 429, 304},
    },
    {
        {"p_verhaeltnis", "K", 395, 330}, {"p_verhaeltnis", "VM", 444, 330}, {"p_verhaeltnis", "A", 517, 330},
        {"p_name", nullptr, 110, 348}, {"p_vname", nullptr, 98, 363}, {"p_geb_datum", nullptr, 448, 362},
        {"p_gebort", nullptr, 124, 380}, {"p_gebland", nullptr, 389, 379}, {"p_name_m", nullptr, 158, 395},
        {"p_vname_m", nullptr, 379, 395}, {"p_name_v", nullptr, 158, 412}, {"p_vname_v", nullptr, 376, 411},
        {"p_staat", nullptr, 109, 428}, {"p_visum", nullptr, 318, 443}, {"p_email", nullptr, 332, 459},
        {"p_sex", "W", 107, 458}, {"p_sex", "M", 203, 458}, {"p_konfession", "R", 107, 472},
        {"p_konfession", "K", 203, 472}, {"p_konfession", "A", 285, 472}, {"p_zstand", "L", 107, 485},
        {"p_zstand", "H", 203, 485}, {"p_zstand", "S", 285, 485}, {"p_zstand", "W", 353, 485},
        {"p_zstand", "T", 413, 484}, {"p_zstand", "K", 477, 484}, {"p_pass_id", "P", 53, 499},
        {"p_pass_id", "I", 107, 499}, {"p_pass_id_dat", nullptr, 282, 499}, {"p_einreise", "J", 203, 513},
        {"p_einreise", "N", 285, 513}, {"p_einreise_dat", nullptr, 429, 513},
    },
    {
        {"p_verhaeltnis", "K", 394, 539}, {"p_verhaeltnis", "VM", 444, 539}, {"p_verhaeltnis", "A", 517, 539},
        {"p_name", nullptr, 111, 556}, {"p_vname", nullptr, 99, 572}, {"p_geb_datum", nullptr, 451, 572},
        {"p_gebort", nullptr, 125, 588}, {"p_gebland", nullptr, 390, 588}, {"p_name_m", nullptr, 158, 604},
        {"p_vname_m", nullptr, 379, 604}, {"p_name_v", nullptr, 158, 620}, {"p_vname_v", nullptr, 376, 620},
        {"p_staat", nullptr, 109, 636}, {"p_visum", nullptr, 318, 652}, {"p_email", nullptr, 328, 667},
        {"p_sex", "W", 107, 667}, {"p_sex", "M", 203, 667}, {"p_konfession", "R", 107, 681},
        {"p_konfession", "K", 203, 681}, {"p_konfession", "A", 286, 681}, {"p_zstand", "L", 107, 694},
        {"p_zstand", "H", 203, 694}, {"p_zstand", "S", 286, 693}, {"p_zstand", "W", 353, 693},
        {"p_zstand", "T", 413, 693}, {"p_zstand", "K", 477, 693}, {"p_pass_id", "P", 53, 707},
        {"p_pass_id", "I", 107, 707}, {"p_pass_id_dat", nullptr, 285, 707}, {"p_einreise", "J", 203, 721},
        {"p_einreise", "N", 286, 721}, {"p_einreise_dat", nullptr, 429, 721},
    },
};

// I_B2: the applicant, then the blocks in drawing order, final positions
const QList<Place> kI_B2Header{
    {"a_name", nullptr, 107, 99}, {"a_vname", nullptr, 93, 115}, {"a_geb_datum", nullptr, 437, 113},
    {"a_adresse", nullptr, 96, 130}, {"a_plz_ort", nullptr, 103, 147}, {"a_zar_zemis", nullptr, 124, 161},
    {"a_email", nullptr, 372, 160},
};
// Same layout as the A2 labels: the index here plus 2 gives the block the label belongs to, so the
// entry at y 318 stands above block 3, whose p_name is at y 333.
const QList<QPoint> kI_B2Labels{{53, 117}, {53, 318}, {53, 520}};
// The blocks differ in what they contain, not just in position. Relationship boxes exist in the
// first block alone, p_zstand loses "T" and "K" after it, and p_pass_id has no "I" box in any of
// the five. From the second block on, p_einreise_dat carries a fifth value "N", so the date is
// expected beside that answer only. codesOutsideTheBlock relies on these gaps.
const QList<QList<Place>> kI_B2Blocks{
    {
        {"p_verhaeltnis", "E", 53, 192}, {"p_verhaeltnis", "V", 141, 192}, {"p_verhaeltnis", "P", 221, 191},
        {"p_verhaeltnis", "A", 297, 191}, {"p_verhaeltnis_anders", nullptr, 310, 193},
        {"p_name", nullptr, 109, 208}, {"p_vname", nullptr, 94, 225}, {"p_geb_datum", nullptr, 438, 223},
        {"p_gebort", nullptr, 120, 240}, {"p_gebland", nullptr, 381, 239}, {"p_name_m", nullptr, 159, 256},
        {"p_vname_m", nullptr, 371, 254}, {"p_name_v", nullptr, 159, 271}, {"p_vname_v", nullptr, 367, 270},
        {"f_auf_adresse1", nullptr, 94, 286}, {"f_auf_adresse2", nullptr, 106, 302},
        {"p_staat", nullptr, 106, 318}, {"p_visum", nullptr, 309, 332}, {"p_email", nullptr, 122, 348},
        {"p_vorstrafe", "J", 217, 359}, {"p_vorstrafe", "N", 274, 359}, {"p_sex", "W", 106, 370},
        {"p_sex", "M", 199, 370}, {"p_konfession", "R", 106, 381}, {"p_konfession", "K", 199, 381},
        {"p_konfession", "A", 279, 381}, {"p_zstand", "L", 106, 392}, {"p_zstand", "H", 199, 392},
        {"p_zstand", "S", 279, 392}, {"p_zstand", "W", 345, 392}, {"p_zstand", "T", 403, 391},
        {"p_zstand", "K", 466, 391}, {"p_pass_id", "P", 53, 405}, {"p_pass_id_dat", nullptr, 273, 405},
        {"p_einreise", "J", 199, 418}, {"p_einreise", "N", 279, 418}, {"p_einreise_dat", nullptr, 420, 418},
    },
    {
        {"p_name", nullptr, 108, 505}, {"p_vname", nullptr, 94, 520}, {"p_geb_datum", nullptr, 439, 519},
        {"p_gebort", nullptr, 118, 536}, {"p_gebland", nullptr, 380, 535}, {"p_name_m", nullptr, 155, 551},
        {"p_vname_m", nullptr, 370, 551}, {"p_name_v", nullptr, 155, 567}, {"p_vname_v", nullptr, 367, 567},
        {"p_staat", nullptr, 111, 582}, {"p_visum", nullptr, 309, 597}, {"p_email", nullptr, 309, 613},
        {"p_vorstrafe", "J", 141, 612}, {"p_vorstrafe", "N", 199, 612}, {"p_sex", "W", 105, 623},
        {"p_sex", "M", 199, 623}, {"p_konfession", "R", 105, 634}, {"p_konfession", "K", 199, 634},
        {"p_konfession", "A", 279, 634}, {"p_zstand", "L", 105, 645}, {"p_zstand", "H", 199, 645},
        {"p_zstand", "S", 279, 645}, {"p_zstand", "W", 345, 645}, {"p_pass_id", "P", 53, 658},
        {"p_pass_id_dat", nullptr, 272, 658}, {"p_einreise", "J", 199, 672}, {"p_einreise", "N", 279, 672},
        {"p_einreise_dat", nullptr, 419, 672, "N"},
    },
    {
        {"p_name", nullptr, 108, 131}, {"p_vname", nullptr, 94, 146}, {"p_geb_datum", nullptr, 439, 145},
        {"p_gebort", nullptr, 118, 162}, {"p_gebland", nullptr, 380, 161}, {"p_name_m", nullptr, 155, 177},
        {"p_vname_m", nullptr, 370, 176}, {"p_name_v", nullptr, 155, 193}, {"p_vname_v", nullptr, 367, 192},
        {"p_staat", nullptr, 111, 208}, {"p_visum", nullptr, 309, 223}, {"p_email", nullptr, 309, 238},
        {"p_vorstrafe", "J", 140, 238}, {"p_vorstrafe", "N", 198, 238}, {"p_sex", "W", 105, 249},
        {"p_sex", "M", 198, 249}, {"p_konfession", "R", 105, 260}, {"p_konfession", "K", 198, 260},
        {"p_konfession", "A", 278, 260}, {"p_zstand", "L", 105, 271}, {"p_zstand", "H", 198, 271},
        {"p_zstand", "S", 278, 271}, {"p_zstand", "W", 345, 270}, {"p_pass_id", "P", 52, 284},
        {"p_pass_id_dat", nullptr, 274, 284}, {"p_einreise", "J", 198, 297}, {"p_einreise", "N", 278, 297},
        {"p_einreise_dat", nullptr, 418, 297, "N"},
    },
    {
        {"p_name", nullptr, 108, 333}, {"p_vname", nullptr, 94, 348}, {"p_geb_datum", nullptr, 439, 347},
        {"p_gebort", nullptr, 118, 363}, {"p_gebland", nullptr, 380, 362}, {"p_name_m", nullptr, 155, 379},
        {"p_vname_m", nullptr, 370, 378}, {"p_name_v", nullptr, 155, 395}, {"p_vname_v", nullptr, 367, 394},
        {"p_staat", nullptr, 111, 410}, {"p_visum", nullptr, 309, 425}, {"p_email", nullptr, 309, 440},
        {"p_vorstrafe", "J", 140, 439}, {"p_vorstrafe", "N", 198, 439}, {"p_sex", "W", 105, 451},
        {"p_sex", "M", 198, 451}, {"p_konfession", "R", 105, 462}, {"p_konfession", "K", 198, 462},
        {"p_konfession", "A", 278, 462}, {"p_zstand", "L", 105, 473}, {"p_zstand", "H", 198, 472},
        {"p_zstand", "S", 278, 472}, {"p_zstand", "W", 345, 472}, {"p_pass_id", "P", 52, 486},
        {"p_pass_id_dat", nullptr, 274, 485}, {"p_einreise", "J", 198, 499}, {"p_einreise", "N", 278, 499},
        {"p_einreise_dat", nullptr, 418, 499, "N"},
    },
    {
        {"p_name", nullptr, 108, 534}, {"p_vname", nullptr, 94, 550}, {"p_geb_datum", nullptr, 439, 549},
        {"p_gebort", nullptr, 118, 566}, {"p_gebland", nullptr, 380, 565}, {"p_name_m", nullptr, 155, 581},
        {"p_vname_m", nullptr, 370, 580}, {"p_name_v", nullptr, 155, 597}, {"p_vname_v", nullptr, 367, 596},
        {"p_staat", nullptr, 111, 612}, {"p_visum", nullptr, 309, 627}, {"p_email", nullptr, 309, 642},
        {"p_vorstrafe", "J", 140, 641}, {"p_vorstrafe", "N", 198, 641}, {"p_sex", "W", 105, 652},
        {"p_sex", "M", 198, 652}, {"p_konfession", "R", 105, 663}, {"p_konfession", "K", 198, 663},
        {"p_konfession", "A", 278, 663}, {"p_zstand", "L", 105, 674}, {"p_zstand", "H", 198, 674},
        {"p_zstand", "S", 278, 674}, {"p_zstand", "W", 345, 674}, {"p_pass_id", "P", 52, 687},
        {"p_pass_id_dat", nullptr, 271, 687}, {"p_einreise", "J", 198, 701}, {"p_einreise", "N", 278, 701},
        {"p_einreise_dat", nullptr, 418, 701, "N"},
    },
};

// I_A2_old: the applicant, then the blocks in drawing order, final positions
const QList<Place> kI_A2_oldHeader{
    {"a_name", nullptr, 104, 100}, {"a_vname", nullptr, 88, 116}, {"a_geb_datum", nullptr, 442, 115},
    {"a_adresse", nullptr, 89, 132}, {"a_plz_ort", nullptr, 95, 149}, {"a_zar_zemis", nullptr, 116, 165},
    {"a_email", nullptr, 78, 180},
};
// These have their own x and y, so a change to the current edition's labels must not be copied
// here without checking: 45, 109 here against 53, 125 there.
const QList<QPoint> kI_A2_oldLabels{{45, 109}, {45, 321}, {45, 532}};
// Holds the same items in the same order as the current A2 blocks, at other positions. The shift
// is not uniform: f_auf_adresse1 moves from 100, 323 to 155, 312, while p_name of the same block
// moves from 112, 243 to 102, 230. Each entry therefore has to be kept by itself.
const QList<QList<Place>> kI_A2_oldBlocks{
    {
        {"p_verhaeltnis", "E", 43, 214}, {"p_verhaeltnis", "V", 135, 214}, {"p_verhaeltnis", "P", 218, 214},
        {"p_verhaeltnis", "A", 298, 214}, {"p_verhaeltnis_anders", nullptr, 333, 213},
        {"p_name", nullptr, 102, 230}, {"p_vname", nullptr, 88, 247}, {"p_geb_datum", nullptr, 442, 246},
        {"p_gebort", nullptr, 114, 263}, {"p_gebland", nullptr, 382, 263}, {"p_name_m", nullptr, 148, 279},
        {"p_vname_m", nullptr, 372, 279}, {"p_name_v", nullptr, 148, 295}, {"p_vname_v", nullptr, 369, 295},
        {"f_auf_adresse1", nullptr, 155, 312}, {"f_auf_adresse2", nullptr, 47, 328},
        {"p_staat", nullptr, 100, 344}, {"p_visum", nullptr, 307, 360}, {"p_email", nullptr, 289, 376},
        {"p_sex", "W", 98, 376}, {"p_sex", "M", 194, 376}, {"p_konfession", "R", 98, 390},
        {"p_konfession", "K", 194, 390}, {"p_konfession", "A", 278, 390}, {"p_zstand", "L", 98, 403},
        {"p_zstand", "H", 194, 403}, {"p_zstand", "S", 279, 403}, {"p_zstand", "W", 347, 403},
        {"p_zstand", "T", 408, 403}, {"p_zstand", "K", 474, 403}, {"p_pass_id", "P", 43, 417},
        {"p_pass_id", "I", 98, 417}, {"p_pass_id_dat", nullptr, 277, 417}, {"p_einreise", "J", 194, 432},
        {"p_einreise", "N", 279, 432}, {"p_einreise_dat", nullptr, 424, 432},
    },
    {
        {"p_verhaeltnis", "K", 389, 515}, {"p_verhaeltnis", "VM", 440, 515}, {"p_verhaeltnis", "A", 514, 515},
        {"p_name", nullptr, 102, 531}, {"p_vname", nullptr, 88, 548}, {"p_geb_datum", nullptr, 442, 548},
        {"p_gebort", nullptr, 114, 564}, {"p_gebland", nullptr, 382, 564}, {"p_name_m", nullptr, 148, 580},
        {"p_vname_m", nullptr, 372, 580}, {"p_name_v", nullptr, 148, 597}, {"p_vname_v", nullptr, 369, 597},
        {"p_staat", nullptr, 100, 613}, {"p_visum", nullptr, 307, 629}, {"p_email", nullptr, 289, 645},
        {"p_sex", "W", 97, 645}, {"p_sex", "M", 194, 645}, {"p_konfession", "R", 97, 659},
        {"p_konfession", "K", 194, 659}, {"p_konfession", "A", 278, 659}, {"p_zstand", "L", 97, 672},
        {"p_zstand", "H", 194, 672}, {"p_zstand", "S", 278, 672}, {"p_zstand", "W", 346, 672},
        {"p_zstand", "T", 407, 672}, {"p_zstand", "K", 473, 672}, {"p_pass_id", "P", 41, 687},
        {"p_pass_id", "I", 97, 687}, {"p_pass_id_dat", nullptr, 269, 686}, {"p_einreise", "J", 194, 701},
        {"p_einreise", "N", 278, 701}, {"p_einreise_dat", nullptr, 424, 701},
    },
    {
        {"p_verhaeltnis", "K", 391, 107}, {"p_verhaeltnis", "VM", 442, 107}, {"p_verhaeltnis", "A", 516, 107},
        {"p_name", nullptr, 103, 123}, {"p_vname", nullptr, 89, 140}, {"p_geb_datum", nullptr, 443, 140},
        {"p_gebort", nullptr, 115, 156}, {"p_gebland", nullptr, 384, 156}, {"p_name_m", nullptr, 149, 172},
        {"p_vname_m", nullptr, 373, 172}, {"p_name_v", nullptr, 149, 189}, {"p_vname_v", nullptr, 370, 189},
        {"p_staat", nullptr, 101, 205}, {"p_visum", nullptr, 308, 221}, {"p_email", nullptr, 290, 237},
        {"p_sex", "W", 99, 237}, {"p_sex", "M", 196, 237}, {"p_konfession", "R", 99, 251},
        {"p_konfession", "K", 196, 251}, {"p_konfession", "A", 280, 251}, {"p_zstand", "L", 99, 264},
        {"p_zstand", "H", 196, 264}, {"p_zstand", "S", 280, 264}, {"p_zstand", "W", 348, 264},
        {"p_zstand", "T", 409, 264}, {"p_zstand", "K", 475, 264}, {"p_pass_id", "P", 43, 278},
        {"p_pass_id", "I", 99, 278}, {"p_pass_id_dat", nullptr, 274, 278}, {"p_einreise", "J", 196, 293},
        {"p_einreise", "N", 279, 293}, {"p_einreise_dat", nullptr, 426, 293},
    },
    {
        {"p_verhaeltnis", "K", 390, 319}, {"p_verhaeltnis", "VM", 441, 319}, {"p_verhaeltnis", "A", 515, 319},
        {"p_name", nullptr, 103, 335}, {"p_vname", nullptr, 89, 352}, {"p_geb_datum", nullptr, 443, 352},
        {"p_gebort", nullptr, 115, 368}, {"p_gebland", nullptr, 383, 368}, {"p_name_m", nullptr, 149, 384},
        {"p_vname_m", nullptr, 373, 384}, {"p_name_v", nullptr, 149, 401}, {"p_vname_v", nullptr, 370, 401},
        {"p_staat", nullptr, 101, 417}, {"p_visum", nullptr, 308, 433}, {"p_email", nullptr, 290, 450},
        {"p_sex", "W", 97, 448}, {"p_sex", "M", 194, 448}, {"p_konfession", "R", 97, 463},
        {"p_konfession", "K", 194, 463}, {"p_konfession", "A", 278, 463}, {"p_zstand", "L", 97, 476},
        {"p_zstand", "H", 194, 476}, {"p_zstand", "S", 278, 476}, {"p_zstand", "W", 347, 476},
        {"p_zstand", "T", 407, 476}, {"p_zstand", "K", 473, 476}, {"p_pass_id", "P", 41, 490},
        {"p_pass_id", "I", 97, 490}, {"p_pass_id_dat", nullptr, 274, 490}, {"p_einreise", "J", 194, 505},
        {"p_einreise", "N", 278, 505}, {"p_einreise_dat", nullptr, 424, 505},
    },
    {
        {"p_verhaeltnis", "K", 389, 532}, {"p_verhaeltnis", "VM", 440, 532}, {"p_verhaeltnis", "A", 514, 532},
        {"p_name", nullptr, 102, 548}, {"p_vname", nullptr, 88, 565}, {"p_geb_datum", nullptr, 442, 565},
        {"p_gebort", nullptr, 114, 581}, {"p_gebland", nullptr, 384, 581}, {"p_name_m", nullptr, 148, 597},
        {"p_vname_m", nullptr, 372, 597}, {"p_name_v", nullptr, 148, 614}, {"p_vname_v", nullptr, 369, 614},
        {"p_staat", nullptr, 100, 630}, {"p_visum", nullptr, 307, 646}, {"p_email", nullptr, 289, 662},
        {"p_sex", "W", 97, 662}, {"p_sex", "M", 194, 662}, {"p_konfession", "R", 97, 676},
        {"p_konfession", "K", 194, 676}, {"p_konfession", "A", 278, 676}, {"p_zstand", "L", 97, 689},
        {"p_zstand", "H", 194, 689}, {"p_zstand", "S", 278, 689}, {"p_zstand", "W", 346, 689},
        {"p_zstand", "T", 407, 689}, {"p_zstand", "K", 473, 689}, {"p_pass_id", "P", 41, 702},
        {"p_pass_id", "I", 97, 702}, {"p_pass_id_dat", nullptr, 272, 702}, {"p_einreise", "J", 194, 717},
        {"p_einreise", "N", 277, 717}, {"p_einreise_dat", nullptr, 424, 717},
    },
};

// I_B2_old: the applicant, then the blocks in drawing order, final positions
const QList<Place> kI_B2_oldHeader{
    {"a_name", nullptr, 102, 91}, {"a_vname", nullptr, 89, 108}, {"a_geb_datum", nullptr, 453, 105},
    {"a_adresse", nullptr, 89, 124}, {"a_plz_ort", nullptr, 96, 141}, {"a_zar_zemis", nullptr, 117, 157},
    {"a_email", nullptr, 352, 156},
};
// The last label at y 535 belongs to block 4, whose p_name is at y 551. The text drawn here begins
// with the form's labelPrefix and ends with a colon.
const QList<QPoint> kI_B2_oldLabels{{44, 105}, {44, 320}, {44, 535}};
// Unlike the current B2, every block here has the "T" and "K" boxes of p_zstand and the "I" box of
// p_pass_id, and the entry date has no onlyWith. The first block also holds the f_alle_kinder
// boxes. They lie at y 493, far below the rest of that block, yet stand between p_email and
// p_vorstrafe because the list follows drawing order, not height on the page.
const QList<QList<Place>> kI_B2_oldBlocks{
    {
        {"p_verhaeltnis", "E", 44, 191}, {"p_verhaeltnis", "V", 138, 190}, {"p_verhaeltnis", "P", 224, 189},
        {"p_verhaeltnis", "A", 305, 189}, {"p_verhaeltnis_anders", nullptr, 346, 188},
        {"p_name", nullptr, 102, 207}, {"p_vname", nullptr, 89, 224}, {"p_geb_datum", nullptr, 453, 221},
        {"p_gebort", nullptr, 118, 240}, {"p_gebland", nullptr, 394, 239}, {"p_name_m", nullptr, 158, 257},
        {"p_vname_m", nullptr, 383, 255}, {"p_name_v", nullptr, 158, 274}, {"p_vname_v", nullptr, 379, 272},
        {"f_auf_adresse1", nullptr, 158, 291}, {"f_auf_adresse2", nullptr, 48, 308},
        {"p_staat", nullptr, 102, 324}, {"p_visum", nullptr, 318, 339}, {"p_email", nullptr, 283, 355},
        {"f_alle_kinder", "J", 306, 493}, {"f_alle_kinder", "N", 339, 493}, {"p_vorstrafe", "J", 139, 356},
        {"p_vorstrafe", "N", 201, 355}, {"p_sex", "W", 101, 368}, {"p_sex", "M", 201, 368},
        {"p_konfession", "R", 101, 379}, {"p_konfession", "K", 201, 379}, {"p_konfession", "A", 286, 379},
        {"p_zstand", "L", 101, 391}, {"p_zstand", "H", 201, 391}, {"p_zstand", "S", 286, 390},
        {"p_zstand", "W", 358, 389}, {"p_zstand", "T", 419, 389}, {"p_zstand", "K", 486, 388},
        {"p_pass_id", "P", 44, 404}, {"p_pass_id", "I", 101, 404}, {"p_pass_id_dat", nullptr, 281, 403},
        {"p_einreise", "J", 200, 419}, {"p_einreise", "N", 286, 419}, {"p_einreise_dat", nullptr, 433, 418},
    },
    {
        {"p_name", nullptr, 100, 526}, {"p_vname", nullptr, 87, 543}, {"p_geb_datum", nullptr, 451, 540},
        {"p_gebort", nullptr, 116, 559}, {"p_gebland", nullptr, 392, 558}, {"p_name_m", nullptr, 156, 576},
        {"p_vname_m", nullptr, 381, 574}, {"p_name_v", nullptr, 156, 593}, {"p_vname_v", nullptr, 377, 591},
        {"p_staat", nullptr, 100, 610}, {"p_visum", nullptr, 316, 625}, {"p_email", nullptr, 281, 640},
        {"p_vorstrafe", "J", 140, 641}, {"p_vorstrafe", "N", 202, 640}, {"p_sex", "W", 102, 653},
        {"p_sex", "M", 202, 653}, {"p_konfession", "R", 102, 664}, {"p_konfession", "K", 202, 664},
        {"p_konfession", "A", 287, 664}, {"p_zstand", "L", 102, 676}, {"p_zstand", "H", 202, 676},
        {"p_zstand", "S", 287, 675}, {"p_zstand", "W", 359, 674}, {"p_zstand", "T", 420, 674},
        {"p_zstand", "K", 487, 673}, {"p_pass_id", "P", 46, 689}, {"p_pass_id", "I", 102, 689},
        {"p_pass_id_dat", nullptr, 282, 688}, {"p_einreise", "J", 202, 704}, {"p_einreise", "N", 287, 704},
        {"p_einreise_dat", nullptr, 434, 702},
    },
    {
        {"p_name", nullptr, 100, 119}, {"p_vname", nullptr, 87, 136}, {"p_geb_datum", nullptr, 451, 134},
        {"p_gebort", nullptr, 116, 152}, {"p_gebland", nullptr, 392, 151}, {"p_name_m", nullptr, 156, 169},
        {"p_vname_m", nullptr, 381, 167}, {"p_name_v", nullptr, 156, 186}, {"p_vname_v", nullptr, 377, 184},
        {"p_staat", nullptr, 100, 203}, {"p_visum", nullptr, 316, 218}, {"p_email", nullptr, 281, 234},
        {"p_vorstrafe", "J", 137, 235}, {"p_vorstrafe", "N", 199, 234}, {"p_sex", "W", 100, 247},
        {"p_sex", "M", 199, 247}, {"p_konfession", "R", 100, 258}, {"p_konfession", "K", 199, 258},
        {"p_konfession", "A", 285, 258}, {"p_zstand", "L", 100, 270}, {"p_zstand", "H", 199, 270},
        {"p_zstand", "S", 285, 269}, {"p_zstand", "W", 356, 268}, {"p_zstand", "T", 418, 268},
        {"p_zstand", "K", 485, 268}, {"p_pass_id", "P", 44, 283}, {"p_pass_id", "I", 100, 283},
        {"p_pass_id_dat", nullptr, 280, 282}, {"p_einreise", "J", 199, 298}, {"p_einreise", "N", 285, 298},
        {"p_einreise_dat", nullptr, 432, 296},
    },
    {
        {"p_name", nullptr, 100, 335}, {"p_vname", nullptr, 87, 352}, {"p_geb_datum", nullptr, 451, 350},
        {"p_gebort", nullptr, 116, 368}, {"p_gebland", nullptr, 392, 367}, {"p_name_m", nullptr, 156, 385},
        {"p_vname_m", nullptr, 381, 383}, {"p_name_v", nullptr, 156, 402}, {"p_vname_v", nullptr, 377, 400},
        {"p_staat", nullptr, 100, 419}, {"p_visum", nullptr, 316, 434}, {"p_email", nullptr, 282, 450},
        {"p_vorstrafe", "J", 138, 450}, {"p_vorstrafe", "N", 200, 450}, {"p_sex", "W", 100, 463},
        {"p_sex", "M", 200, 463}, {"p_konfession", "R", 100, 474}, {"p_konfession", "K", 200, 474},
        {"p_konfession", "A", 285, 474}, {"p_zstand", "L", 100, 486}, {"p_zstand", "H", 200, 486},
        {"p_zstand", "S", 285, 485}, {"p_zstand", "W", 356, 484}, {"p_zstand", "T", 418, 484},
        {"p_zstand", "K", 485, 483}, {"p_pass_id", "P", 44, 499}, {"p_pass_id", "I", 100, 499},
        {"p_pass_id_dat", nullptr, 280, 498}, {"p_einreise", "J", 200, 514}, {"p_einreise", "N", 285, 514},
        {"p_einreise_dat", nullptr, 432, 512},
    },
    {
        {"p_name", nullptr, 100, 551}, {"p_vname", nullptr, 87, 568}, {"p_geb_datum", nullptr, 451, 566},
        {"p_gebort", nullptr, 116, 584}, {"p_gebland", nullptr, 392, 583}, {"p_name_m", nullptr, 156, 601},
        {"p_vname_m", nullptr, 381, 599}, {"p_name_v", nullptr, 156, 618}, {"p_vname_v", nullptr, 377, 616},
        {"p_staat", nullptr, 100, 635}, {"p_visum", nullptr, 316, 650}, {"p_email", nullptr, 281, 665},
        {"p_vorstrafe", "J", 138, 666}, {"p_vorstrafe", "N", 200, 665}, {"p_sex", "W", 100, 678},
        {"p_sex", "M", 200, 678}, {"p_konfession", "R", 100, 689}, {"p_konfession", "K", 200, 689},
        {"p_konfession", "A", 285, 689}, {"p_zstand", "L", 100, 701}, {"p_zstand", "H", 200, 701},
        {"p_zstand", "S", 285, 700}, {"p_zstand", "W", 357, 699}, {"p_zstand", "T", 418, 699},
        {"p_zstand", "K", 485, 698}, {"p_pass_id", "P", 44, 714}, {"p_pass_id", "I", 100, 714},
        {"p_pass_id_dat", nullptr, 280, 713}, {"p_einreise", "J", 200, 729}, {"p_einreise", "N", 285, 729},
        {"p_einreise_dat", nullptr, 432, 727},
    },
};

// Everything the tests need to know about one form, so each test body is written once and runs
// over kForms by index. Adding a form means adding a row there and a case in printThroughApp.
struct FamilyForm {
    // Selects the App method in printThroughApp. pagesFollowTheMembers also checks it to find the
    // one form that has f_alle_kinder boxes.
    PrintForm form;
    // Becomes the data row name or the start of it, so it should differ between forms to keep
    // failures and single-row runs unambiguous.
    const char *name;
    // Expected behind page 1. Both editions of a form name the same picture here, which is what
    // editionsShareTheirPictures builds on.
    FormPicture firstPicture;
    // Expected behind pages 2 and 3 alike. A family of up to two members does not need it, as
    // missingPictureStopsThePrint checks.
    FormPicture continuationPicture;
    // Top left corner of the picture on the page, the same for first and continuation pages.
    QPointF placement;
    // Divides the picture's pixel size to give its drawn size: a picture 2050 pixels wide at scale
    // 4.1 would be drawn 500 wide.
    double scale;
    // Points at a table with static lifetime in this file, as labels and blocks do, so rows can be
    // copied without copying the tables and nobody has to free them.
    const QList<Place> *header;
    // Ends in a blank because the number is appended directly: "Person " and 2 give "Person 2:".
    // withoutLabels recognises labels by this prefix, so test values must not begin with it.
    QString labelPrefix;
    // Must have one position per continuation block. labelsOf walks the whole list and numbers the
    // labels by index.
    const QList<QPoint> *labels;
    const QList<QList<Place>> *blocks; // first page's two, then the continuation page's three
};

// The row order is part of the contract: codesOutsideTheBlock_data refers to the forms by the
// fixed indexes 0 to 3, so a new form belongs at the end. The two editions of a form share
// pictures and placement but swap scales, 4.1 and 4.2 for A2 against 4.2 and 4.1 for B2.
const QList<FamilyForm> kForms{
    {PrintForm::I_A2, "A2 Italian", FormPicture::A2_1_I, FormPicture::A2_X_I, {0, 2}, 4.1, &kI_A2Header,
     QStringLiteral("Person "), &kI_A2Labels, &kI_A2Blocks},
    {PrintForm::I_B2, "B2 Italian", FormPicture::B2_1_I, FormPicture::B2_X_I, {0, 3}, 4.2, &kI_B2Header,
     QStringLiteral("Kind "), &kI_B2Labels, &kI_B2Blocks},
    {PrintForm::I_A2_old, "A2 Italian previous", FormPicture::A2_1_I, FormPicture::A2_X_I, {0, 2}, 4.2,
     &kI_A2_oldHeader, QStringLiteral("Persona "), &kI_A2_oldLabels, &kI_A2_oldBlocks},
    {PrintForm::I_B2_old, "B2 Italian previous", FormPicture::B2_1_I, FormPicture::B2_X_I, {0, 3}, 4.1,
     &kI_B2_oldHeader, QStringLiteral("Figlio/figlia "), &kI_B2_oldLabels, &kI_B2_oldBlocks},
};

// Columns stored in a_gesuch. The three beginning with f_ are drawn within the first member's
// block, not in the header, so they appear in block tables although they don't belong to a member.
// Any column missing from this list is treated as a member column by isApplicationColumn.
const QStringList kApplicationColumns{
    "a_name", "a_vname", "a_geb_datum", "a_adresse", "a_plz_ort", "a_zar_zemis", "a_email",
    "f_auf_adresse1", "f_auf_adresse2", "f_alle_kinder",
};

// Columns stored in a_personen for each member. everyValueInItsBlock fills all of them, including
// those that hold codes, so a member column added to a block table has to be added here as well or
// its expected text is never stored.
const QStringList kMemberColumns{
    "p_name", "p_vname", "p_geb_datum", "p_gebort", "p_gebland", "p_konfession", "p_sex", "p_zstand",
    "p_vorstrafe", "p_name_m", "p_vname_m", "p_name_v", "p_vname_v", "p_staat", "p_visum", "p_pass_id",
    "p_einreise", "p_einreise_dat", "p_verhaeltnis", "p_verhaeltnis_anders", "p_pass_id_dat", "p_email",
};

// Decides which table a test value is stored in and which text is expected for it. The comparison
// is exact, including letter case.
bool isApplicationColumn(const char *column)
{
    return kApplicationColumns.contains(QLatin1String(column));
}

// The page of the block (0 to 4) whose member has this counter.
int pageOf(int block, int counter)
{
    // The counter matters for continuation blocks only, since pages 2 and 3 use the same three
    // blocks. Block 3 is on page 2 for member 4 and on page 3 for member 7.
    return block < 2 ? 1 : (counter <= 5 ? 2 : 3);
}

// The block (0 to 4) of a member counter from 1 to 8.
int blockOf(int counter)
{
    // Members 1 and 2 take blocks 0 and 1. From 3 on the three continuation blocks repeat: 3, 4, 5
    // give 2, 3, 4, and 6, 7, 8 give 2, 3, 4 again. For example counter 7 gives 2 + 4 % 3 = 3.
    return counter <= 2 ? counter - 1 : 2 + (counter - 3) % 3;
}

// Enters through the App methods instead of calling the printer directly, so the route from App to
// the form printer registered in initTestCase is tested too. QFAIL leaves this function only; the
// calling test carries on with the failure recorded.
void printThroughApp(PrintForm form, const QString &gesId)
{
    App *app = AppInstance();
    switch (form) {
    case PrintForm::I_A2: app->fctPrint_I_A2(gesId); break;
    case PrintForm::I_B2: app->fctPrint_I_B2(gesId); break;
    case PrintForm::I_A2_old: app->fctPrint_I_A2_old(gesId); break;
    case PrintForm::I_B2_old: app->fctPrint_I_B2_old(gesId); break;
    default: QFAIL("not an Italian family form");
    }
}

// Builds an SQL text literal, doubling each single quote inside it so that a value such as
// d'Italia becomes 'd''Italia' and does not end the literal early.
QString quoted(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Turns the draw calls into one line such as "X@(53,227)p1", in drawing order. Comparing these
// strings checks text, position, page, order and count at once, and a failed QCOMPARE shows both
// sides in readable form.
QString describe(const QList<DrawCall> &texts)
{
    QStringList parts;
    for (const DrawCall &call : texts)
        parts << QStringLiteral("%1@(%2,%3)p%4").arg(call.text).arg(call.x).arg(call.y).arg(call.page);
    return parts.join(QLatin1Char(' '));
}

// Builds an expected call in the shape the recording uses. The initialiser is positional, kind,
// page, text, x, y, so it depends on the member order of DrawCall; the page comes second there but
// last in this function's parameters.
DrawCall textAt(const QString &text, int x, int y, int page)
{
    return DrawCall{DrawCall::Text, page, text, double(x), double(y)};
}

// The labels of the continuation page that the member of this counter starts.
QList<DrawCall> labelsOf(const FamilyForm &form, int counter, int page)
{
    // All labels of the page are expected even when fewer members follow, so a family of three
    // still gets three labels on page 2.
    QList<DrawCall> calls;
    for (int i = 0; i < form.labels->size(); ++i) {
        // The number is one less than the member counter, since the first member is not counted:
        // the page starting with member 3 is labelled 2, 3, 4 and the page starting with member 6
        // is labelled 5, 6, 7. It follows the position in the print, not the stored person number.
        calls << textAt(form.labelPrefix + QString::number(counter - 1 + i) + QLatin1Char(':'), form.labels->at(i).x(),
                        form.labels->at(i).y(), page);
    }
    return calls;
}

// Lets the tests of marks and dates state only the items they are about. Labels appear on each
// continuation page whatever the members hold and are checked in everyValueInItsBlock and
// pagesFollowTheMembers.
QList<DrawCall> withoutLabels(const FamilyForm &form, const QList<DrawCall> &texts)
{
    // The remaining calls keep their order, which the comparison through describe depends on.
    QList<DrawCall> kept;
    for (const DrawCall &call : texts) {
        if (!call.text.startsWith(form.labelPrefix))
            kept << call;
    }
    return kept;
}

} // namespace

// Each test stores a family, prints it through App onto a recording, and compares the recording
// with what the tables above predict. The database, the picture folder and the recorded messages
// are shared by all tests. A test that removes a picture or points App at another database
// therefore has to restore it before it ends, while stored families may stay because each has its
// own id.
class ItalianFamilyPrintTest : public QObject {
    Q_OBJECT

private:
    // Stays open for the whole run and collects the families of all tests.
    // nothingToPrintStopsBeforeTheDialog switches App to another database and back to this one.
    testing::TempDatabase mDb;
    // Holds the generated test pictures and is set as the forms folder, so removing a file here
    // simulates a missing form without touching real ones.
    QTemporaryDir mForms;
    // Collects the messages shown during a print, so tests can count them and look at their text.
    // Cleared before each data row, and again within a test that prints more than once and expects
    // a different outcome.
    testing::RecordingMessages mMessages;
    // Last id given out; storeFamily increments it first, so the first family is 2001. Counting up
    // from there also keeps clear of 424242, the id used as one that does not exist.
    int mNextId = 2000;

    // Writes one row with the given columns; those not mentioned are left out of the statement.
    // Table and column names go in unquoted and must be plain identifiers. Returns false when the
    // statement fails.
    bool insert(const QString &table, const QMap<QString, QString> &values)
    {
        // Iterating a QMap visits values in key order, the same order keys() returns, so the two
        // lists of the statement match up.
        QStringList texts;
        for (const QString &value : values)
            texts << quoted(value);
        // The three texts are passed in a single arg call, which replaces all markers in one pass.
        // With chained calls a stored value containing "%3" would be taken for a marker itself.
        return mDb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, values.keys().join(QLatin1Char(',')), texts.join(QLatin1Char(','))));
    }

    // Stores an application and its members, each member with the given
    // person number (1, 2, ... when none are given); returns its id.
    QString storeFamily(QMap<QString, QString> application, const QList<QMap<QString, QString>> &members,
                        const QList<int> &personNumbers = {})
    {
        // A fresh id for each call keeps families apart in the shared database, so no rows have to
        // be deleted between tests.
        const QString id = QString::number(++mNextId);
        // The map is taken by value because the key columns are added to it here; the caller's map
        // stays as it was.
        application.insert(QStringLiteral("ges_id"), id);
        // The same for all four forms, B2 included: the tests choose the form by the App method
        // they call, not by this column.
        application.insert(QStringLiteral("a_art"), QStringLiteral("A2"));
        if (!insert(QStringLiteral("a_gesuch"), application))
            return {};
        // Stored from the last to the first: the print orders them itself.
        for (int i = int(members.size()) - 1; i >= 0; --i) {
            // A copy again, so that the keys can be added. An empty map is a valid member: it
            // becomes a row with nothing but its keys, which is how tests ask for a number of
            // members without any content.
            QMap<QString, QString> member = members[i];
            member.insert(QStringLiteral("ges_id"), id);
            // Unique as long as a family has fewer than 101 members: the third member of family
            // 2001 gets 200102, and family 2002 starts at 200200.
            member.insert(QStringLiteral("prs_id"), QString::number(mNextId * 100 + i));
            // When person numbers are given there must be one for each member, as the list is read
            // by the member's index.
            member.insert(QStringLiteral("prs_nr"), QString::number(personNumbers.isEmpty() ? i + 1 : personNumbers[i]));
            if (!insert(QStringLiteral("a_personen"), member))
                return {};
        }
        // A failed insert returns an empty id instead, so the print that follows finds no
        // application and the test fails on its comparison.
        return id;
    }

    // Prints with a dialog that answers by recording into the log. The dialog has to be set up
    // before the print starts and is declared after the log, so that it goes away first and the
    // log outlives it.
    DrawLog printRecorded(PrintForm form, const QString &gesId)
    {
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        printThroughApp(form, gesId);
        return log;
    }

    // Creates all four pictures, which is enough for the four forms because the editions share
    // them. Also called at the end of tests that removed a file. A failing QVERIFY returns from
    // this helper only, not from the test that called it.
    void writePictures()
    {
        for (FormPicture id : {FormPicture::A2_1_I, FormPicture::A2_X_I, FormPicture::B2_1_I, FormPicture::B2_X_I})
            QVERIFY(testing::writeTestPicture(mForms.path(), id));
    }

    // Takes the file name from the same table of pictures that the missing-picture message is
    // checked against, so the tests don't repeat the names.
    QString pictureFile(FormPicture id) const
    {
        return mForms.filePath(QString::fromLatin1(printing::formPictureInfo(id).fileName));
    }

    // Shared data function for the tests that need nothing but the form. The index is passed
    // instead of the form itself, as an int needs no registration as a metatype.
    static void addFormRows()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }

private slots:
    void initTestCase()
    {
        // Both are checked first, because without a database or a folder everything after would
        // fail for unrelated reasons.
        QVERIFY(mDb.isValid());
        QVERIFY(mForms.isValid());
        testing::startWith(*AppInstance(), mDb.path());
        QVERIFY(AppInstance()->mDB);
        // App has to be started before the printer is registered on it, and without the
        // registration its print methods would not reach the code tested here.
        printing::registerFormPrinter(*AppInstance());
        writePictures();
        // The files are written before the folder is set, and the picture store is emptied after
        // it, so that the first print loads from this folder.
        printing::setFormsFolderOverride(mForms.path());
        printing::forgetFormPictures();
    }

    void cleanupTestCase()
    {
        // Undoes initTestCase: drops the folder override and the loaded pictures, then takes the
        // printer off the App instance.
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        AppInstance()->setFormPrinter(nullptr);
    }

    // QtTest calls this before every data row, so checks such as exactly one message count only
    // what that row caused.
    void init() { mMessages.shown.clear(); }

    // Nine members, every column holding its own name and the member's
    // counter: the applicant, then each member in its block at its place,
    // the labels of each continuation page; the ninth is not printed. The
    // person numbers have a gap and the rows were stored in reverse.
    void everyValueInItsBlock_data() { addFormRows(); }
    void everyValueInItsBlock()
    {
        QFETCH(int, formIndex);
        const FamilyForm &form = kForms[formIndex];
        // Every application column holds its own name, for example a_name holds "a_name". The code
        // columns do as well, and since no box has such a code, no "X" is expected anywhere.
        QMap<QString, QString> application;
        for (const QString &column : kApplicationColumns)
            application.insert(column, column);
        QList<QMap<QString, QString>> members;
        for (int counter = 1; counter <= 9; ++counter) {
            QMap<QString, QString> member;
            // Gives texts such as "p_name/3", so a mismatch shows both which column and which
            // member ended up in the wrong place.
            for (const QString &column : kMemberColumns)
                member.insert(column, column + QLatin1Char('/') + QString::number(counter));
            members << member;
        }
        // The list of counters 1 to 9 maps to numbers with gaps at 3 and 10, so printing by stored
        // number instead of by position would put member 3, number 4, in the wrong block. The last
        // number has two digits: ordering as text would put 11 right after 1 and bring the ninth
        // member into the second block.
        const QString id = storeFamily(application, members, {1, 2, 4, 5, 6, 7, 8, 9, 11});
        // A member of another application whose id begins with this one's.
        QVERIFY(insert(QStringLiteral("a_personen"), {{"ges_id", id + "0"}, {"prs_nr", "1"}, {"p_name", "other"}}));
        const DrawLog log = printRecorded(form.form, id);

        // Built in drawing order: the header, then the members by counter, with the labels of a
        // continuation page ahead of its first member.
        QList<DrawCall> expected;
        for (const Place &place : *form.header)
            expected << textAt(QString::fromLatin1(place.column), place.x, place.y, 1);
        // Stops at eight: two members on the first page and three on each of two continuation
        // pages. The ninth is stored but must not appear, and any text of it would make the
        // comparison fail.
        for (int counter = 1; counter <= 8; ++counter) {
            const int block = blockOf(counter);
            const int page = pageOf(block, counter);
            // Block 2 is the top of a continuation page, reached by members 3 and 6, so the labels
            // are expected twice.
            if (block == 2)
                expected << labelsOf(form, counter, page);
            for (const Place &place : form.blocks->at(block)) {
                // Marks are left out because the stored names match no code. A date bound to an
                // answer is left out for the same reason: p_einreise holds "p_einreise/2", which
                // is not "N".
                if (place.code || place.onlyWith)
                    continue;
                // The address columns in the first block come from the application, so their text
                // has no member suffix.
                const QString text = isApplicationColumn(place.column)
                                         ? QString::fromLatin1(place.column)
                                         : QStringLiteral("%1/%2").arg(QLatin1String(place.column)).arg(counter);
                expected << textAt(text, place.x, place.y, page);
            }
        }
        QCOMPARE(describe(log.texts()), describe(expected));
        QVERIFY(mMessages.shown.isEmpty());

        // Each page over its picture, drawn before any text of the page, at
        // the placement and at its pixel size over the scale.
        QCOMPARE(log.pages(), 3);
        const QList<DrawCall> pictures = log.pictures();
        QCOMPARE(pictures.size(), 3);
        for (int page = 1; page <= 3; ++page) {
            const DrawCall &picture = pictures[page - 1];
            // Page 1 uses the first picture, pages 2 and 3 both use the continuation picture.
            const QSize pixels = printing::pageSizeInPixels(page == 1 ? form.firstPicture : form.continuationPicture);
            QCOMPARE(picture.page, page);
            QCOMPARE(picture.pictureSize, pixels);
            QCOMPARE(picture.rect.topLeft(), form.placement);
            // QCOMPARE allows a small tolerance for floating point numbers, so the quotient need
            // not match to the last bit.
            QCOMPARE(picture.rect.width(), pixels.width() / form.scale);
            QCOMPARE(picture.rect.height(), pixels.height() / form.scale);
        }
        // The print has to end with the finishing call, after everything on all three pages has
        // been drawn.
        QCOMPARE(log.calls.last().kind, DrawCall::Finish);
    }

    // Each code of each group, in each block: its mark alone, on the page of
    // the block; a continuation block shows it on both continuation pages.
    // A code of the application row is the first member's only.
    void everyMarkInItsBlock_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("box");
        // One row for each code entry in the tables, so a new box is tested as soon as it is
        // listed. Plain values are skipped; everyValueInItsBlock covers them.
        for (int i = 0; i < kForms.size(); ++i) {
            for (int block = 0; block < 5; ++block) {
                for (const Place &place : kForms[i].blocks->at(block)) {
                    if (place.code) {
                        // Row names count blocks from 1, as in "A2 Italian block 1
                        // p_verhaeltnis=E", while the fetched block stays an index from 0.
                        QTest::addRow("%s block %d %s=%s", kForms[i].name, block + 1, place.column, place.code)
                            << i << block << QString::fromLatin1(place.column) << QString::fromLatin1(place.code)
                            << QPoint(place.x, place.y);
                    }
                }
            }
        }
    }
    void everyMarkInItsBlock()
    {
        QFETCH(int, formIndex);
        QFETCH(int, block);
        QFETCH(QString, column);
        QFETCH(QString, code);
        QFETCH(QPoint, box);
        const FamilyForm &form = kForms[formIndex];
        const bool ofApplication = isApplicationColumn(qPrintable(column));
        // The members that land in this block: block 1 gives member 2 alone, block 2 gives members
        // 3 and 6, block 4 gives members 5 and 8. This is blockOf read backwards.
        const QList<int> counters = block < 2 ? QList<int>{block + 1} : QList<int>{block + 1, block + 4};
        QMap<QString, QString> application;
        // Always eight members, mostly empty, so all three pages are printed and a mark leaking
        // into another member's block would be noticed.
        QList<QMap<QString, QString>> members(8);
        // An application code is stored once but could wrongly be marked for each member. Since
        // such a code is listed in block 0, the counters hold just member 1 and a single mark is
        // expected.
        if (ofApplication)
            application.insert(column, code);
        else {
            for (int counter : counters)
                members[counter - 1].insert(column, code);
        }
        const DrawLog log = printRecorded(form.form, storeFamily(application, members));

        QList<DrawCall> expected;
        // The box is the same on both continuation pages; only the page number differs, 2 for the
        // first counter and 3 for the second.
        for (int counter : counters)
            expected << textAt(QStringLiteral("X"), box.x(), box.y(), pageOf(block, counter));
        QCOMPARE(describe(withoutLabels(form, log.texts())), describe(expected));
    }

    // The entry date beside each answer: where the form draws it with one
    // answer only, the other answers and an empty one leave it out.
    void entryDateBesideItsAnswer_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("answer");
        // Four forms, five blocks and three answers give 60 rows. The quotes in the row name keep
        // the empty answer visible.
        for (int i = 0; i < kForms.size(); ++i) {
            for (int block = 0; block < 5; ++block) {
                for (const char *answer : {"J", "N", ""})
                    QTest::addRow("%s block %d '%s'", kForms[i].name, block + 1, answer) << i << block << QString::fromLatin1(answer);
            }
        }
    }
    void entryDateBesideItsAnswer()
    {
        QFETCH(int, formIndex);
        QFETCH(int, block);
        QFETCH(QString, answer);
        const FamilyForm &form = kForms[formIndex];
        // Just enough members to reach the block: the last one, with index block, is member block
        // + 1 and falls into exactly that block. For block 3 that means four members, the first
        // three empty.
        QList<QMap<QString, QString>> members(block + 1);
        members[block] = {{"p_einreise", answer}, {"p_einreise_dat", "01.02.2020"}};
        const DrawLog log = printRecorded(form.form, storeFamily({}, members));

        const int page = pageOf(block, block + 1);
        QList<DrawCall> expected;
        // Expectations come from the block's table in its own order, so the mark is expected
        // before the date, as the boxes are listed ahead of it.
        for (const Place &place : form.blocks->at(block)) {
            if (QLatin1String(place.column) == QLatin1String("p_einreise") && answer == QLatin1String(place.code))
                expected << textAt(QStringLiteral("X"), place.x, place.y, page);
            // In the second B2 block, "N" gives a mark and the date, "J" a mark alone, and an
            // empty answer nothing. In a block without onlyWith the date is expected in all three
            // cases, even with no box marked.
            if (QLatin1String(place.column) == QLatin1String("p_einreise_dat")
                && (!place.onlyWith || answer == QLatin1String(place.onlyWith)))
                expected << textAt(QStringLiteral("01.02.2020"), place.x, place.y, page);
        }
        QCOMPARE(describe(withoutLabels(form, log.texts())), describe(expected));
    }

    // Codes in other letter case mark their box; blanks around a code, a
    // code the block has no box for, or one of another group mark nothing.
    void codesOutsideTheBlock_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<QPoint>>("marks");
        // Positions in kForms; they have to be adjusted if its rows are ever reordered.
        const int iA2 = 0, iB2 = 1, iA2old = 2, iB2old = 3;
        // Box positions are written out here instead of looked up, so these rows also hold if the
        // lookup by code is changed: "e" has to mark the box listed for "E" at 53, 227.
        QTest::newRow("A2: lower case spouse") << iA2 << 0 << "p_verhaeltnis" << "e" << QList<QPoint>{{53, 227}};
        QTest::newRow("A2: lower case parent") << iA2 << 3 << "p_verhaeltnis" << "vm" << QList<QPoint>{{444, 330}};
        // A leading blank makes it a different code: letter case is ignored, but the stored text
        // is not trimmed.
        QTest::newRow("A2: spouse with a blank") << iA2 << 0 << "p_verhaeltnis" << " E" << QList<QPoint>{};
        // The sets differ by block: the first A2 block has E, V, P and A, the later ones K, VM and
        // A. "K" here and "E" in the next row are each valid in the other kind of block.
        QTest::newRow("A2: child in the first block") << iA2 << 0 << "p_verhaeltnis" << "K" << QList<QPoint>{};
        QTest::newRow("A2: spouse in the second block") << iA2 << 1 << "p_verhaeltnis" << "E" << QList<QPoint>{};
        QTest::newRow("B2: lower case widowed") << iB2 << 1 << "p_zstand" << "w" << QList<QPoint>{{345, 645}};
        // "T" has a box in the first B2 block, at 403, 391, but none in the later ones, so a
        // lookup shared by all blocks would mark something here.
        QTest::newRow("B2: living apart in the second block") << iB2 << 1 << "p_zstand" << "T" << QList<QPoint>{};
        QTest::newRow("B2: identity card") << iB2 << 0 << "p_pass_id" << "I" << QList<QPoint>{};
        QTest::newRow("B2: child on a continuation page") << iB2 << 2 << "p_verhaeltnis" << "K" << QList<QPoint>{};
        QTest::newRow("A2 previous: spouse on a continuation page") << iA2old << 4 << "p_verhaeltnis" << "E" << QList<QPoint>{};
        QTest::newRow("A2 previous: lower case living apart") << iA2old << 2 << "p_zstand" << "t" << QList<QPoint>{{409, 264}};
        QTest::newRow("B2 previous: lower case all children") << iB2old << 0 << "f_alle_kinder" << "j" << QList<QPoint>{{306, 493}};
        QTest::newRow("B2 previous: no answer on all children") << iB2old << 0 << "f_alle_kinder" << "X" << QList<QPoint>{};
        // "L" is a code of p_zstand and has a box in this very block. Stored in p_sex it must not
        // mark that box, so codes are matched per column.
        QTest::newRow("B2 previous: single as sex") << iB2old << 3 << "p_sex" << "L" << QList<QPoint>{};
    }
    void codesOutsideTheBlock()
    {
        QFETCH(int, formIndex);
        QFETCH(int, block);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QList<QPoint>, marks);
        const FamilyForm &form = kForms[formIndex];
        QMap<QString, QString> application;
        // As in entryDateBesideItsAnswer, the last member is the one whose block is tested.
        QList<QMap<QString, QString>> members(block + 1);
        if (isApplicationColumn(qPrintable(column)))
            application.insert(column, stored);
        else
            members[block].insert(column, stored);
        const DrawLog log = printRecorded(form.form, storeFamily(application, members));

        QList<DrawCall> expected;
        // Rows without marks leave the expected list empty, and the comparison then demands that
        // nothing but labels was drawn.
        for (const QPoint &mark : marks)
            expected << textAt(QStringLiteral("X"), mark.x(), mark.y(), pageOf(block, block + 1));
        QCOMPARE(describe(withoutLabels(form, log.texts())), describe(expected));
    }

    // Pages, pictures and labels for each number of members; the family's
    // address and the all-children answer only come with a first member.
    void pagesFollowTheMembers_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("pages");
        // Pairs of members and pages around each limit: two members still fit on one page, the
        // third opens page 2, the sixth page 3. Eight fill page 3, and ten still give three pages
        // because members after the eighth are not printed. No members at all still give one page.
        const QList<QPair<int, int>> counts{{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {8, 3}, {10, 3}};
        for (int i = 0; i < kForms.size(); ++i) {
            for (const auto &[members, pages] : counts)
                QTest::addRow("%s %d members", kForms[i].name, members) << i << members << pages;
        }
    }
    void pagesFollowTheMembers()
    {
        QFETCH(int, formIndex);
        QFETCH(int, members);
        QFETCH(int, pages);
        const FamilyForm &form = kForms[formIndex];
        // Stored for every form and count, although only one form has boxes for f_alle_kinder, to
        // show that the others ignore it.
        const QMap<QString, QString> application{
            {"f_auf_adresse1", "Via Roma 1"}, {"f_auf_adresse2", "6900 Lugano"}, {"f_alle_kinder", "J"}};
        // The members are empty rows, so whatever is drawn apart from labels comes from the
        // application.
        const DrawLog log = printRecorded(form.form, storeFamily(application, QList<QMap<QString, QString>>(members)));

        QCOMPARE(log.pages(), pages);
        QCOMPARE(log.pictures().size(), pages);

        QList<DrawCall> labels;
        for (const DrawCall &call : log.texts()) {
            if (call.text.startsWith(form.labelPrefix))
                labels << call;
        }
        QList<DrawCall> expectedLabels;
        // Page 2 starts with member 3 and page 3 with member 6. With one page the loop does not
        // run and no label may be drawn.
        for (int page = 2; page <= pages; ++page)
            expectedLabels << labelsOf(form, page == 2 ? 3 : 6, page);
        QCOMPARE(describe(labels), describe(expectedLabels));

        const QList<DrawCall> others = withoutLabels(form, log.texts());
        QStringList texts;
        for (const DrawCall &call : others)
            texts << call.text;
        // Without a first member the page is bare: the address is not drawn although it is stored,
        // and the empty header columns produce no text calls either.
        if (members == 0)
            QVERIFY(texts.isEmpty());
        else {
            QVERIFY(texts.contains(QStringLiteral("Via Roma 1")));
            QVERIFY(texts.contains(QStringLiteral("6900 Lugano")));
            // "J" marks one box on the previous B2 and none elsewhere. Counting also shows that
            // the mark is not repeated for further members.
            QCOMPARE(texts.count(QStringLiteral("X")), form.form == PrintForm::I_B2_old ? 1 : 0);
        }
        QVERIFY(mMessages.shown.isEmpty());
    }

    // The Italian prints take their pictures from the same store: once
    // loaded, a picture serves the current and the previous edition alike.
    void editionsShareTheirPictures()
    {
        // Three members are the smallest family that uses the continuation picture as well as the
        // first one.
        const QString id = storeFamily({}, QList<QMap<QString, QString>>(3));
        // These two prints load all four pictures between them, the A2 pair through the current
        // edition and the B2 pair through the previous one.
        printRecorded(PrintForm::I_A2, id);
        printRecorded(PrintForm::I_B2_old, id);
        // Removing one first page and one continuation page proves that the next prints, each by
        // the other edition, use what is already loaded: reading the files again would fail.
        QVERIFY(QFile::remove(pictureFile(FormPicture::A2_1_I)));
        QVERIFY(QFile::remove(pictureFile(FormPicture::B2_X_I)));
        QCOMPARE(printRecorded(PrintForm::I_A2_old, id).pages(), 2);
        QCOMPARE(printRecorded(PrintForm::I_B2, id).pages(), 2);
        QVERIFY(mMessages.shown.isEmpty());
        // Puts the files back for the tests that follow, as the folder is shared.
        writePictures();
    }

    // A missing page picture stops the whole print before anything goes to
    // the printer, with the file named; once the file is there the print
    // works without a restart. Two members need no continuation picture.
    void missingPictureStopsThePrint_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<bool>("continuation");
        for (int i = 0; i < kForms.size(); ++i) {
            QTest::addRow("%s first page", kForms[i].name) << i << false;
            QTest::addRow("%s continuation page", kForms[i].name) << i << true;
        }
    }
    void missingPictureStopsThePrint()
    {
        QFETCH(int, formIndex);
        QFETCH(bool, continuation);
        const FamilyForm &form = kForms[formIndex];
        const FormPicture missing = continuation ? form.continuationPicture : form.firstPicture;
        // Needed before the file is removed: a picture still loaded from an earlier test would
        // hide that its file is gone.
        printing::forgetFormPictures();
        // QFile::remove returns false for a file that is not there, so this also confirms that the
        // name was right and the picture existed.
        QVERIFY(QFile::remove(pictureFile(missing)));

        // Three members, so that both pictures are needed and either one missing has to stop the
        // print. In the continuation case the first page's picture is available, yet page 1 must
        // not be printed alone.
        const QString three = storeFamily({{"a_name", "Rossi"}}, QList<QMap<QString, QString>>(3));
        DrawLog log = printRecorded(form.form, three);
        QVERIFY(!log.has(DrawCall::Text));
        QVERIFY(!log.has(DrawCall::Finish));
        // One message, not one per page, and it has to name the file so the user knows which one
        // to supply.
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QString::fromLatin1(printing::formPictureInfo(missing).fileName)));

        // With the continuation file still missing, a family of two must print normally: only
        // pictures that are really needed may be demanded.
        if (continuation) {
            mMessages.shown.clear();
            const DrawLog two = printRecorded(form.form, storeFamily({{"a_name", "Rossi"}}, QList<QMap<QString, QString>>(2)));
            QCOMPARE(two.pages(), 1);
            QVERIFY(mMessages.shown.isEmpty());
        }

        // The store is deliberately not emptied after this. The next print has to find the file by
        // itself, which shows that the failed load was not remembered.
        writePictures();
        mMessages.shown.clear();
        // The same family as in the failed attempt, now expected on two pages with no message.
        log = printRecorded(form.form, three);
        QCOMPARE(log.pages(), 2);
        QCOMPARE(log.calls.last().kind, DrawCall::Finish);
        QVERIFY(mMessages.shown.isEmpty());
    }

    // An id without an application row, or a members' statement that fails:
    // a message before the printer dialog, and nothing printed.
    void nothingToPrintStopsBeforeTheDialog_data() { addFormRows(); }
    void nothingToPrintStopsBeforeTheDialog()
    {
        QFETCH(int, formIndex);
        const FamilyForm &form = kForms[formIndex];
        {
            // This part runs in its own scope, so its dialog is gone before the second one is
            // created below.
            DrawLog log;
            testing::ScriptedPrinterDialog dialog;
            dialog.answerRecording(log);
            printThroughApp(form.form, QStringLiteral("424242"));
            // The dialog must not even open: the application is looked up first, and the message
            // names the id that was not found.
            QCOMPARE(dialog.shown, 0);
            QCOMPARE(mMessages.shown.size(), 1);
            QVERIFY(mMessages.shown.first().contains(QStringLiteral("424242")));
        }

        // A separate database, because dropping the table in the shared one would break the tests
        // that follow. It holds a valid application, so the first lookup succeeds and the failure
        // comes from reading the members.
        testing::TempDatabase broken;
        QVERIFY(broken.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name) VALUES ('7', 'Rossi')")));
        QVERIFY(broken.exec(QStringLiteral("DROP TABLE a_personen")));
        testing::startWith(*AppInstance(), broken.path());
        // The message of the first part would otherwise be counted again.
        mMessages.shown.clear();
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        printThroughApp(form.form, QStringLiteral("7"));
        QCOMPARE(dialog.shown, 0);
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        // The prefix tells a failed statement apart from an application that is simply missing.
        // Without that difference a broken table could pass for a family with no members.
        QVERIFY(mMessages.shown.first().startsWith(QStringLiteral("Datenbankfehler:")));
        // Back to the shared database while the broken one still exists; it is destroyed at the
        // end of this function, and App must not be left pointing at it.
        testing::startWith(*AppInstance(), mDb.path());
    }

    void cancelledDialogPrintsNothing_data() { addFormRows(); }
    // Cancelling is a normal choice of the user: the dialog appears once and no message follows.
    // The scripted answer is a cancel, so there is no recording to compare.
    void cancelledDialogPrintsNothing()
    {
        QFETCH(int, formIndex);
        const QString id = storeFamily({{"a_name", "Rossi"}}, QList<QMap<QString, QString>>(4));
        testing::ScriptedPrinterDialog dialog;
        dialog.answerCancel();
        printThroughApp(kForms[formIndex].form, id);
        QCOMPARE(dialog.shown, 1);
        QVERIFY(mMessages.shown.isEmpty());
    }
};

// Supplies the program's entry point for this test class. The include after it is needed because a
// class with Q_OBJECT that is defined in a source file has its generated code compiled in here.
TALVO_TEST_MAIN(ItalianFamilyPrintTest)
#include "test_family_print_italian.moc"
