#pragma once

// What the family window's source files share: the shared values they test
// and the table that ties the detail panel to the cells of a person-list row.

#include "frmGesFamilie.h"

#include "core/App.h"
#include "core/Language.h"
#include "windows/common/FieldRules.h"

class QComboBox;
class QLineEdit;

namespace family {

// At most this many family members.
constexpr int kMaxPersons = 8;

using toolkit::app;
using toolkit::inUpdateMode;
using toolkit::italian;

// One value of the detail panel and the cell of the row that holds it: a
// text field, or a choice list that shows the text of a code table's code
// (a list without lookups shows the cell as it is). The hidden code fields
// of the three questions are filled by their own rules (question).
struct PanelCell {
    int cell;
    QLineEdit *(frmGesFamilie::*field)() const;
    QComboBox *(frmGesFamilie::*list)() const;
    QString (App::*toText)(const QString &) const;
    QString (App::*toCode)(const QString &) const;
    bool question;
};

// In the order in which the panel is filled from a row.
inline const PanelCell kPanelCells[] = {
    {0, &frmGesFamilie::fld_fp_name, nullptr, nullptr, nullptr, false},
    {1, &frmGesFamilie::fld_fp_vname, nullptr, nullptr, nullptr, false},
    {2, &frmGesFamilie::fld_fp_gebdat, nullptr, nullptr, nullptr, false},
    {3, nullptr, &frmGesFamilie::cbFpBez, nullptr, nullptr, false},
    {7, &frmGesFamilie::fld_fp_gebort, nullptr, nullptr, nullptr, false},
    {8, &frmGesFamilie::fld_fp_gebland, nullptr, nullptr, nullptr, false},
    {9, nullptr, &frmGesFamilie::cbFpKonfession, &App::fctGetKonfessionLongTxt, &App::fctGetKonfessionShortTxt, false},
    {10, nullptr, &frmGesFamilie::cbFpSex, &App::fctGetSexLongTxt, &App::fctGetSexShortTxt, false},
    {11, nullptr, &frmGesFamilie::cbFpZivilstand, &App::fctGetZivilstandLongTxt, &App::fctGetZivilstandShortTxt, false},
    {13, &frmGesFamilie::fld_fp_name_m, nullptr, nullptr, nullptr, false},
    {14, &frmGesFamilie::fld_fp_vname_m, nullptr, nullptr, nullptr, false},
    {15, &frmGesFamilie::fld_fp_name_v, nullptr, nullptr, nullptr, false},
    {16, &frmGesFamilie::fld_fp_vname_v, nullptr, nullptr, nullptr, false},
    {17, &frmGesFamilie::fld_fp_staat, nullptr, nullptr, nullptr, false},
    {18, &frmGesFamilie::fld_fp_visum, nullptr, nullptr, nullptr, false},
    {21, &frmGesFamilie::fld_fp_einreise_dat, nullptr, nullptr, nullptr, false},
    {22, &frmGesFamilie::fld_fp_bez_andere, nullptr, nullptr, nullptr, false},
    {23, &frmGesFamilie::fld_fp_ausweis_dat, nullptr, nullptr, nullptr, false},
    {24, &frmGesFamilie::fld_fp_email, nullptr, nullptr, nullptr, false},
    {12, &frmGesFamilie::fld_vorstrafe, nullptr, nullptr, nullptr, true},
    {19, &frmGesFamilie::fld_ausweis, nullptr, nullptr, nullptr, true},
    {20, &frmGesFamilie::fld_einreise, nullptr, nullptr, nullptr, true},
};

} // namespace family
