/*
 * Holds the update server address, the help addresses and the update timeout for the whole
 * process. Values start from the build's definitions, and the setters change them in memory only,
 * until a reset or the program's end.
 */
#include "ListSettings.h"

#include "core/Language.h"

#ifndef TALVO_UPDATE_SERVER_URL
#error "TALVO_UPDATE_SERVER_URL must be defined by the build"
#endif
#ifndef TALVO_HELP_URL_D
#error "TALVO_HELP_URL_D must be defined by the build"
#endif
#ifndef TALVO_HELP_URL_I
#error "TALVO_HELP_URL_I must be defined by the build"
#endif

namespace listsettings {

namespace {

constexpr int kDefaultUpdateTimeoutMs = 15000;

struct Values {
    QString updateServer = QStringLiteral(TALVO_UPDATE_SERVER_URL);
    QString helpGerman = QStringLiteral(TALVO_HELP_URL_D);
    QString helpItalian = QStringLiteral(TALVO_HELP_URL_I);
    int updateTimeoutMs = kDefaultUpdateTimeoutMs;
};

// Created on first use, so it is ready even for callers that run during static initialisation.
Values &values()
{
    static Values v;
    return v;
}

} // namespace

QString updateServerUrl() { return values().updateServer; }
void setUpdateServerUrl(const QString &url) { values().updateServer = url; }

QString helpUrl(const QString &language)
{
    // Whatever isItalian does not accept gets the German address.
    return lang::isItalian(language) ? values().helpItalian : values().helpGerman;
}

void setHelpUrls(const QString &german, const QString &italian)
{
    values().helpGerman = german;
    values().helpItalian = italian;
}

int updateTimeoutMs() { return values().updateTimeoutMs; }
void setUpdateTimeoutMs(int milliseconds) { values().updateTimeoutMs = milliseconds; }

// A fresh Values carries the member defaults, so all settings go back together.
void resetToBuildSettings() { values() = Values(); }

} // namespace listsettings
