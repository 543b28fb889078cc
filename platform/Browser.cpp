/*
 * Hands a web address to the desktop through Qt, or to a replacement opener; the choice is made
 * anew at each browser() call.
 */
#include "Browser.h"

#include <QDesktopServices>

namespace platform {

namespace {

class SystemBrowser : public BrowserOpener {
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

BrowserOpener *gOpener = nullptr;

} // namespace

BrowserOpener &browser()
{
    static SystemBrowser system;
    return gOpener ? *gOpener : system;
}

void setBrowserOpener(BrowserOpener *opener)
{
    gOpener = opener;
}

} // namespace platform
