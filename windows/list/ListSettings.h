#pragma once

// Settings of the list window, compiled in at build time (the program reads
// no configuration file). Tests may replace them.

#include <QString>

namespace listsettings {

// The update server's address; the update information is read from its
// root. Empty: no update check.
QString updateServerUrl();
void setUpdateServerUrl(const QString &url);

// The help document's address for a language code: Italian for "I",
// German otherwise.
QString helpUrl(const QString &language);
void setHelpUrls(const QString &german, const QString &italian);

// Time the update request may go without progress before it is given up.
int updateTimeoutMs();
void setUpdateTimeoutMs(int milliseconds);

// The update information is a few hundred bytes; anything beyond this is
// not it.
constexpr qint64 kMaxUpdateInfoBytes = 32 * 1024;

// Brings back the compiled-in values.
void resetToBuildSettings();

} // namespace listsettings
