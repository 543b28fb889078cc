/*
 * Decides between German and Italian by exact, case-sensitive code comparison.
 */
#include "Language.h"

#include "App.h"

namespace lang {

bool isItalian(const QString &code, Fallback fallback)
{
    if (fallback == Fallback::Italian)
        return code != QLatin1String("D");
    return code == QLatin1String("I");
}

bool italian(Fallback fallback)
{
    // Without an application object the empty code makes the result follow the fallback's
    // language.
    const App *app = AppInstance();
    return isItalian(app ? app->mLang : QString(), fallback);
}

QString pick(const QString &german, const QString &italianText, Fallback fallback)
{
    return italian(fallback) ? italianText : german;
}

} // namespace lang
