#pragma once

// Opening a web address in the system's browser, replaceable for tests.

#include <QUrl>

namespace platform {

class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual bool openUrl(const QUrl &url) = 0;
};

BrowserOpener &browser();
// Replaces the opener; nullptr brings back the system's. Not owned.
void setBrowserOpener(BrowserOpener *opener);

} // namespace platform
