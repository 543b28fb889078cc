#pragma once

// Stand-ins shared by the list window's tests: no network, answers for the
// modal dialogs, a recording edit-window opener and printer, and a fixture
// of applications and family members.

#include "core/App.h"
#include "core/FormPrinter.h"
#include "platform/HttpsClient.h"
#include "tests/support/TestSupport.h"
#include "windows/list/EditWindows.h"
#include "windows/list/ListSettings.h"
#include "windows/list/ModalDialogs.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

namespace listtest {

// Records the requests and never answers, so no test goes out to a network.
class NoNetwork : public platform::HttpsClient {
public:
    NoNetwork() { platform::setHttpsClient(this); }
    ~NoNetwork() override { platform::setHttpsClient(nullptr); }
    QList<QUrl> requested;
    void get(const platform::HttpsRequest &request, QObject *, Callback) override { requested.append(request.url); }
};

// Answers every modal dialog with `answer` instead of running its loop.
class ModalAnswers {
public:
    using Answer = std::function<int(QDialog &)>;
    explicit ModalAnswers(Answer answer)
    {
        modal::setRunner([this, answer](QDialog &dialog) {
            shown.append(dialog.metaObject()->className());
            parents.append(dialog.parentWidget());
            return answer(dialog);
        });
    }
    ~ModalAnswers() { modal::setRunner({}); }
    QStringList shown;      // class names, in order
    QList<QWidget *> parents;
};

struct HandOver {
    QString window; // "applicant", "family", "newFamily"
    QString gesId;
    QString prsId;
    QString mode;
    // Shared values at the moment of the call.
    QString gdGesuchType;
    QString gesStatus;
    QString sharedGesId;
    QString sharedPrsId;
};

// Records what the list window hands over and, while the "window" is open,
// runs `whileOpen` (to save, for example).
class RecordingEditWindows : public EditWindowOpener {
public:
    RecordingEditWindows() { setEditWindowOpener(this); }
    ~RecordingEditWindows() override { setEditWindowOpener(nullptr); }
    QList<HandOver> calls;
    std::function<void()> whileOpen;

    void editApplicant(QWidget *, const QString &gesId, const QString &prsId, const QString &mode) override
    {
        record(QStringLiteral("applicant"), gesId, prsId, mode);
    }
    bool editFamily(QWidget *, const QString &gesId, const QString &prsId, const QString &mode) override
    {
        record(QStringLiteral("family"), gesId, prsId, mode);
        return true;
    }
    bool newFamily(QWidget *, const QString &gesId) override
    {
        record(QStringLiteral("newFamily"), gesId, QString(), QString());
        return true;
    }

private:
    void record(const QString &window, const QString &gesId, const QString &prsId, const QString &mode)
    {
        App *app = AppInstance();
        calls.append({window, gesId, prsId, mode, app->gGdGesuchType, app->gGesStatus, app->gGesId, app->gPrsId});
        if (whileOpen)
            whileOpen();
    }
};

using RecordingPrinter = testing::RecordingPrinter;

inline QString quoted(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

inline bool addGesuch(const testing::TempDatabase &db, int gesId, const QString &art, const QString &name,
                      const QString &vname, const QString &bewtyp = QString(), const QString &bewAndere = QString(),
                      const QString &gebDatum = QStringLiteral("01.01.1980"),
                      const QString &von = QStringLiteral("01.02.2024"), const QString &bis = QStringLiteral("31.01.2025"))
{
    return db.exec(QStringLiteral("INSERT INTO a_gesuch (ges_id, a_art, a_name, a_vname, a_geb_datum, a_bewtyp, "
                                  "a_bew_andere, a_dauer_von, a_dauer_bis) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9)")
                       .arg(gesId)
                       .arg(quoted(art), quoted(name), quoted(vname), quoted(gebDatum), quoted(bewtyp),
                            quoted(bewAndere), quoted(von), quoted(bis)));
}

inline bool addPerson(const testing::TempDatabase &db, int prsId, int gesId, const QString &name, const QString &vname,
                      const QString &gebDatum = QStringLiteral("02.02.2010"))
{
    return db.exec(QStringLiteral("INSERT INTO a_personen (prs_id, prs_nr, ges_id, p_name, p_vname, p_geb_datum) "
                                  "VALUES (%1, 1, %2, %3, %4, %5)")
                       .arg(prsId)
                       .arg(gesId)
                       .arg(quoted(name), quoted(vname), quoted(gebDatum)));
}

} // namespace listtest
