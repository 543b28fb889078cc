#pragma once

// What the family window's tests share: a database of their own, recorded
// messages, a window opened for a form type, language and edit mode, and
// stored applications and members.

#include "tests/support/TestMain.h"
#include "tests/support/TestSupport.h"

#include "windows/family/frmGesFamilie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

namespace familytest {

inline App &app()
{
    return *AppInstance();
}

// A fresh database, opened as the program does, and recorded messages.
class Environment {
public:
    explicit Environment(testing::Keys keys = testing::Keys::AsNumbers)
    {
        messages = std::make_unique<testing::RecordingMessages>();
        db = std::make_unique<testing::TempDatabase>(keys);
        testing::startWith(app(), db->path());
    }
    ~Environment()
    {
        app().mDB.reset();
        app().gGesStatus.clear();
        app().gGdGesuchType.clear();
        app().gGesId.clear();
        app().gPrsId.clear();
    }
    std::unique_ptr<testing::RecordingMessages> messages;
    std::unique_ptr<testing::TempDatabase> db;
};

// A family window as the list window creates it: the shared values first,
// then the window (its open event reads them).
inline std::unique_ptr<frmGesFamilie> openWindow(const QString &type, const QString &lang,
                                                 const QString &status = QStringLiteral("New"))
{
    app().gGdGesuchType = type;
    app().mLang = lang;
    app().gGesStatus = status;
    return std::make_unique<frmGesFamilie>();
}

// New: the list window empties the ids and makes the one load call.
inline std::unique_ptr<frmGesFamilie> newApplication(const QString &type, const QString &lang)
{
    auto window = openWindow(type, lang, QStringLiteral("New"));
    app().gGesId.clear();
    app().gPrsId.clear();
    window->fctNewGesuch(app().gGesId);
    return window;
}

// Edit or Copy of a list row.
inline std::unique_ptr<frmGesFamilie> editApplication(const QString &type, const QString &lang, const QString &gesId,
                                                      const QString &prsId, const QString &mode)
{
    auto window = openWindow(type, lang, mode);
    app().gGesId = gesId;
    app().gPrsId = prsId;
    window->fctEditGesuch(gesId, prsId, mode);
    return window;
}

inline QString sqlText(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

inline bool insertRow(const testing::TempDatabase &db, const QString &table, const QMap<QString, QString> &columns)
{
    QStringList names;
    QStringList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        values << sqlText(it.value());
    }
    return db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), values.join(',')));
}

// Every p_ column of a member filled, so that its row is complete.
inline QMap<QString, QString> completeMember(int prsId, int gesId, int prsNr, const QString &name)
{
    return {{"prs_id", QString::number(prsId)}, {"prs_nr", QString::number(prsNr)}, {"ges_id", QString::number(gesId)},
            {"p_name", name}, {"p_vname", "Anna"}, {"p_geb_datum", "02.03.2010"}, {"p_gebort", "Roma"},
            {"p_gebland", "Italia"}, {"p_konfession", "K"}, {"p_sex", "W"}, {"p_zstand", "L"}, {"p_vorstrafe", "N"},
            {"p_name_m", "Verdi"}, {"p_vname_m", "Maria"}, {"p_name_v", "Rossi"}, {"p_vname_v", "Paolo"},
            {"p_staat", "Italia"}, {"p_visum", "Roma"}, {"p_pass_id", "P"}, {"p_einreise", "J"},
            {"p_einreise_dat", "01.01.2024"}, {"p_verhaeltnis", "K"}, {"p_verhaeltnis_anders", ""},
            {"p_pass_id_dat", "01.01.2030"}, {"p_email", "anna@example.ch"}};
}

inline QCheckBox *passBox(const frmGesFamilie &window)
{
    return window.findChild<QCheckBox *>(QStringLiteral("cbPassB2"));
}

inline QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

inline QStringList row(const frmGesFamilie &window, int index)
{
    QStringList cells;
    for (int cell = 0; cell < frmGesFamilie::CellCount; ++cell)
        cells << window.cellText(index, cell);
    return cells;
}

} // namespace familytest
