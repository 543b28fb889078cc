// The family forms A2 and B2, in German, in Italian and in the previous
// Italian editions, printed through App's print methods
// onto a recording surface: the applicant header, every value and check-box
// mark of every person block, the pages and their labels per member count,
// and the ways a print stops before anything is printed.

#include "support/PrintTestSupport.h"

#include "printing/FamilyFormPrint.h"
#include "printing/FormPictures.h"
#include "printing/TalvoFormPrinter.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using printing::FormPicture;
using testing::DrawCall;
using testing::DrawLog;
using testing::describe;
using testing::quoted;

namespace {

// A column and the place where its text is expected. The tests store the column's own name as its
// value, so the name serves as both key and expected text, and a value drawn at a neighbour's
// place shows up in the comparison.
struct ExpectedValue {
    const char *column;
    // Whole numbers in the surface's units; textAt turns them into the doubles a DrawCall holds.
    int x;
    int y;
    const char *whenColumn = nullptr; // drawn only while this column holds whenCode
    // Not read by blockValues, which looks at whenColumn alone; the effect of the code is covered
    // by the rows of entryDate.
    const char *whenCode = nullptr;
};

// One box of a code column. The expected drawing is an X at this place when the column holds the
// code, so a column with several codes has one entry per box, as p_sex has for W and M.
struct ExpectedMark {
    const char *column;
    const char *code;
    int x;
    int y;
};

// A block's items at their places on the page.
struct Block {
    // In drawing order: the tests join the drawn texts into one string and compare it whole, so
    // swapping two entries fails even with the right coordinates.
    QList<ExpectedValue> values;
    // The order is free here, because blockMarks stores one code per print and expects a single X.
    QList<ExpectedMark> marks;
};

// Drawn on page 1 from the a_gesuch row. With the column names stored, the first expected item
// reads a_name@(126,109)p1. The mark list is empty, as in the other headers: no a_ column is
// tested as a check box.
const Block kA2Header{
    {
        {"a_name", 126, 109},
        {"a_vname", 109, 125},
        {"a_geb_datum", 448, 124},
        {"a_adresse", 146, 141},
        {"a_plz_ort", 96, 158},
        {"a_zar_zemis", 142, 173},
        {"a_email", 118, 189},
    },
    {
    },
};
// The first member's block, longer than the other four of this form: it alone holds
// p_verhaeltnis_anders and the two f_ address lines, which come from the application's row and not
// the member's. Its relationship boxes are E, V, P and A. There is no entry for p_vorstrafe, and a
// row of codesAndConditions checks that a J there draws nothing.
const Block kA2Block1{
    {
        {"p_verhaeltnis_anders", 313, 221},
        {"p_name", 125, 238},
        {"p_vname", 108, 255},
        {"p_geb_datum", 449, 253},
        {"p_gebort", 102, 271},
        {"p_gebland", 377, 270},
        {"p_name_m", 130, 286},
        {"p_vname_m", 388, 286},
        {"p_name_v", 130, 302},
        {"p_vname_v", 388, 302},
        {"f_auf_adresse1", 149, 318},
        {"f_auf_adresse2", 95, 335},
        {"p_staat", 135, 351},
        {"p_visum", 337, 366},
        {"p_email", 388, 382},
        {"p_pass_id_dat", 227, 424},
        {"p_einreise_dat", 432, 439},
    },
    {
        {"p_verhaeltnis", "E", 53, 222},
        {"p_verhaeltnis", "V", 143, 222},
        {"p_verhaeltnis", "P", 203, 221},
        {"p_verhaeltnis", "A", 263, 221},
        {"p_sex", "W", 111, 382},
        {"p_sex", "M", 166, 382},
        {"p_konfession", "R", 111, 396},
        {"p_konfession", "K", 226, 395},
        {"p_konfession", "A", 344, 395},
        {"p_zstand", "L", 111, 409},
        {"p_zstand", "H", 166, 409},
        {"p_zstand", "S", 226, 409},
        {"p_zstand", "W", 290, 409},
        {"p_zstand", "T", 344, 408},
        {"p_zstand", "K", 423, 408},
        {"p_pass_id", "P", 53, 424},
        {"p_pass_id", "I", 111, 424},
        {"p_einreise", "J", 166, 439},
        {"p_einreise", "N", 226, 439},
    },
};
// The second member shares page 1 with the first. The relationship codes change to K, VM and A, so
// E, V or P stored for this member marks nothing; codesAndConditions tries E. The application's
// address is absent, which is why blockValues expects it from the first block whatever member it
// fills.
const Block kA2Block2{
    {
        {"p_name", 125, 521},
        {"p_vname", 108, 538},
        {"p_geb_datum", 450, 537},
        {"p_gebort", 102, 554},
        {"p_gebland", 376, 554},
        {"p_name_m", 130, 570},
        {"p_vname_m", 388, 570},
        {"p_name_v", 130, 586},
        {"p_vname_v", 388, 586},
        {"p_staat", 135, 602},
        {"p_visum", 336, 618},
        {"p_email", 297, 634},
        {"p_pass_id_dat", 228, 675},
        {"p_einreise_dat", 432, 690},
    },
    {
        {"p_verhaeltnis", "K", 377, 505},
        {"p_verhaeltnis", "VM", 418, 505},
        {"p_verhaeltnis", "A", 486, 505},
        {"p_sex", "W", 111, 633},
        {"p_sex", "M", 166, 633},
        {"p_konfession", "R", 111, 647},
        {"p_konfession", "K", 225, 647},
        {"p_konfession", "A", 344, 647},
        {"p_zstand", "L", 111, 660},
        {"p_zstand", "H", 166, 660},
        {"p_zstand", "S", 225, 660},
        {"p_zstand", "W", 289, 660},
        {"p_zstand", "T", 344, 660},
        {"p_zstand", "K", 422, 660},
        {"p_pass_id", "P", 53, 675},
        {"p_pass_id", "I", 111, 675},
        {"p_einreise", "J", 166, 690},
        {"p_einreise", "N", 225, 690},
    },
};
// Top block of a continuation page, used for member 3 on page 2 and again for member 6 on page 3.
// It has the same columns and codes as the second member's block, only at other places.
const Block kA2Next1{
    {
        {"p_name", 123, 135},
        {"p_vname", 106, 151},
        {"p_geb_datum", 448, 150},
        {"p_gebort", 100, 167},
        {"p_gebland", 376, 166},
        {"p_name_m", 128, 183},
        {"p_vname_m", 388, 183},
        {"p_name_v", 128, 199},
        {"p_vname_v", 388, 199},
        {"p_staat", 133, 215},
        {"p_visum", 335, 231},
        {"p_email", 295, 247},
        {"p_pass_id_dat", 230, 289},
        {"p_einreise_dat", 434, 304},
    },
    {
        {"p_verhaeltnis", "K", 400, 117},
        {"p_verhaeltnis", "VM", 441, 117},
        {"p_verhaeltnis", "A", 509, 117},
        {"p_sex", "W", 112, 247},
        {"p_sex", "M", 166, 247},
        {"p_konfession", "R", 112, 260},
        {"p_konfession", "K", 226, 260},
        {"p_konfession", "A", 344, 260},
        {"p_zstand", "L", 112, 273},
        {"p_zstand", "H", 166, 273},
        {"p_zstand", "S", 226, 273},
        {"p_zstand", "W", 290, 273},
        {"p_zstand", "T", 344, 273},
        {"p_zstand", "K", 422, 273},
        {"p_pass_id", "P", 53, 289},
        {"p_pass_id", "I", 112, 289},
        {"p_einreise", "J", 166, 303},
        {"p_einreise", "N", 226, 303},
    },
};
// Middle block, for members 4 and 7. The distance from the block above is not uniform: p_name
// moves from (123,135) to (124,336), p_einreise_dat from (434,304) to (433,504), 201 down against
// 200, so these places cannot be computed from kA2Next1 and a change has to be entered here by
// itself.
const Block kA2Next2{
    {
        {"p_name", 124, 336},
        {"p_vname", 107, 352},
        {"p_geb_datum", 449, 351},
        {"p_gebort", 101, 368},
        {"p_gebland", 377, 368},
        {"p_name_m", 129, 384},
        {"p_vname_m", 389, 384},
        {"p_name_v", 129, 400},
        {"p_vname_v", 389, 400},
        {"p_staat", 134, 416},
        {"p_visum", 336, 432},
        {"p_email", 296, 448},
        {"p_pass_id_dat", 229, 490},
        {"p_einreise_dat", 433, 504},
    },
    {
        {"p_verhaeltnis", "K", 399, 319},
        {"p_verhaeltnis", "VM", 441, 319},
        {"p_verhaeltnis", "A", 509, 319},
        {"p_sex", "W", 111, 447},
        {"p_sex", "M", 166, 447},
        {"p_konfession", "R", 111, 461},
        {"p_konfession", "K", 225, 461},
        {"p_konfession", "A", 344, 461},
        {"p_zstand", "L", 111, 474},
        {"p_zstand", "H", 166, 474},
        {"p_zstand", "S", 225, 474},
        {"p_zstand", "W", 289, 474},
        {"p_zstand", "T", 344, 474},
        {"p_zstand", "K", 421, 473},
        {"p_pass_id", "P", 52, 490},
        {"p_pass_id", "I", 111, 490},
        {"p_einreise", "J", 166, 504},
        {"p_einreise", "N", 225, 504},
    },
};
// Bottom block, for members 5 and 8. The eighth member is the last that is drawn, and its entry
// date appears here at (432,705) on page 3, which entryDate checks with J stored.
const Block kA2Next3{
    {
        {"p_name", 125, 537},
        {"p_vname", 108, 553},
        {"p_geb_datum", 449, 553},
        {"p_gebort", 102, 569},
        {"p_gebland", 377, 569},
        {"p_name_m", 130, 585},
        {"p_vname_m", 389, 585},
        {"p_name_v", 130, 601},
        {"p_vname_v", 389, 601},
        {"p_staat", 135, 617},
        {"p_visum", 337, 633},
        {"p_email", 297, 649},
        {"p_pass_id_dat", 228, 691},
        {"p_einreise_dat", 432, 705},
    },
    {
        {"p_verhaeltnis", "K", 399, 520},
        {"p_verhaeltnis", "VM", 440, 520},
        {"p_verhaeltnis", "A", 508, 520},
        {"p_sex", "W", 110, 648},
        {"p_sex", "M", 165, 648},
        {"p_konfession", "R", 110, 662},
        {"p_konfession", "K", 225, 662},
        {"p_konfession", "A", 343, 662},
        {"p_zstand", "L", 110, 675},
        {"p_zstand", "H", 165, 675},
        {"p_zstand", "S", 225, 675},
        {"p_zstand", "W", 289, 675},
        {"p_zstand", "T", 343, 675},
        {"p_zstand", "K", 422, 675},
        {"p_pass_id", "P", 52, 691},
        {"p_pass_id", "I", 110, 691},
        {"p_einreise", "J", 165, 705},
        {"p_einreise", "N", 225, 705},
    },
};
// Same columns as the A2 header, but a_email stands at the right of the a_zar_zemis line,
// (362,165) beside (136,167), instead of on a line of its own. It is still expected last.
const Block kB2Header{
    {
        {"a_name", 120, 104},
        {"a_vname", 103, 120},
        {"a_geb_datum", 439, 118},
        {"a_adresse", 140, 136},
        {"a_plz_ort", 90, 152},
        {"a_zar_zemis", 136, 167},
        {"a_email", 362, 165},
    },
    {
    },
};
// First member of B2. Unlike A2 it has boxes for p_vorstrafe, and for p_pass_id a P box but no I.
// All six p_zstand codes have a box here, while the later blocks of this form keep only L, H, S
// and W. The entry date is unconditional: J stored gives both the X at (176,424) and the date at
// (420,424).
const Block kB2Block1{
    {
        {"p_verhaeltnis_anders", 310, 197},
        {"p_name", 123, 214},
        {"p_vname", 106, 230},
        {"p_geb_datum", 434, 228},
        {"p_gebort", 100, 246},
        {"p_gebland", 370, 244},
        {"p_name_m", 130, 261},
        {"p_vname_m", 379, 259},
        {"p_name_v", 130, 276},
        {"p_vname_v", 379, 275},
        {"f_auf_adresse1", 138, 292},
        {"f_auf_adresse2", 93, 309},
        {"p_staat", 133, 324},
        {"p_visum", 334, 338},
        {"p_email", 123, 354},
        {"p_pass_id_dat", 233, 412},
        {"p_einreise_dat", 420, 424},
    },
    {
        {"p_verhaeltnis", "E", 52, 198},
        {"p_verhaeltnis", "V", 140, 197},
        {"p_verhaeltnis", "P", 199, 197},
        {"p_verhaeltnis", "A", 256, 197},
        {"p_vorstrafe", "J", 256, 366},
        {"p_vorstrafe", "N", 290, 366},
        {"p_sex", "W", 127, 378},
        {"p_sex", "M", 174, 378},
        {"p_konfession", "R", 127, 389},
        {"p_konfession", "K", 230, 389},
        {"p_konfession", "A", 310, 389},
        {"p_zstand", "L", 127, 400},
        {"p_zstand", "H", 174, 399},
        {"p_zstand", "S", 230, 399},
        {"p_zstand", "W", 310, 399},
        {"p_zstand", "T", 372, 399},
        {"p_zstand", "K", 444, 399},
        {"p_pass_id", "P", 52, 412},
        {"p_einreise", "J", 176, 424},
        {"p_einreise", "N", 231, 424},
    },
};
// There are no p_verhaeltnis boxes from here on, so a relationship code of the second or a later
// member draws nothing. Among the five blocks of this form, this one alone ties the entry date to
// a condition: with N it is drawn at (421,680), with J or an empty code it is left out.
const Block kB2Block2{
    {
        {"p_name", 123, 515},
        {"p_vname", 106, 530},
        {"p_geb_datum", 440, 529},
        {"p_gebort", 100, 546},
        {"p_gebland", 370, 545},
        {"p_name_m", 129, 561},
        {"p_vname_m", 381, 561},
        {"p_name_v", 129, 577},
        {"p_vname_v", 381, 577},
        {"p_staat", 133, 592},
        {"p_visum", 335, 607},
        {"p_email", 297, 623},
        {"p_pass_id_dat", 234, 668},
        {"p_einreise_dat", 421, 680, "p_einreise", "N"},
    },
    {
        {"p_vorstrafe", "J", 141, 622},
        {"p_vorstrafe", "N", 175, 623},
        {"p_sex", "W", 128, 634},
        {"p_sex", "M", 175, 634},
        {"p_konfession", "R", 128, 645},
        {"p_konfession", "K", 230, 645},
        {"p_konfession", "A", 310, 644},
        {"p_zstand", "L", 128, 656},
        {"p_zstand", "H", 175, 656},
        {"p_zstand", "S", 230, 655},
        {"p_zstand", "W", 310, 655},
        {"p_pass_id", "P", 53, 668},
        {"p_einreise", "J", 176, 680},
        {"p_einreise", "N", 230, 680},
    },
};
// Members 3 and 6. The entry date has no condition here, in contrast to the second member's block,
// so a member with an empty p_einreise still gets its date drawn.
const Block kB2Next1{
    {
        {"p_name", 123, 121},
        {"p_vname", 104, 136},
        {"p_geb_datum", 439, 135},
        {"p_gebort", 98, 151},
        {"p_gebland", 369, 151},
        {"p_name_m", 128, 167},
        {"p_vname_m", 379, 167},
        {"p_name_v", 128, 183},
        {"p_vname_v", 379, 183},
        {"p_staat", 131, 200},
        {"p_visum", 330, 214},
        {"p_email", 296, 229},
        {"p_pass_id_dat", 232, 274},
        {"p_einreise_dat", 415, 287},
    },
    {
        {"p_vorstrafe", "J", 140, 230},
        {"p_vorstrafe", "N", 174, 230},
        {"p_sex", "W", 126, 241},
        {"p_sex", "M", 174, 241},
        {"p_konfession", "R", 126, 252},
        {"p_konfession", "K", 230, 252},
        {"p_konfession", "A", 310, 252},
        {"p_zstand", "L", 126, 263},
        {"p_zstand", "H", 174, 263},
        {"p_zstand", "S", 230, 263},
        {"p_zstand", "W", 310, 263},
        {"p_pass_id", "P", 51, 274},
        {"p_einreise", "J", 176, 287},
        {"p_einreise", "N", 229, 287},
    },
};
// Members 4 and 7. entryDate uses this block for a date stored beside an empty p_einreise: the
// expected output is the date alone, D@(420,483)p2, without an X.
const Block kB2Next2{
    {
        {"p_name", 123, 316},
        {"p_vname", 106, 333},
        {"p_geb_datum", 443, 331},
        {"p_gebort", 98, 349},
        {"p_gebland", 370, 347},
        {"p_name_m", 129, 364},
        {"p_vname_m", 380, 363},
        {"p_name_v", 129, 379},
        {"p_vname_v", 380, 379},
        {"p_staat", 131, 395},
        {"p_visum", 330, 410},
        {"p_email", 295, 426},
        {"p_pass_id_dat", 227, 470},
        {"p_einreise_dat", 420, 483},
    },
    {
        {"p_vorstrafe", "J", 140, 425},
        {"p_vorstrafe", "N", 174, 425},
        {"p_sex", "W", 127, 436},
        {"p_sex", "M", 174, 436},
        {"p_konfession", "R", 127, 447},
        {"p_konfession", "K", 230, 447},
        {"p_konfession", "A", 311, 447},
        {"p_zstand", "L", 127, 458},
        {"p_zstand", "H", 174, 458},
        {"p_zstand", "S", 230, 458},
        {"p_zstand", "W", 311, 458},
        {"p_pass_id", "P", 52, 471},
        {"p_einreise", "J", 177, 483},
        {"p_einreise", "N", 230, 483},
    },
};
// Members 5 and 8. The steps between the three blocks vary by a unit or two: p_name goes 121, 316,
// 511 and p_vname 136, 333, 528, so 195 and 195 against 197 and 195.
const Block kB2Next3{
    {
        {"p_name", 124, 511},
        {"p_vname", 105, 528},
        {"p_geb_datum", 439, 527},
        {"p_gebort", 99, 544},
        {"p_gebland", 371, 543},
        {"p_name_m", 130, 559},
        {"p_vname_m", 381, 558},
        {"p_name_v", 130, 575},
        {"p_vname_v", 381, 574},
        {"p_staat", 132, 590},
        {"p_visum", 331, 605},
        {"p_email", 296, 620},
        {"p_pass_id_dat", 230, 665},
        {"p_einreise_dat", 424, 677},
    },
    {
        {"p_vorstrafe", "J", 140, 619},
        {"p_vorstrafe", "N", 174, 620},
        {"p_sex", "W", 127, 631},
        {"p_sex", "M", 174, 631},
        {"p_konfession", "R", 127, 642},
        {"p_konfession", "K", 230, 642},
        {"p_konfession", "A", 310, 642},
        {"p_zstand", "L", 127, 653},
        {"p_zstand", "H", 174, 653},
        {"p_zstand", "S", 230, 653},
        {"p_zstand", "W", 310, 653},
        {"p_pass_id", "P", 52, 665},
        {"p_einreise", "J", 176, 678},
        {"p_einreise", "N", 230, 678},
    },
};

// A2 Italian
const Block kA2ItHeader{
    {
        {"a_name", 109, 114},
        {"a_vname", 96, 130},
        {"a_geb_datum", 446, 129},
        {"a_adresse", 96, 146},
        {"a_plz_ort", 101, 162},
        {"a_zar_zemis", 124, 178},
        {"a_email", 118, 193},
    },
    {
    },
};
// Same columns and codes as the German first block, at the places of the Italian picture. p_email
// shares the line of the p_sex boxes, all three at y 386, and stands to the right of them.
const Block kA2ItBlock1{
    {
        {"p_verhaeltnis_anders", 340, 226},
        {"p_name", 112, 243},
        {"p_vname", 99, 259},
        {"p_geb_datum", 447, 258},
        {"p_gebort", 122, 275},
        {"p_gebland", 384, 274},
        {"p_name_m", 157, 291},
        {"p_vname_m", 378, 291},
        {"p_name_v", 157, 307},
        {"p_vname_v", 375, 307},
        {"f_auf_adresse1", 100, 323},
        {"f_auf_adresse2", 107, 339},
        {"p_staat", 107, 354},
        {"p_visum", 314, 370},
        {"p_email", 440, 386},
        {"p_pass_id_dat", 299, 426},
        {"p_einreise_dat", 426, 441},
    },
    {
        {"p_verhaeltnis", "E", 53, 227},
        {"p_verhaeltnis", "V", 143, 227},
        {"p_verhaeltnis", "P", 226, 226},
        {"p_verhaeltnis", "A", 303, 226},
        {"p_sex", "W", 107, 386},
        {"p_sex", "M", 203, 386},
        {"p_konfession", "R", 107, 400},
        {"p_konfession", "K", 203, 399},
        {"p_konfession", "A", 285, 399},
        {"p_zstand", "L", 107, 413},
        {"p_zstand", "H", 203, 412},
        {"p_zstand", "S", 285, 412},
        {"p_zstand", "W", 353, 412},
        {"p_zstand", "T", 411, 412},
        {"p_zstand", "K", 476, 412},
        {"p_pass_id", "P", 53, 426},
        {"p_pass_id", "I", 107, 426},
        {"p_einreise", "J", 203, 440},
        {"p_einreise", "N", 285, 440},
    },
};
// Second member, on page 1. The relationship codes are K, VM and A again; an E stored here must
// draw nothing, which codesAndConditions checks for this form too.
const Block kA2ItBlock2{
    {
        {"p_name", 113, 539},
        {"p_vname", 99, 555},
        {"p_geb_datum", 449, 554},
        {"p_gebort", 123, 571},
        {"p_gebland", 386, 571},
        {"p_name_m", 157, 587},
        {"p_vname_m", 382, 587},
        {"p_name_v", 157, 603},
        {"p_vname_v", 380, 603},
        {"p_staat", 111, 619},
        {"p_visum", 317, 635},
        {"p_email", 327, 650},
        {"p_pass_id_dat", 282, 690},
        {"p_einreise_dat", 428, 705},
    },
    {
        {"p_verhaeltnis", "K", 393, 522},
        {"p_verhaeltnis", "VM", 444, 522},
        {"p_verhaeltnis", "A", 517, 522},
        {"p_sex", "W", 107, 650},
        {"p_sex", "M", 202, 650},
        {"p_konfession", "R", 107, 664},
        {"p_konfession", "K", 202, 664},
        {"p_konfession", "A", 284, 664},
        {"p_zstand", "L", 107, 676},
        {"p_zstand", "H", 202, 676},
        {"p_zstand", "S", 284, 676},
        {"p_zstand", "W", 353, 676},
        {"p_zstand", "T", 411, 676},
        {"p_zstand", "K", 476, 676},
        {"p_pass_id", "P", 52, 690},
        {"p_pass_id", "I", 107, 690},
        {"p_einreise", "J", 202, 705},
        {"p_einreise", "N", 284, 705},
    },
};
// Members 3 and 6. Boxes of one column may differ by a unit in y, as p_zstand has L at 276 and W
// at 275. The comparison is exact, so such differences must not be evened out.
const Block kA2ItNext1{
    {
        {"p_name", 112, 139},
        {"p_vname", 99, 155},
        {"p_geb_datum", 448, 154},
        {"p_gebort", 120, 171},
        {"p_gebland", 391, 170},
        {"p_name_m", 157, 187},
        {"p_vname_m", 379, 186},
        {"p_name_v", 157, 203},
        {"p_vname_v", 375, 202},
        {"p_staat", 112, 219},
        {"p_visum", 314, 235},
        {"p_email", 326, 251},
        {"p_pass_id_dat", 285, 290},
        {"p_einreise_dat", 429, 304},
    },
    {
        {"p_verhaeltnis", "K", 395, 121},
        {"p_verhaeltnis", "VM", 444, 121},
        {"p_verhaeltnis", "A", 517, 121},
        {"p_sex", "W", 107, 250},
        {"p_sex", "M", 203, 250},
        {"p_konfession", "R", 107, 263},
        {"p_konfession", "K", 203, 263},
        {"p_konfession", "A", 285, 263},
        {"p_zstand", "L", 107, 276},
        {"p_zstand", "H", 203, 276},
        {"p_zstand", "S", 285, 276},
        {"p_zstand", "W", 353, 275},
        {"p_zstand", "T", 413, 275},
        {"p_zstand", "K", 477, 275},
        {"p_pass_id", "P", 53, 290},
        {"p_pass_id", "I", 107, 290},
        {"p_einreise", "J", 203, 304},
        {"p_einreise", "N", 285, 304},
    },
};
// Members 4 and 7. A lower-case vm stored for member 7 must reach the VM box here, X@(444,330)p3,
// which ties together the second use of the block, the page number and the letter case.
const Block kA2ItNext2{
    {
        {"p_name", 110, 348},
        {"p_vname", 98, 363},
        {"p_geb_datum", 448, 362},
        {"p_gebort", 124, 380},
        {"p_gebland", 389, 379},
        {"p_name_m", 158, 395},
        {"p_vname_m", 379, 395},
        {"p_name_v", 158, 412},
        {"p_vname_v", 376, 411},
        {"p_staat", 109, 428},
        {"p_visum", 318, 443},
        {"p_email", 332, 459},
        {"p_pass_id_dat", 282, 499},
        {"p_einreise_dat", 429, 513},
    },
    {
        {"p_verhaeltnis", "K", 395, 330},
        {"p_verhaeltnis", "VM", 444, 330},
        {"p_verhaeltnis", "A", 517, 330},
        {"p_sex", "W", 107, 458},
        {"p_sex", "M", 203, 458},
        {"p_konfession", "R", 107, 472},
        {"p_konfession", "K", 203, 472},
        {"p_konfession", "A", 285, 472},
        {"p_zstand", "L", 107, 485},
        {"p_zstand", "H", 203, 485},
        {"p_zstand", "S", 285, 485},
        {"p_zstand", "W", 353, 485},
        {"p_zstand", "T", 413, 484},
        {"p_zstand", "K", 477, 484},
        {"p_pass_id", "P", 53, 499},
        {"p_pass_id", "I", 107, 499},
        {"p_einreise", "J", 203, 513},
        {"p_einreise", "N", 285, 513},
    },
};
// Members 5 and 8. p_name steps down the page at 139, 348 and 556, so by 209 and then by 208, and
// p_geb_datum also moves sideways, to x 451 from 448 in the two blocks above.
const Block kA2ItNext3{
    {
        {"p_name", 111, 556},
        {"p_vname", 99, 572},
        {"p_geb_datum", 451, 572},
        {"p_gebort", 125, 588},
        {"p_gebland", 390, 588},
        {"p_name_m", 158, 604},
        {"p_vname_m", 379, 604},
        {"p_name_v", 158, 620},
        {"p_vname_v", 376, 620},
        {"p_staat", 109, 636},
        {"p_visum", 318, 652},
        {"p_email", 328, 667},
        {"p_pass_id_dat", 285, 707},
        {"p_einreise_dat", 429, 721},
    },
    {
        {"p_verhaeltnis", "K", 394, 539},
        {"p_verhaeltnis", "VM", 444, 539},
        {"p_verhaeltnis", "A", 517, 539},
        {"p_sex", "W", 107, 667},
        {"p_sex", "M", 203, 667},
        {"p_konfession", "R", 107, 681},
        {"p_konfession", "K", 203, 681},
        {"p_konfession", "A", 286, 681},
        {"p_zstand", "L", 107, 694},
        {"p_zstand", "H", 203, 694},
        {"p_zstand", "S", 286, 693},
        {"p_zstand", "W", 353, 693},
        {"p_zstand", "T", 413, 693},
        {"p_zstand", "K", 477, 693},
        {"p_pass_id", "P", 53, 707},
        {"p_pass_id", "I", 107, 707},
        {"p_einreise", "J", 203, 721},
        {"p_einreise", "N", 286, 721},
    },
};

// B2 Italian
const Block kB2ItHeader{
    {
        {"a_name", 107, 99},
        {"a_vname", 93, 115},
        {"a_geb_datum", 437, 113},
        {"a_adresse", 96, 130},
        {"a_plz_ort", 103, 147},
        {"a_zar_zemis", 124, 161},
        {"a_email", 372, 160},
    },
    {
    },
};
// First member, with the p_vorstrafe boxes on a line of their own at y 359, all six p_zstand
// codes, and P alone for p_pass_id. Its entry date is drawn whatever p_einreise holds, although
// the other four blocks of this form tie it to N.
const Block kB2ItBlock1{
    {
        {"p_verhaeltnis_anders", 310, 193},
        {"p_name", 109, 208},
        {"p_vname", 94, 225},
        {"p_geb_datum", 438, 223},
        {"p_gebort", 120, 240},
        {"p_gebland", 381, 239},
        {"p_name_m", 159, 256},
        {"p_vname_m", 371, 254},
        {"p_name_v", 159, 271},
        {"p_vname_v", 367, 270},
        {"f_auf_adresse1", 94, 286},
        {"f_auf_adresse2", 106, 302},
        {"p_staat", 106, 318},
        {"p_visum", 309, 332},
        {"p_email", 122, 348},
        {"p_pass_id_dat", 273, 405},
        {"p_einreise_dat", 420, 418},
    },
    {
        {"p_verhaeltnis", "E", 53, 192},
        {"p_verhaeltnis", "V", 141, 192},
        {"p_verhaeltnis", "P", 221, 191},
        {"p_verhaeltnis", "A", 297, 191},
        {"p_vorstrafe", "J", 217, 359},
        {"p_vorstrafe", "N", 274, 359},
        {"p_sex", "W", 106, 370},
        {"p_sex", "M", 199, 370},
        {"p_konfession", "R", 106, 381},
        {"p_konfession", "K", 199, 381},
        {"p_konfession", "A", 279, 381},
        {"p_zstand", "L", 106, 392},
        {"p_zstand", "H", 199, 392},
        {"p_zstand", "S", 279, 392},
        {"p_zstand", "W", 345, 392},
        {"p_zstand", "T", 403, 391},
        {"p_zstand", "K", 466, 391},
        {"p_pass_id", "P", 53, 405},
        {"p_einreise", "J", 199, 418},
        {"p_einreise", "N", 279, 418},
    },
};
// The p_vorstrafe boxes at y 612 stand beside p_email at 613, where the first block keeps them
// apart. The p_zstand boxes end at W: a T stored for this member draws nothing, and a lower-case w
// gives X@(345,645)p1.
const Block kB2ItBlock2{
    {
        {"p_name", 108, 505},
        {"p_vname", 94, 520},
        {"p_geb_datum", 439, 519},
        {"p_gebort", 118, 536},
        {"p_gebland", 380, 535},
        {"p_name_m", 155, 551},
        {"p_vname_m", 370, 551},
        {"p_name_v", 155, 567},
        {"p_vname_v", 367, 567},
        {"p_staat", 111, 582},
        {"p_visum", 309, 597},
        {"p_email", 309, 613},
        {"p_pass_id_dat", 272, 658},
        {"p_einreise_dat", 419, 672, "p_einreise", "N"},
    },
    {
        {"p_vorstrafe", "J", 141, 612},
        {"p_vorstrafe", "N", 199, 612},
        {"p_sex", "W", 105, 623},
        {"p_sex", "M", 199, 623},
        {"p_konfession", "R", 105, 634},
        {"p_konfession", "K", 199, 634},
        {"p_konfession", "A", 279, 634},
        {"p_zstand", "L", 105, 645},
        {"p_zstand", "H", 199, 645},
        {"p_zstand", "S", 279, 645},
        {"p_zstand", "W", 345, 645},
        {"p_pass_id", "P", 53, 658},
        {"p_einreise", "J", 199, 672},
        {"p_einreise", "N", 279, 672},
    },
};
// Members 3 and 6. Here the German and Italian forms part: the entry date needs N in the Italian
// continuation blocks and has no condition in the German ones. Member 6 with an empty p_einreise
// therefore prints nothing at all in entryDate.
const Block kB2ItNext1{
    {
        {"p_name", 108, 131},
        {"p_vname", 94, 146},
        {"p_geb_datum", 439, 145},
        {"p_gebort", 118, 162},
        {"p_gebland", 380, 161},
        {"p_name_m", 155, 177},
        {"p_vname_m", 370, 176},
        {"p_name_v", 155, 193},
        {"p_vname_v", 367, 192},
        {"p_staat", 111, 208},
        {"p_visum", 309, 223},
        {"p_email", 309, 238},
        {"p_pass_id_dat", 274, 284},
        {"p_einreise_dat", 418, 297, "p_einreise", "N"},
    },
    {
        {"p_vorstrafe", "J", 140, 238},
        {"p_vorstrafe", "N", 198, 238},
        {"p_sex", "W", 105, 249},
        {"p_sex", "M", 198, 249},
        {"p_konfession", "R", 105, 260},
        {"p_konfession", "K", 198, 260},
        {"p_konfession", "A", 278, 260},
        {"p_zstand", "L", 105, 271},
        {"p_zstand", "H", 198, 271},
        {"p_zstand", "S", 278, 271},
        {"p_zstand", "W", 345, 270},
        {"p_pass_id", "P", 52, 284},
        {"p_einreise", "J", 198, 297},
        {"p_einreise", "N", 278, 297},
    },
};
// Members 4 and 7. The values keep the x places of the block above and only move down, by 201 or
// 202 units: p_name from 131 to 333, p_gebort from 162 to 363.
const Block kB2ItNext2{
    {
        {"p_name", 108, 333},
        {"p_vname", 94, 348},
        {"p_geb_datum", 439, 347},
        {"p_gebort", 118, 363},
        {"p_gebland", 380, 362},
        {"p_name_m", 155, 379},
        {"p_vname_m", 370, 378},
        {"p_name_v", 155, 395},
        {"p_vname_v", 367, 394},
        {"p_staat", 111, 410},
        {"p_visum", 309, 425},
        {"p_email", 309, 440},
        {"p_pass_id_dat", 274, 485},
        {"p_einreise_dat", 418, 499, "p_einreise", "N"},
    },
    {
        {"p_vorstrafe", "J", 140, 439},
        {"p_vorstrafe", "N", 198, 439},
        {"p_sex", "W", 105, 451},
        {"p_sex", "M", 198, 451},
        {"p_konfession", "R", 105, 462},
        {"p_konfession", "K", 198, 462},
        {"p_konfession", "A", 278, 462},
        {"p_zstand", "L", 105, 473},
        {"p_zstand", "H", 198, 472},
        {"p_zstand", "S", 278, 472},
        {"p_zstand", "W", 345, 472},
        {"p_pass_id", "P", 52, 486},
        {"p_einreise", "J", 198, 499},
        {"p_einreise", "N", 278, 499},
    },
};
// Members 5 and 8. The eighth member with N stored draws X@(278,701)p3 and then its date at
// (418,701), the conditional case on the last page. p_pass_id_dat is at x 271 here and at 274 in
// the two blocks above.
const Block kB2ItNext3{
    {
        {"p_name", 108, 534},
        {"p_vname", 94, 550},
        {"p_geb_datum", 439, 549},
        {"p_gebort", 118, 566},
        {"p_gebland", 380, 565},
        {"p_name_m", 155, 581},
        {"p_vname_m", 370, 580},
        {"p_name_v", 155, 597},
        {"p_vname_v", 367, 596},
        {"p_staat", 111, 612},
        {"p_visum", 309, 627},
        {"p_email", 309, 642},
        {"p_pass_id_dat", 271, 687},
        {"p_einreise_dat", 418, 701, "p_einreise", "N"},
    },
    {
        {"p_vorstrafe", "J", 140, 641},
        {"p_vorstrafe", "N", 198, 641},
        {"p_sex", "W", 105, 652},
        {"p_sex", "M", 198, 652},
        {"p_konfession", "R", 105, 663},
        {"p_konfession", "K", 198, 663},
        {"p_konfession", "A", 278, 663},
        {"p_zstand", "L", 105, 674},
        {"p_zstand", "H", 198, 674},
        {"p_zstand", "S", 278, 674},
        {"p_zstand", "W", 345, 674},
        {"p_pass_id", "P", 52, 687},
        {"p_einreise", "J", 198, 701},
        {"p_einreise", "N", 278, 701},
    },
};

// A2 Italian, previous edition
const Block kA2ItOldHeader{
    {
        {"a_name", 104, 100},
        {"a_vname", 88, 116},
        {"a_geb_datum", 442, 115},
        {"a_adresse", 89, 132},
        {"a_plz_ort", 95, 149},
        {"a_zar_zemis", 116, 165},
        {"a_email", 78, 180},
    },
    {
    },
};
// The previous edition has the columns and codes of the current one at other places;
// f_auf_adresse2, for example, starts at x 47 where the current form has 107. The two editions
// share their pictures but not these tables, so a moved field is changed in each by itself.
const Block kA2ItOldBlock1{
    {
        {"p_verhaeltnis_anders", 333, 213},
        {"p_name", 102, 230},
        {"p_vname", 88, 247},
        {"p_geb_datum", 442, 246},
        {"p_gebort", 114, 263},
        {"p_gebland", 382, 263},
        {"p_name_m", 148, 279},
        {"p_vname_m", 372, 279},
        {"p_name_v", 148, 295},
        {"p_vname_v", 369, 295},
        {"f_auf_adresse1", 155, 312},
        {"f_auf_adresse2", 47, 328},
        {"p_staat", 100, 344},
        {"p_visum", 307, 360},
        {"p_email", 289, 376},
        {"p_pass_id_dat", 277, 417},
        {"p_einreise_dat", 424, 432},
    },
    {
        {"p_verhaeltnis", "E", 43, 214},
        {"p_verhaeltnis", "V", 135, 214},
        {"p_verhaeltnis", "P", 218, 214},
        {"p_verhaeltnis", "A", 298, 214},
        {"p_sex", "W", 98, 376},
        {"p_sex", "M", 194, 376},
        {"p_konfession", "R", 98, 390},
        {"p_konfession", "K", 194, 390},
        {"p_konfession", "A", 278, 390},
        {"p_zstand", "L", 98, 403},
        {"p_zstand", "H", 194, 403},
        {"p_zstand", "S", 279, 403},
        {"p_zstand", "W", 347, 403},
        {"p_zstand", "T", 408, 403},
        {"p_zstand", "K", 474, 403},
        {"p_pass_id", "P", 43, 417},
        {"p_pass_id", "I", 98, 417},
        {"p_einreise", "J", 194, 432},
        {"p_einreise", "N", 279, 432},
    },
};
// Second member, on page 1. The p_pass_id boxes are at y 687 and the text beside them at 686;
// boxes and values have places of their own, and neither can be derived from the other.
const Block kA2ItOldBlock2{
    {
        {"p_name", 102, 531},
        {"p_vname", 88, 548},
        {"p_geb_datum", 442, 548},
        {"p_gebort", 114, 564},
        {"p_gebland", 382, 564},
        {"p_name_m", 148, 580},
        {"p_vname_m", 372, 580},
        {"p_name_v", 148, 597},
        {"p_vname_v", 369, 597},
        {"p_staat", 100, 613},
        {"p_visum", 307, 629},
        {"p_email", 289, 645},
        {"p_pass_id_dat", 269, 686},
        {"p_einreise_dat", 424, 701},
    },
    {
        {"p_verhaeltnis", "K", 389, 515},
        {"p_verhaeltnis", "VM", 440, 515},
        {"p_verhaeltnis", "A", 514, 515},
        {"p_sex", "W", 97, 645},
        {"p_sex", "M", 194, 645},
        {"p_konfession", "R", 97, 659},
        {"p_konfession", "K", 194, 659},
        {"p_konfession", "A", 278, 659},
        {"p_zstand", "L", 97, 672},
        {"p_zstand", "H", 194, 672},
        {"p_zstand", "S", 278, 672},
        {"p_zstand", "W", 346, 672},
        {"p_zstand", "T", 407, 672},
        {"p_zstand", "K", 473, 672},
        {"p_pass_id", "P", 41, 687},
        {"p_pass_id", "I", 97, 687},
        {"p_einreise", "J", 194, 701},
        {"p_einreise", "N", 278, 701},
    },
};
// Members 3 and 6. Member 3 with a lower-case t gives X@(409,264)p2, and with J and a date both
// the X at (196,293) and the date at (426,293), as no entry date of this form carries a condition.
const Block kA2ItOldNext1{
    {
        {"p_name", 103, 123},
        {"p_vname", 89, 140},
        {"p_geb_datum", 443, 140},
        {"p_gebort", 115, 156},
        {"p_gebland", 384, 156},
        {"p_name_m", 149, 172},
        {"p_vname_m", 373, 172},
        {"p_name_v", 149, 189},
        {"p_vname_v", 370, 189},
        {"p_staat", 101, 205},
        {"p_visum", 308, 221},
        {"p_email", 290, 237},
        {"p_pass_id_dat", 274, 278},
        {"p_einreise_dat", 426, 293},
    },
    {
        {"p_verhaeltnis", "K", 391, 107},
        {"p_verhaeltnis", "VM", 442, 107},
        {"p_verhaeltnis", "A", 516, 107},
        {"p_sex", "W", 99, 237},
        {"p_sex", "M", 196, 237},
        {"p_konfession", "R", 99, 251},
        {"p_konfession", "K", 196, 251},
        {"p_konfession", "A", 280, 251},
        {"p_zstand", "L", 99, 264},
        {"p_zstand", "H", 196, 264},
        {"p_zstand", "S", 280, 264},
        {"p_zstand", "W", 348, 264},
        {"p_zstand", "T", 409, 264},
        {"p_zstand", "K", 475, 264},
        {"p_pass_id", "P", 43, 278},
        {"p_pass_id", "I", 99, 278},
        {"p_einreise", "J", 196, 293},
        {"p_einreise", "N", 279, 293},
    },
};
// Members 4 and 7. p_email lies at y 450 and the p_sex boxes at 448, while the blocks above and
// below have the two at one height, 237 and 662.
const Block kA2ItOldNext2{
    {
        {"p_name", 103, 335},
        {"p_vname", 89, 352},
        {"p_geb_datum", 443, 352},
        {"p_gebort", 115, 368},
        {"p_gebland", 383, 368},
        {"p_name_m", 149, 384},
        {"p_vname_m", 373, 384},
        {"p_name_v", 149, 401},
        {"p_vname_v", 370, 401},
        {"p_staat", 101, 417},
        {"p_visum", 308, 433},
        {"p_email", 290, 450},
        {"p_pass_id_dat", 274, 490},
        {"p_einreise_dat", 424, 505},
    },
    {
        {"p_verhaeltnis", "K", 390, 319},
        {"p_verhaeltnis", "VM", 441, 319},
        {"p_verhaeltnis", "A", 515, 319},
        {"p_sex", "W", 97, 448},
        {"p_sex", "M", 194, 448},
        {"p_konfession", "R", 97, 463},
        {"p_konfession", "K", 194, 463},
        {"p_konfession", "A", 278, 463},
        {"p_zstand", "L", 97, 476},
        {"p_zstand", "H", 194, 476},
        {"p_zstand", "S", 278, 476},
        {"p_zstand", "W", 347, 476},
        {"p_zstand", "T", 407, 476},
        {"p_zstand", "K", 473, 476},
        {"p_pass_id", "P", 41, 490},
        {"p_pass_id", "I", 97, 490},
        {"p_einreise", "J", 194, 505},
        {"p_einreise", "N", 278, 505},
    },
};
// Members 5 and 8. An E stored for the fifth member draws nothing, since this block has boxes for
// K, VM and A only. p_name steps 123, 335, 548 from block to block, by 212 and then 213.
const Block kA2ItOldNext3{
    {
        {"p_name", 102, 548},
        {"p_vname", 88, 565},
        {"p_geb_datum", 442, 565},
        {"p_gebort", 114, 581},
        {"p_gebland", 384, 581},
        {"p_name_m", 148, 597},
        {"p_vname_m", 372, 597},
        {"p_name_v", 148, 614},
        {"p_vname_v", 369, 614},
        {"p_staat", 100, 630},
        {"p_visum", 307, 646},
        {"p_email", 289, 662},
        {"p_pass_id_dat", 272, 702},
        {"p_einreise_dat", 424, 717},
    },
    {
        {"p_verhaeltnis", "K", 389, 532},
        {"p_verhaeltnis", "VM", 440, 532},
        {"p_verhaeltnis", "A", 514, 532},
        {"p_sex", "W", 97, 662},
        {"p_sex", "M", 194, 662},
        {"p_konfession", "R", 97, 676},
        {"p_konfession", "K", 194, 676},
        {"p_konfession", "A", 278, 676},
        {"p_zstand", "L", 97, 689},
        {"p_zstand", "H", 194, 689},
        {"p_zstand", "S", 278, 689},
        {"p_zstand", "W", 346, 689},
        {"p_zstand", "T", 407, 689},
        {"p_zstand", "K", 473, 689},
        {"p_pass_id", "P", 41, 702},
        {"p_pass_id", "I", 97, 702},
        {"p_einreise", "J", 194, 717},
        {"p_einreise", "N", 277, 717},
    },
};

// B2 Italian, previous edition
const Block kB2ItOldHeader{
    {
        {"a_name", 102, 91},
        {"a_vname", 89, 108},
        {"a_geb_datum", 453, 105},
        {"a_adresse", 89, 124},
        {"a_plz_ort", 96, 141},
        {"a_zar_zemis", 117, 157},
        {"a_email", 352, 156},
    },
    {
    },
};
const Block kB2ItOldBlock1{
    {
        {"p_verhaeltnis_anders", 346, 188},
        {"p_name", 102, 207},
        {"p_vname", 89, 224},
        {"p_geb_datum", 453, 221},
        {"p_gebort", 118, 240},
        {"p_gebland", 394, 239},
        {"p_name_m", 158, 257},
        {"p_vname_m", 383, 255},
        {"p_name_v", 158, 274},
        {"p_vname_v", 379, 272},
        {"f_auf_adresse1", 158, 291},
        {"f_auf_adresse2", 48, 308},
        {"p_staat", 102, 324},
        {"p_visum", 318, 339},
        {"p_email", 283, 355},
        {"p_pass_id_dat", 281, 403},
        {"p_einreise_dat", 433, 418},
    },
    {
        {"p_verhaeltnis", "E", 44, 191},
        {"p_verhaeltnis", "V", 138, 190},
        {"p_verhaeltnis", "P", 224, 189},
        {"p_verhaeltnis", "A", 305, 189},
        {"f_alle_kinder", "J", 306, 493},
        {"f_alle_kinder", "N", 339, 493},
        {"p_vorstrafe", "J", 139, 356},
        {"p_vorstrafe", "N", 201, 355},
        {"p_sex", "W", 101, 368},
        {"p_sex", "M", 201, 368},
        {"p_konfession", "R", 101, 379},
        {"p_konfession", "K", 201, 379},
        {"p_konfession", "A", 286, 379},
        {"p_zstand", "L", 101, 391},
        {"p_zstand", "H", 201, 391},
        {"p_zstand", "S", 286, 390},
        {"p_zstand", "W", 358, 389},
        {"p_zstand", "T", 419, 389},
        {"p_zstand", "K", 486, 388},
        {"p_pass_id", "P", 44, 404},
        {"p_pass_id", "I", 101, 404},
        {"p_einreise", "J", 200, 419},
        {"p_einreise", "N", 286, 419},
    },
};
const Block kB2ItOldBlock2{
    {
        {"p_name", 100, 526},
        {"p_vname", 87, 543},
        {"p_geb_datum", 451, 540},
        {"p_gebort", 116, 559},
        {"p_gebland", 392, 558},
        {"p_name_m", 156, 576},
        {"p_vname_m", 381, 574},
        {"p_name_v", 156, 593},
        {"p_vname_v", 377, 591},
        {"p_staat", 100, 610},
        {"p_visum", 316, 625},
        {"p_email", 281, 640},
        {"p_pass_id_dat", 282, 688},
        {"p_einreise_dat", 434, 702},
    },
    {
        {"p_vorstrafe", "J", 140, 641},
        {"p_vorstrafe", "N", 202, 640},
        {"p_sex", "W", 102, 653},
        {"p_sex", "M", 202, 653},
        {"p_konfession", "R", 102, 664},
        {"p_konfession", "K", 202, 664},
        {"p_konfession", "A", 287, 664},
        {"p_zstand", "L", 102, 676},
        {"p_zstand", "H", 202, 676},
        {"p_zstand", "S", 287, 675},
        {"p_zstand", "W", 359, 674},
        {"p_zstand", "T", 420, 674},
        {"p_zstand", "K", 487, 673},
        {"p_pass_id", "P", 46, 689},
        {"p_pass_id", "I", 102, 689},
        {"p_einreise", "J", 202, 704},
        {"p_einreise", "N", 287, 704},
    },
};
// Members 3 and 6. The values stand at the x places of the second member's block except for the
// last two, p_pass_id_dat at 280 instead of 282 and p_einreise_dat at 432 instead of 434.
const Block kB2ItOldNext1{
    {
        {"p_name", 100, 119},
        {"p_vname", 87, 136},
        {"p_geb_datum", 451, 134},
        {"p_gebort", 116, 152},
        {"p_gebland", 392, 151},
        {"p_name_m", 156, 169},
        {"p_vname_m", 381, 167},
        {"p_name_v", 156, 186},
        {"p_vname_v", 377, 184},
        {"p_staat", 100, 203},
        {"p_visum", 316, 218},
        {"p_email", 281, 234},
        {"p_pass_id_dat", 280, 282},
        {"p_einreise_dat", 432, 296},
    },
    {
        {"p_vorstrafe", "J", 137, 235},
        {"p_vorstrafe", "N", 199, 234},
        {"p_sex", "W", 100, 247},
        {"p_sex", "M", 199, 247},
        {"p_konfession", "R", 100, 258},
        {"p_konfession", "K", 199, 258},
        {"p_konfession", "A", 285, 258},
        {"p_zstand", "L", 100, 270},
        {"p_zstand", "H", 199, 270},
        {"p_zstand", "S", 285, 269},
        {"p_zstand", "W", 356, 268},
        {"p_zstand", "T", 418, 268},
        {"p_zstand", "K", 485, 268},
        {"p_pass_id", "P", 44, 283},
        {"p_pass_id", "I", 100, 283},
        {"p_einreise", "J", 199, 298},
        {"p_einreise", "N", 285, 298},
    },
};
// Members 4 and 7. An L stored in p_sex of the fourth member must not reach the L box of p_zstand
// at (100,486): a code counts only within its own column.
const Block kB2ItOldNext2{
    {
        {"p_name", 100, 335},
        {"p_vname", 87, 352},
        {"p_geb_datum", 451, 350},
        {"p_gebort", 116, 368},
        {"p_gebland", 392, 367},
        {"p_name_m", 156, 385},
        {"p_vname_m", 381, 383},
        {"p_name_v", 156, 402},
        {"p_vname_v", 377, 400},
        {"p_staat", 100, 419},
        {"p_visum", 316, 434},
        {"p_email", 282, 450},
        {"p_pass_id_dat", 280, 498},
        {"p_einreise_dat", 432, 512},
    },
    {
        {"p_vorstrafe", "J", 138, 450},
        {"p_vorstrafe", "N", 200, 450},
        {"p_sex", "W", 100, 463},
        {"p_sex", "M", 200, 463},
        {"p_konfession", "R", 100, 474},
        {"p_konfession", "K", 200, 474},
        {"p_konfession", "A", 285, 474},
        {"p_zstand", "L", 100, 486},
        {"p_zstand", "H", 200, 486},
        {"p_zstand", "S", 285, 485},
        {"p_zstand", "W", 356, 484},
        {"p_zstand", "T", 418, 484},
        {"p_zstand", "K", 485, 483},
        {"p_pass_id", "P", 44, 499},
        {"p_pass_id", "I", 100, 499},
        {"p_einreise", "J", 200, 514},
        {"p_einreise", "N", 285, 514},
    },
};
// Members 5 and 8. It reaches lower than any other block, with the p_einreise boxes at y 729. A
// fifth member with an empty p_einreise still gets its date, D@(432,727)p2.
const Block kB2ItOldNext3{
    {
        {"p_name", 100, 551},
        {"p_vname", 87, 568},
        {"p_geb_datum", 451, 566},
        {"p_gebort", 116, 584},
        {"p_gebland", 392, 583},
        {"p_name_m", 156, 601},
        {"p_vname_m", 381, 599},
        {"p_name_v", 156, 618},
        {"p_vname_v", 377, 616},
        {"p_staat", 100, 635},
        {"p_visum", 316, 650},
        {"p_email", 281, 665},
        {"p_pass_id_dat", 280, 713},
        {"p_einreise_dat", 432, 727},
    },
    {
        {"p_vorstrafe", "J", 138, 666},
        {"p_vorstrafe", "N", 200, 665},
        {"p_sex", "W", 100, 678},
        {"p_sex", "M", 200, 678},
        {"p_konfession", "R", 100, 689},
        {"p_konfession", "K", 200, 689},
        {"p_konfession", "A", 285, 689},
        {"p_zstand", "L", 100, 701},
        {"p_zstand", "H", 200, 701},
        {"p_zstand", "S", 285, 700},
        {"p_zstand", "W", 357, 699},
        {"p_zstand", "T", 418, 699},
        {"p_zstand", "K", 485, 698},
        {"p_pass_id", "P", 44, 714},
        {"p_pass_id", "I", 100, 714},
        {"p_einreise", "J", 200, 729},
        {"p_einreise", "N", 285, 729},
    },
};
// What the tests need to know of one form. Each data row carries an index into kForms, and the
// same test body runs for it, so a new form needs its tables and an entry there, besides a case in
// printThroughApp.
struct FormCase {
    const char *name;
    // Picks the App method in printThroughApp.
    PrintForm form;
    // Points at a table above, as the block list does. Those are constants of this namespace, so
    // the pointers hold for the whole run.
    const Block *header;
    QList<const Block *> blocks; // of member counters 1 to 5; 6 to 8 repeat 3 to 5
    // Kept with its trailing blank: a label is this text, a number and a colon, such as "Person
    // 2:". textsExcept uses it to drop the labels, so no value stored by a test that calls it may
    // begin with it.
    const char *labelPrefix;
    // Top, middle and bottom of a continuation page; pages 2 and 3 use the same three places.
    QList<QPoint> labels;
    // Drawn on page 1; the next one is drawn on page 2 and again on page 3.
    FormPicture first;
    FormPicture continuation;
    // Top left corner of the picture, the same on every page of a print.
    QPointF placement;
    // Pixels per unit of the surface: the target size is the pixel size divided by it, so 4100
    // pixels at 4.1 would cover 1000 units.
    double scale;
};

// The position in this list matters: codesAndConditions_data and entryDate_data name entries by
// number, 0 for A2 up to 5 for the previous Italian B2, so a new entry belongs at the end. The
// current and previous Italian editions name the same pictures but differ in scale, 4.1 against
// 4.2 for A2 and the reverse for B2.
const QList<FormCase> kForms{
    {"A2", PrintForm::D_A2, &kA2Header, {&kA2Block1, &kA2Block2, &kA2Next1, &kA2Next2, &kA2Next3}, "Person ",
     {{53, 120}, {53, 322}, {53, 523}}, FormPicture::A2_1_D, FormPicture::A2_X_D, {0, 2}, 4.1},
    {"B2", PrintForm::D_B2, &kB2Header, {&kB2Block1, &kB2Block2, &kB2Next1, &kB2Next2, &kB2Next3}, "Kind ",
     {{51, 107}, {51, 303}, {51, 498}}, FormPicture::B2_1_D, FormPicture::B2_X_D, {0, 3}, 4.2},
    {"A2 Italian", PrintForm::I_A2, &kA2ItHeader, {&kA2ItBlock1, &kA2ItBlock2, &kA2ItNext1, &kA2ItNext2, &kA2ItNext3},
     "Person ", {{53, 125}, {53, 333}, {53, 541}}, FormPicture::A2_1_I, FormPicture::A2_X_I, {0, 2}, 4.1},
    {"B2 Italian", PrintForm::I_B2, &kB2ItHeader, {&kB2ItBlock1, &kB2ItBlock2, &kB2ItNext1, &kB2ItNext2, &kB2ItNext3},
     "Kind ", {{53, 117}, {53, 318}, {53, 520}}, FormPicture::B2_1_I, FormPicture::B2_X_I, {0, 3}, 4.2},
    {"A2 Italian previous", PrintForm::I_A2_old, &kA2ItOldHeader,
     {&kA2ItOldBlock1, &kA2ItOldBlock2, &kA2ItOldNext1, &kA2ItOldNext2, &kA2ItOldNext3}, "Persona ",
     {{45, 109}, {45, 321}, {45, 532}}, FormPicture::A2_1_I, FormPicture::A2_X_I, {0, 2}, 4.2},
    {"B2 Italian previous", PrintForm::I_B2_old, &kB2ItOldHeader,
     {&kB2ItOldBlock1, &kB2ItOldBlock2, &kB2ItOldNext1, &kB2ItOldNext2, &kB2ItOldNext3}, "Figlio/figlia ",
     {{44, 105}, {44, 320}, {44, 535}}, FormPicture::B2_1_I, FormPicture::B2_X_I, {0, 3}, 4.1},
};

// The columns that blockValues fills with their own names. Code columns are among them: the text
// p_sex stored in p_sex matches no code, so the test also shows that an unknown code leaves the
// boxes empty. The f_ columns are not here because they belong to a_gesuch.
const QStringList kMemberColumns{
    "p_name", "p_vname", "p_geb_datum", "p_gebort", "p_gebland", "p_konfession", "p_sex", "p_zstand",
    "p_vorstrafe", "p_name_m", "p_vname_m", "p_name_v", "p_vname_v", "p_staat", "p_visum", "p_pass_id",
    "p_einreise", "p_einreise_dat", "p_verhaeltnis", "p_verhaeltnis_anders", "p_pass_id_dat", "p_email",
};

// The counter is the row's position from 1, not its prs_nr. Two members fit on the first page and
// three on each continuation page: 2 gives 1, 3 and 5 give 2, 6 gives 3. Callers keep to 1 to 8; 9
// would also give 3, though a ninth member is not drawn.
int pageOfMember(int counter)
{
    return counter <= 2 ? 1 : counter <= 5 ? 2 : 3;
}

// Members 6 to 8 use the blocks of 3 to 5 again: counter 3 gives index 2, counter 6 also 6 - 4 =
// 2, and 8 gives 4. A counter of 0 or 9 would fall outside the list of five.
const Block &blockOfMember(const FormCase &form, int counter)
{
    return *form.blocks[counter <= 5 ? counter - 1 : counter - 4];
}

// Leaves out the labels, which a continuation page gets whether or not its members hold values, so
// the tests of single blocks need not expect them. The order of the remaining texts is kept.
QList<DrawCall> textsExcept(const DrawLog &log, const QString &prefix)
{
    QList<DrawCall> found;
    for (const DrawCall &call : log.texts()) {
        if (!call.text.startsWith(prefix))
            found.append(call);
    }
    return found;
}

// Builds the call a recording surface would have logged, so that describe formats expected and
// drawn texts alike.
DrawCall textAt(const QString &text, int x, int y, int page)
{
    // The casts are required: braces forbid narrowing, and turning an int variable into a double
    // counts as that.
    return DrawCall{DrawCall::Text, page, text, double(x), double(y)};
}

} // namespace

// A typical test stores an application with its members, prints it through App onto a recording
// surface and compares the log with the tables above. The App, the shared database and the folder
// of pictures serve all test functions, so a test that moves the App to another database or
// deletes a picture has to put things back for those after it.
class FamilyPrintTest : public QObject {
    Q_OBJECT

private:
    // Collects the rows of the whole run; fresh ids from storeFamily keep the members of one test
    // out of another's print.
    testing::TempDatabase mDb;
    // Holds the written pictures and is deleted with them when the test object goes.
    QTemporaryDir mForms;
    // Tests read its shown list: empty after a print that went well or was cancelled, one entry
    // after one that was refused.
    testing::RecordingMessages mMessages;
    // Raised before use, so the first id is 2001, clear of the small fixed ids such as 1, 12 and
    // 120 that membersOfThisApplicationOnly stores.
    int mNextId = 2000;

    // Inserts one row and returns its ges_id, or an empty string if the statement failed. A row
    // without a ges_id would come back empty too, so storeFamily puts the key in first for both
    // tables.
    QString insertRow(const QString &table, QMap<QString, QString> values)
    {
        QStringList columns;
        QStringList texts;
        // One loop fills both lists, so names and values stay paired; QMap yields them sorted by
        // column name.
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            // Values go in as quoted text literals, numbers as well: 2001 is written as '2001'.
            texts << quoted(it.value());
        }
        // The three-argument form replaces the markers in one pass, so a %2 inside a stored value
        // stays as it is. A map with nothing but the key gives INSERT INTO a_gesuch (ges_id)
        // VALUES ('2001').
        return mDb.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QLatin1Char(',')), texts.join(QLatin1Char(','))))
                   ? values.value(QStringLiteral("ges_id"))
                   : QString();
    }

    // Stores an application with the given columns and members (each with
    // its person number in order, 1, 2, ...), and returns its id.
    QString storeFamily(const QMap<QString, QString> &application, const QList<QMap<QString, QString>> &members,
                        QString id = {})
    {
        // A given id is used as it stands and leaves the counter alone.
        if (id.isEmpty())
            id = QString::number(++mNextId);
        QMap<QString, QString> row = application;
        row.insert(QStringLiteral("ges_id"), id);
        // The application goes first; if it cannot be stored, no member is, and the empty id tells
        // the caller.
        if (insertRow(QStringLiteral("a_gesuch"), row).isEmpty())
            return {};
        for (int i = 0; i < members.size(); ++i) {
            QMap<QString, QString> member = members[i];
            member.insert(QStringLiteral("ges_id"), id);
            // Unique while an application has no more than 100 members: 2001 gives 200100, 200101
            // and so on, and 2002 starts at 200200. An id that is not a number counts as 0 here,
            // so a second one of that kind would repeat the keys of the first.
            member.insert(QStringLiteral("prs_id"), QString::number(id.toInt() * 100 + i));
            // A number given by the test stays, which lets labelsFollowTheRowCounter leave a gap.
            if (!member.contains(QStringLiteral("prs_nr")))
                member.insert(QStringLiteral("prs_nr"), QString::number(i + 1));
            if (insertRow(QStringLiteral("a_personen"), member).isEmpty())
                return {};
        }
        return id;
    }

    // Members of which only the one of the counter holds values.
    static QList<QMap<QString, QString>> membersWith(int counter, const QMap<QString, QString> &values)
    {
        // Empty maps still become rows, as storeFamily adds the keys: for counter 4 there are
        // three blank members before the one with values. The counter has to be at least 1.
        QList<QMap<QString, QString>> members(counter);
        members[counter - 1] = values;
        return members;
    }

    // Returns an empty log if the print stopped before a surface was begun. The dialog lives only
    // in this function, so each print meets a fresh one with a single answer.
    DrawLog printRecorded(PrintForm form, const QString &gesId)
    {
        // Declared before the dialog, whose answer refers to it, so that it is destroyed after it.
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        testing::printThroughApp(form, gesId);
        return log;
    }

    // Rows for six forms and eight counters, 48 in all. Counters 6 to 8 use the same blocks as 3
    // to 5 and differ in the page, 3 instead of 2.
    static void addMemberRows()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        for (int i = 0; i < kForms.size(); ++i) {
            for (int counter = 1; counter <= 8; ++counter)
                QTest::addRow("%s member %d", kForms[i].name, counter) << i << counter;
        }
    }

private slots:
    // Runs once before the tests, and Qt Test skips them if a check here fails. The App must be on
    // the temporary database and have its form printer before the first print.
    void initTestCase()
    {
        QVERIFY(mDb.isValid());
        QVERIFY(mForms.isValid());
        testing::startWith(*AppInstance(), mDb.path());
        printing::registerFormPrinter(*AppInstance());
        for (const FormCase &form : kForms) {
            // Without a size the picture gets pageSizeInPixels, which is the size
            // pagesPerMemberCount expects to find. The Italian editions share pictures, so the
            // twelve writes cover eight of them.
            QVERIFY(testing::writeTestPicture(mForms.path(), form.first));
            QVERIFY(testing::writeTestPicture(mForms.path(), form.continuation));
        }
        printing::setFormsFolderOverride(mForms.path());
        // Pictures loaded before would otherwise be used in place of those in the new folder.
        printing::forgetFormPictures();
    }

    // Undoes what initTestCase set outside this object. The folder goes away with the test object,
    // so nothing may go on pointing to it.
    void cleanupTestCase()
    {
        printing::setFormsFolderOverride(QString());
        printing::forgetFormPictures();
        AppInstance()->setFormPrinter(nullptr);
    }

    // Qt Test calls this before every data row, so the number of messages a test counts concerns
    // that row alone.
    void init() { mMessages.shown.clear(); }

    // Every header column holds its own name; no members.
    void header_data()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    // Storing each column's name as its value makes a swapped pair visible: a_vname drawn at the
    // place of a_name changes the compared string.
    void header()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        QMap<QString, QString> application;
        QList<DrawCall> expected;
        for (const ExpectedValue &value : form.header->values) {
            application.insert(QString::fromLatin1(value.column), QString::fromLatin1(value.column));
            // Follows the table's order and not that of the map, which sorts by key.
            expected << textAt(QString::fromLatin1(value.column), value.x, value.y, 1);
        }
        const DrawLog log = printRecorded(form.form, storeFamily(application, {}));
        // The whole text is compared, so a missing, an extra and a misplaced item fail alike. For
        // A2 it begins a_name@(126,109)p1 a_vname@(109,125)p1.
        QCOMPARE(describe(log.texts()), describe(expected));
        // An application without members still gets its first page, and no continuation page.
        QCOMPARE(log.pages(), 1);
        QVERIFY(mMessages.shown.isEmpty());
    }

    // The member of the counter holds its column names, the family's address
    // too; every other member is empty. Its block draws each value at its
    // place, in drawing order, and no code column marks a box.
    void blockValues_data() { addMemberRows(); }
    // Prints one filled member with counter - 1 blank ones before it. The blank members draw no
    // values, so once the labels are dropped the address and the one block are left.
    void blockValues()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        const FormCase &form = kForms[formIndex];
        QMap<QString, QString> values;
        for (const QString &column : kMemberColumns)
            values.insert(column, column);
        // Stored for every counter, though only the first member's block draws it.
        const QMap<QString, QString> application{{"f_auf_adresse1", "f_auf_adresse1"}, {"f_auf_adresse2", "f_auf_adresse2"}};
        const DrawLog log = printRecorded(form.form, storeFamily(application, membersWith(counter, values)));

        QList<DrawCall> expected;
        // For counter 1 the loop below takes the address from the same table in its right order;
        // adding it here as well would expect it twice.
        if (counter != 1) {
            // The family's address belongs to the first member's block, here empty.
            for (const ExpectedValue &value : form.blocks[0]->values) {
                if (QByteArray(value.column).startsWith("f_"))
                    expected << textAt(QString::fromLatin1(value.column), value.x, value.y, 1);
            }
        }
        for (const ExpectedValue &value : blockOfMember(form, counter).values) {
            // A conditional entry date is not expected: p_einreise holds the text p_einreise here
            // and not N.
            if (!value.whenColumn)
                expected << textAt(QString::fromLatin1(value.column), value.x, value.y, pageOfMember(counter));
        }
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), describe(expected));
    }

    // Each code of each mark group of each block marks its box and nothing
    // else; a code of the application row (f_) goes with the first member.
    void blockMarks_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("mark");
        for (int i = 0; i < kForms.size(); ++i) {
            // Up to 5 only: members 6 to 8 are printed with the blocks of 3 to 5, and blockValues
            // covers their page.
            for (int counter = 1; counter <= 5; ++counter) {
                for (const ExpectedMark &mark : blockOfMember(kForms[i], counter).marks) {
                    // Gives names such as "A2 member 1 p_sex=W" and a row to each box, so a
                    // failure points at a single mark.
                    QTest::addRow("%s member %d %s=%s", kForms[i].name, counter, mark.column, mark.code)
                        << i << counter << QString::fromLatin1(mark.column) << QString::fromLatin1(mark.code)
                        << QPoint(mark.x, mark.y);
                }
            }
        }
    }
    void blockMarks()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        QFETCH(QString, column);
        QFETCH(QString, code);
        QFETCH(QPoint, mark);
        const FormCase &form = kForms[formIndex];
        // f_alle_kinder is the one such column among the marks, in the first block of the previous
        // Italian B2. The code then goes into the a_gesuch row, and the member exists without any
        // values.
        const bool ofApplication = column.startsWith(QLatin1String("f_"));
        QMap<QString, QString> application;
        QMap<QString, QString> member;
        (ofApplication ? application : member).insert(column, code);
        const DrawLog log = printRecorded(form.form, storeFamily(application, membersWith(counter, member)));
        // One X and nothing else: with a single column filled, a second text is a wrong mark or a
        // code drawn as a value.
        const QList<DrawCall> expected{textAt(QStringLiteral("X"), mark.x(), mark.y(), pageOfMember(counter))};
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), describe(expected));
    }

    // Codes a block has no box for, other letter case, blanks; and the entry
    // date, which one block prints beside "N" alone.
    void codesAndConditions_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // Indexes into kForms, which have to follow its order.
        const int a2 = 0, b2 = 1, a2It = 2, b2It = 3, a2ItOld = 4, b2ItOld = 5;
        // The expected text is empty where nothing may be drawn. K has a box in the later blocks
        // of A2, but not in the first.
        QTest::newRow("A2 first member: child") << a2 << 1 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("A2 first member: parent") << a2 << 1 << "p_verhaeltnis" << "VM" << "";
        QTest::newRow("A2 second member: spouse") << a2 << 2 << "p_verhaeltnis" << "E" << "";
        QTest::newRow("A2 fifth member: partner") << a2 << 5 << "p_verhaeltnis" << "P" << "";
        // Letter case is ignored: member 4 uses kA2Next2, whose VM box is at (441,319).
        QTest::newRow("A2 lower case") << a2 << 4 << "p_verhaeltnis" << "vm" << "X@(441,319)p2";
        // Blanks are not trimmed before the comparison, so "W " does not count as W; a row for the
        // Italian A2 does the same with a leading blank.
        QTest::newRow("A2 code with a blank") << a2 << 1 << "p_sex" << "W " << "";
        QTest::newRow("A2 no previous conviction") << a2 << 1 << "p_vorstrafe" << "J" << "";
        QTest::newRow("B2 no relationship beyond the first") << b2 << 2 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("B2 first member: child") << b2 << 1 << "p_verhaeltnis" << "K" << "";
        // In this form T and K of p_zstand have boxes in the first block only.
        QTest::newRow("B2 second member: separated") << b2 << 2 << "p_zstand" << "T" << "";
        QTest::newRow("B2 third member: cohabiting") << b2 << 3 << "p_zstand" << "K" << "";
        QTest::newRow("B2 identity card") << b2 << 1 << "p_pass_id" << "I" << "";
        QTest::newRow("B2 lower case") << b2 << 1 << "p_verhaeltnis" << "e" << "X@(52,198)p1";
        QTest::newRow("A2 it: first member, child") << a2It << 1 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("A2 it: second member, spouse") << a2It << 2 << "p_verhaeltnis" << "E" << "";
        // Member 7 takes the block of member 4, hence the place from kA2ItNext2 but page 3.
        QTest::newRow("A2 it: lower case parent") << a2It << 7 << "p_verhaeltnis" << "vm" << "X@(444,330)p3";
        QTest::newRow("A2 it: spouse with a blank") << a2It << 1 << "p_verhaeltnis" << " E" << "";
        QTest::newRow("A2 it: no previous conviction") << a2It << 1 << "p_vorstrafe" << "J" << "";
        QTest::newRow("B2 it: no relationship beyond the first") << b2It << 3 << "p_verhaeltnis" << "K" << "";
        QTest::newRow("B2 it: second member, separated") << b2It << 2 << "p_zstand" << "T" << "";
        QTest::newRow("B2 it: identity card") << b2It << 1 << "p_pass_id" << "I" << "";
        QTest::newRow("B2 it: lower case widowed") << b2It << 2 << "p_zstand" << "w" << "X@(345,645)p1";
        QTest::newRow("A2 it previous: spouse beyond the first") << a2ItOld << 5 << "p_verhaeltnis" << "E" << "";
        QTest::newRow("A2 it previous: lower case living apart") << a2ItOld << 3 << "p_zstand" << "t" << "X@(409,264)p2";
        QTest::newRow("B2 it previous: child") << b2ItOld << 1 << "p_verhaeltnis" << "K" << "";
        // L is a p_zstand code with a box in the same block; stored as p_sex it must not mark it.
        QTest::newRow("B2 it previous: single as sex") << b2ItOld << 4 << "p_sex" << "L" << "";
    }
    // The application has no values, so the one stored code is all that could be drawn besides the
    // labels.
    void codesAndConditions()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const FormCase &form = kForms[formIndex];
        const DrawLog log = printRecorded(form.form, storeFamily({}, membersWith(counter, {{column, stored}})));
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), expected);
    }

    // Five blocks print the date beside N alone: the second of the German B2, and all but the
    // first of the current Italian B2. The others print it whatever the entry code is. The rows
    // try both kinds with J and with an empty code as well as N.
    void entryDate_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // Same numbering as in kForms; the current Italian A2, index 2, has no row here.
        const int a2 = 0, b2 = 1, b2It = 3, a2ItOld = 4, b2ItOld = 5;
        // The X comes before the date in drawing order, so it stands first in the expected text.
        // The tables keep marks and values in separate lists and do not show this order.
        QTest::newRow("B2 second member, N") << b2 << 2 << "N" << "X@(230,680)p1 D@(421,680)p1";
        QTest::newRow("B2 second member, n") << b2 << 2 << "n" << "X@(230,680)p1 D@(421,680)p1";
        // J marks its own box, but the date is left out.
        QTest::newRow("B2 second member, J") << b2 << 2 << "J" << "X@(176,680)p1";
        // Neither a mark nor a date, although a date is stored.
        QTest::newRow("B2 second member, empty") << b2 << 2 << "" << "";
        QTest::newRow("B2 first member, J") << b2 << 1 << "J" << "X@(176,424)p1 D@(420,424)p1";
        // A date without a condition appears even beside an empty entry code.
        QTest::newRow("B2 fourth member, empty") << b2 << 4 << "" << "D@(420,483)p2";
        QTest::newRow("A2 second member, empty") << a2 << 2 << "" << "D@(432,690)p1";
        QTest::newRow("A2 eighth member, J") << a2 << 8 << "J" << "X@(165,705)p3 D@(432,705)p3";
        QTest::newRow("B2 it first member, J") << b2It << 1 << "J" << "X@(199,418)p1 D@(420,418)p1";
        QTest::newRow("B2 it second member, N") << b2It << 2 << "N" << "X@(279,672)p1 D@(419,672)p1";
        QTest::newRow("B2 it second member, J") << b2It << 2 << "J" << "X@(199,672)p1";
        // Member 6 uses the third block, which is conditional in the Italian B2; the third block
        // of the German form is not.
        QTest::newRow("B2 it sixth member, empty") << b2It << 6 << "" << "";
        QTest::newRow("B2 it eighth member, N") << b2It << 8 << "N" << "X@(278,701)p3 D@(418,701)p3";
        QTest::newRow("A2 it previous third member, J") << a2ItOld << 3 << "J" << "X@(196,293)p2 D@(426,293)p2";
        QTest::newRow("B2 it previous fifth member, empty") << b2ItOld << 5 << "" << "D@(432,727)p2";
    }
    // D is stored as the date in every row, so its absence from the log means that the condition
    // held it back and not that there was nothing to draw.
    void entryDate()
    {
        QFETCH(int, formIndex);
        QFETCH(int, counter);
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        const FormCase &form = kForms[formIndex];
        const DrawLog log = printRecorded(
            form.form, storeFamily({}, membersWith(counter, {{"p_einreise", entry}, {"p_einreise_dat", "D"}})));
        QCOMPARE(describe(textsExcept(log, QString::fromLatin1(form.labelPrefix))), expected);
    }

    // Pages by member count: one for up to two members, a continuation page
    // from the third and from the sixth on, never a fourth; the ninth and
    // later members are read and not drawn.
    void pagesPerMemberCount_data()
    {
        QTest::addColumn<int>("formIndex");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("pages");
        for (int i = 0; i < kForms.size(); ++i) {
            // The counts sit on both sides of each change: 2 and 3 for the second page, 5 and 6
            // for the third, 8 and 9 for the last member drawn.
            for (const auto &[members, pages] : {std::pair{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 3}})
                QTest::addRow("%s, %d members", kForms[i].name, members) << i << members << pages;
        }
    }
    // Checks the frame of a print: the order of calls, one picture per page at the right place and
    // size, and each member's name on its page.
    void pagesPerMemberCount()
    {
        QFETCH(int, formIndex);
        QFETCH(int, members);
        QFETCH(int, pages);
        const FormCase &form = kForms[formIndex];
        QList<QMap<QString, QString>> rows;
        // The names are M1, M2 and so on. The labels start with P, K or F, so the M singles the
        // names out below.
        for (int i = 1; i <= members; ++i)
            rows << QMap<QString, QString>{{"p_name", QStringLiteral("M%1").arg(i)}};
        const DrawLog log = printRecorded(form.form, storeFamily({}, rows));

        // Has to stand first: pages is at least 1, so an empty log ends the test here, before
        // first() and last() are called on it.
        QCOMPARE(log.pages(), pages);
        // The style is set once for the whole print and not again for each page. Together with the
        // Begin this gives the two entries that calls[1] needs.
        QCOMPARE(log.ofKind(DrawCall::Style).size(), 1);
        QCOMPARE(log.calls.first().kind, DrawCall::Begin);
        QCOMPARE(log.calls[1].kind, DrawCall::Style);
        QCOMPARE(log.calls.last().kind, DrawCall::Finish);
        const QList<DrawCall> pictures = log.pictures();
        QCOMPARE(pictures.size(), pages);
        for (int page = 1; page <= pages; ++page) {
            // Page 3 uses the continuation picture a second time.
            const FormPicture id = page == 1 ? form.first : form.continuation;
            const QSize pixels = printing::pageSizeInPixels(id);
            QCOMPARE(pictures[page - 1].page, page);
            QCOMPARE(pictures[page - 1].pictureSize, pixels);
            // The target starts at the form's placement, and the scale turns pixels into units.
            // Width and height are divided by the same number, so the picture keeps its
            // proportions.
            QCOMPARE(pictures[page - 1].rect, QRectF(form.placement, QSizeF(pixels.width() / form.scale, pixels.height() / form.scale)));
        }
        QStringList drawn;
        for (const DrawCall &call : log.texts()) {
            if (call.text.startsWith(QLatin1Char('M')))
                drawn << QStringLiteral("%1p%2").arg(call.text).arg(call.page);
        }
        QStringList expected;
        // With 9 members the expected list ends at M8; an M9 in the log would make the drawn list
        // longer and fail.
        for (int i = 1; i <= qMin(members, 8); ++i)
            expected << QStringLiteral("M%1p%2").arg(i).arg(pageOfMember(i));
        QCOMPARE(drawn, expected);
        // A continuation page has all three labels even where places stay empty: 3 members make 2
        // pages and 3 labels, though only one block is filled, and 6 members make 3 pages and 6
        // labels.
        QCOMPARE(log.texts().size() - drawn.size(), 3 * (pages - 1)); // the labels
        QVERIFY(mMessages.shown.isEmpty());
    }

    // Person numbers with a gap (3 removed): the labels follow the row
    // counter, and the member numbered 4 is the third row.
    void labelsFollowTheRowCounter_data()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    void labelsFollowTheRowCounter()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        QList<QMap<QString, QString>> rows;
        // Eight rows, so both continuation pages are full. Each brings its own prs_nr, which
        // storeFamily keeps.
        for (int nr : {1, 2, 4, 5, 6, 7, 8, 9})
            rows << QMap<QString, QString>{{"prs_nr", QString::number(nr)}, {"p_name", QStringLiteral("Nr%1").arg(nr)}};
        const DrawLog log = printRecorded(form.form, storeFamily({}, rows));

        const QString prefix = QString::fromLatin1(form.labelPrefix);
        QList<DrawCall> expected;
        for (int page = 2; page <= 3; ++page) {
            for (int i = 0; i < 3; ++i) {
                // One less than the member counter, so the third member is labelled 2: page 2
                // shows 2, 3 and 4, and page 3 shows 5, 6 and 7. Labels made from prs_nr would
                // jump at the gap.
                const int number = (page - 2) * 3 + 2 + i;
                expected << textAt(prefix + QString::number(number) + QLatin1Char(':'), form.labels[i].x(), form.labels[i].y(), page);
            }
        }
        QList<DrawCall> labels;
        for (const DrawCall &call : log.texts()) {
            if (call.text.startsWith(prefix))
                labels << call;
        }
        QCOMPARE(describe(labels), describe(expected));

        // The block of the third row. For A2 the log must contain Nr4@(123,135)p2.
        const ExpectedValue &name = form.blocks[2]->values.first();
        // Guards the use of first(): if the table's order changed, the next check would look at
        // the wrong place.
        QCOMPARE(name.column, "p_name");
        QVERIFY(describe(log.texts()).contains(describe({textAt(QStringLiteral("Nr4"), name.x, name.y, 2)})));
    }

    // Application 12 must not pick up the members of 112 or 120, nor 1
    // those of 12; an id that is no number (a key of a file from elsewhere)
    // finds its own members, and no others its characters could match.
    void membersOfThisApplicationOnly_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12") << "12" << "Twelve";
        QTest::newRow("1") << "1" << "One";
        QTest::newRow("120") << "120" << "OneTwenty";
        // In an SQL LIKE pattern the underscore matches any one character, so 1_ would also find
        // 12.
        QTest::newRow("1_") << "1_" << "Pattern";
    }
    void membersOfThisApplicationOnly()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        // Stored once for the four data rows: the ids are fixed, and a second run would repeat the
        // keys.
        static const bool stored = [this] {
            bool ok = true;
            // After the first failure nothing more is stored. 112 has no data row of its own; it
            // is there to be picked up wrongly under 12, which its key contains.
            for (const auto &[application, name] : {std::pair{"1", "One"}, {"12", "Twelve"}, {"112", "OneTwelve"}, {"120", "OneTwenty"}, {"1_", "Pattern"}})
                ok = ok && !storeFamily({}, {{{"p_name", name}}}, QString::fromLatin1(application)).isEmpty();
            return ok;
        }();
        QVERIFY(stored);
        const DrawLog log = printRecorded(PrintForm::D_A2, id);
        // The application has no header values, and one member fits on page 1 without labels, so a
        // second text could only come from another application's member.
        QCOMPARE(log.texts().size(), 1);
        QCOMPARE(log.texts().first().text, expected);
    }

    // In a file from elsewhere whose keys are text, "012" and "12" are two
    // applications, each printed with its own members.
    void membersOfATextKeyOnly_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("012") << "012" << "Leading";
        QTest::newRow("12") << "12" << "Twelve";
    }
    void membersOfATextKeyOnly()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        testing::TempDatabase file(testing::Keys::AsText);
        // The checks that may end the function early come before the App is moved to this file.
        QVERIFY(file.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES ('012', 'A2', 'Rossi'), "
                                         "('12', 'A2', 'Bianchi')")));
        QVERIFY(file.exec(QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES "
                                         "('1', '1', '012', 'Leading'), ('2', '1', '12', 'Twelve')")));
        testing::startWith(*AppInstance(), file.path());
        const DrawLog log = printRecorded(PrintForm::D_A2, id);
        // Back to the shared database before anything is compared: a failed QCOMPARE returns at
        // once, and the App would stay on this row's file for the tests that follow.
        testing::startWith(*AppInstance(), mDb.path());
        QStringList members;
        // The log also holds the applicant's name from the header, Rossi or Bianchi, so only the
        // two member names are picked out. If the keys were compared as numbers, 012 and 12 would
        // be equal and both names would appear.
        for (const auto &text : log.texts())
            if (text.text == QLatin1String("Leading") || text.text == QLatin1String("Twelve"))
                members << text.text;
        QCOMPARE(members, QStringList{expected});
    }

    // Whatever type the file declares for the members' key and however the
    // keys are stored, 12 is printed with its two members, in person-number
    // order, and with none of 1, 112 or 120: under the id "12" and under
    // the id as the list shows it ("12.0" where the key is a real).
    void membersInEveryKeyType_data()
    {
        // Supplies the columns keys and storedKeys, which the test fetches as ints and casts back
        // to their types.
        testing::addKeyTypeRows();
    }
    void membersInEveryKeyType()
    {
        QFETCH(int, keys);
        QFETCH(int, storedKeys);
        // The braces are needed: with round brackets this line would declare a function with a
        // parameter named keys.
        testing::TempDatabase file{testing::Keys(keys)};
        QVERIFY(file.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name) VALUES ('1', 'A2', 'A'), "
                                         "('12', 'A2', 'B'), ('112', 'A2', 'C'), ('120', 'A2', 'D')")));
        // Of the two members of 12 the one with prs_nr 2 is inserted first, so printing in the
        // order of storage would give Second before First and fail.
        QString members = QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name) VALUES "
                                         "('1', '2', %2, 'Second'), ('2', '1', %1, 'One'), ('3', '1', %2, 'First'), "
                                         "('4', '1', %3, 'OneTwelve'), ('5', '1', %4, 'OneTwenty')");
        // Each arg() fills the lowest marker left, so 1 goes to %1, 12 to both places of %2, 112
        // to %3 and 120 to %4. The keys have to stay in this order.
        for (const char *key : {"1", "12", "112", "120"})
            members = members.arg(testing::keyLiteral(testing::StoredKeys(storedKeys), key));
        QVERIFY(file.exec(members));
        // The key as the query returns it, which may read 12.0 instead of 12.
        const QString listed = file.queryText(QStringLiteral("SELECT ges_id FROM a_gesuch WHERE a_name = 'B'"));
        testing::startWith(*AppInstance(), file.path());
        // Failures are collected for both ids, so one run shows which spelling went wrong and what
        // was printed under it.
        QStringList wrong;
        for (const QString &id : {QStringLiteral("12"), listed}) {
            const DrawLog log = printRecorded(PrintForm::D_A2, id);
            QStringList printed;
            for (const auto &text : log.texts())
                printed << text.text;
            // B is the applicant's name from the header; two members need one page and so bring no
            // labels.
            if (printed != QStringList{"B", "First", "Second"})
                wrong << QStringLiteral("under \"%1\": %2").arg(id, printed.join(QStringLiteral(", ")));
        }
        // Restored before the checks, which return on failure.
        testing::startWith(*AppInstance(), mDb.path());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QVERIFY(mMessages.shown.isEmpty());
    }

    // Without its members a print would pass for an application without
    // any: a failed members' statement prints nothing.
    void failedMembersStatementPrintsNothing_data()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    void failedMembersStatementPrintsNothing()
    {
        QFETCH(int, formIndex);
        testing::TempDatabase broken;
        QVERIFY(broken.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_name) VALUES (5, 'Rossi')")));
        // The application's row is still there, so it is the members' statement that fails and not
        // the one for the application.
        QVERIFY(broken.exec(QStringLiteral("DROP TABLE a_personen")));
        testing::startWith(*AppInstance(), broken.path());
        // Drops whatever opening this file may have reported, so that the count below is of the
        // print alone.
        mMessages.shown.clear();

        // Set up by hand instead of through printRecorded, because dialog.shown is needed
        // afterwards.
        DrawLog log;
        testing::ScriptedPrinterDialog dialog;
        dialog.answerRecording(log);
        testing::printThroughApp(kForms[formIndex].form, QStringLiteral("5"));
        // The print stops before the user is asked for a printer.
        QCOMPARE(dialog.shown, 0);
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().startsWith(QStringLiteral("Datenbankfehler:")));

        testing::startWith(*AppInstance(), mDb.path());
    }

    // The continuation picture is loaded before the job begins: without it
    // nothing is printed, not the first page alone. A print that needs no
    // continuation page goes on; the picture is looked for again next time.
    void missingContinuationPictureStopsTheJob_data()
    {
        QTest::addColumn<int>("formIndex");
        for (int i = 0; i < kForms.size(); ++i)
            QTest::newRow(kForms[i].name) << i;
    }
    void missingContinuationPictureStopsTheJob()
    {
        QFETCH(int, formIndex);
        const FormCase &form = kForms[formIndex];
        const QString fileName = QString::fromLatin1(printing::formPictureInfo(form.continuation).fileName);
        // remove() also returns false for a file that is not there, so this shows that the picture
        // had been in the folder.
        QVERIFY(QFile::remove(QDir(mForms.path()).filePath(fileName)));
        // Earlier prints may have loaded the picture already; without this the print would go on
        // with the loaded one and not miss the file.
        printing::forgetFormPictures();
        // Three members is the smallest number that needs the continuation page.
        const QList<QMap<QString, QString>> three(3, {{"p_name", "Rossi"}});

        const DrawLog missing = printRecorded(form.form, storeFamily({}, three));
        // Not even a Begin is logged.
        QVERIFY(missing.calls.isEmpty());
        QCOMPARE(mMessages.shown.size(), 1);
        QVERIFY(mMessages.shown.first().contains(QLatin1Char('"') + fileName + QLatin1Char('"')));

        // The first two members fit on page 1, so the missing picture does not matter to this
        // print.
        const DrawLog onePage = printRecorded(form.form, storeFamily({}, three.mid(0, 2)));
        QCOMPARE(onePage.pages(), 1);
        QVERIFY(onePage.has(DrawCall::Finish));

        // No forgetFormPictures here: the next print must look for the file by itself, which shows
        // that a failed load is not remembered. Writing it back also serves later rows, as an
        // Italian edition uses the same picture as its counterpart.
        QVERIFY(testing::writeTestPicture(mForms.path(), form.continuation));
        const DrawLog found = printRecorded(form.form, storeFamily({}, three));
        QCOMPARE(found.pages(), 2);
        // Still the one message of the first print; the two prints after it added none.
        QCOMPARE(mMessages.shown.size(), 1);
    }

    // Tried with one form only. The single showing proves that the print got as far as the choice
    // of a printer, and cancelling there is no error, so no message may follow.
    void cancelledDialogPrintsNothing()
    {
        const QString id = storeFamily({{"a_name", "Rossi"}}, {{{"p_name", "Rossi"}}});
        testing::ScriptedPrinterDialog dialog;
        dialog.answerCancel();
        AppInstance()->fctPrint_D_B2(id);
        QCOMPARE(dialog.shown, 1);
        QVERIFY(mMessages.shown.isEmpty());
    }

    // A current edition and its previous one draw the same pictures: once
    // loaded for one, they serve the other without the files.
    void editionsShareTheirPictures()
    {
        // Three members, so that the continuation picture is loaded as well as the first.
        const QList<QMap<QString, QString>> three(3, {{"p_name", "Rossi"}});
        const QString id = storeFamily({}, three);
        // Loads the A2 pictures through the current edition and the B2 pictures through the
        // previous one, so sharing is checked in both directions. One id serves for all four
        // prints, since the forms read the same tables.
        QCOMPARE(printRecorded(PrintForm::I_A2, id).pages(), 2);
        QCOMPARE(printRecorded(PrintForm::I_B2_old, id).pages(), 2);
        // With the files gone, only loaded pictures can serve; a print below that went to the
        // folder would find nothing.
        for (FormPicture picture : {FormPicture::A2_1_I, FormPicture::A2_X_I, FormPicture::B2_1_I, FormPicture::B2_X_I})
            QVERIFY(QFile::remove(QDir(mForms.path()).filePath(QString::fromLatin1(printing::formPictureInfo(picture).fileName))));
        QCOMPARE(printRecorded(PrintForm::I_A2_old, id).pages(), 2);
        QCOMPARE(printRecorded(PrintForm::I_B2, id).pages(), 2);
        QVERIFY(mMessages.shown.isEmpty());
        // Puts the files back for whatever test runs after this one.
        for (FormPicture picture : {FormPicture::A2_1_I, FormPicture::A2_X_I, FormPicture::B2_1_I, FormPicture::B2_X_I})
            QVERIFY(testing::writeTestPicture(mForms.path(), picture));
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the moc output has to be included after it;
// without that the meta-object code would be missing at link time.
TALVO_TEST_MAIN(FamilyPrintTest)
#include "test_family_print.moc"
