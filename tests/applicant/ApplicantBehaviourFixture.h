#pragma once

// A fresh database opened as at start-up, recorded dialogs and printing, and
// an applicant window opened as the list window opens it.

#include "core/App.h"
#include "core/FormPrinter.h"
#include "tests/support/TestSupport.h"
#include "windows/applicant/frmGesDetail.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace applicanttest {

inline App &app()
{
    return *AppInstance();
}

using RecordingPrinter = testing::RecordingPrinter;

// One test's world: its own database file, dialogs that answer from a list
// and a print method that records.
class Session {
public:
    explicit Session(const QString &language = QStringLiteral("I"))
    {
        testing::startWith(app(), db.path());
        app().mLang = language;
        app().gGesId.clear();
        app().gPrsId.clear();
        app().gGesStatus.clear();
        app().gGdGesuchType.clear();
    }

    // As the list window does it: shared values first, then the window,
    // whose open event runs, then the one load call.
    std::unique_ptr<frmGesDetail> open(const QString &formType, const QString &gesId, const QString &prsId,
                                       const QString &mode)
    {
        app().gGdGesuchType = formType;
        app().gGesStatus = mode;
        app().gGesId = gesId;
        app().gPrsId = prsId;
        auto window = std::make_unique<frmGesDetail>();
        window->fctEditGesuch(gesId, prsId, mode);
        return window;
    }

    std::unique_ptr<frmGesDetail> openNew(const QString &formType)
    {
        return open(formType, QString(), QStringLiteral("0"), QStringLiteral("New"));
    }

    QString query(const QString &sql) const { return db.queryText(sql); }
    int count(const QString &sql) const { return db.queryText(sql).toInt(); }

    testing::TempDatabase db;
    testing::RecordingMessages messages;
    RecordingPrinter printer;
};

inline bool isRed(const QLabel *label)
{
    return frmGesDetail::labelColour(label) == 0xFF0000;
}

// Names of the window's labels that are red, sorted.
inline QStringList redLabels(const frmGesDetail &window)
{
    QStringList names;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (isRed(label))
            names.append(label->objectName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace applicanttest
