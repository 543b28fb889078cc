#include "EditWindows.h"

#include "ModalDialogs.h"

#include "core/App.h"
#include "platform/Messages.h"
#include "windows/applicant/frmGesDetail.h"

namespace {

EditWindowOpener *gOpener = nullptr;

} // namespace

EditWindowOpener &editWindows()
{
    static ProgramEditWindows program;
    return gOpener ? *gOpener : program;
}

void setEditWindowOpener(EditWindowOpener *opener)
{
    gOpener = opener;
}

void ProgramEditWindows::editApplicant(QWidget *parent, const QString &gesId, const QString &prsId,
                                       const QString &mode)
{
    frmGesDetail window(parent);
    window.fctEditGesuch(gesId, prsId, mode);
    modal::runModal(window);
}

// The family window is not part of this program yet: say so plainly rather
// than open nothing silently.
bool ProgramEditWindows::editFamily(QWidget *, const QString &, const QString &, const QString &)
{
    return newFamily(nullptr, QString());
}

bool ProgramEditWindows::newFamily(QWidget *, const QString &)
{
    platform::messages().showMessage(familyNotAvailableText(AppInstance()->mLang));
    return false;
}

QString familyNotAvailableText(const QString &language)
{
    if (language == QLatin1String("I"))
        return QStringLiteral("Le domande di ricongiungimento familiare (A2, B2) non si possono ancora aprire.");
    return QStringLiteral("Gesuche für den Familiennachzug (A2, B2) können noch nicht geöffnet werden.");
}
