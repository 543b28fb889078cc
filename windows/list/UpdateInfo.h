#pragma once

// The update information "talvo_version.jsn" on the update server: a JSON
// object whose text members "Version" and "BaseURL" name the newest program
// version and its download page. It comes from outside, so only an answer
// that has exactly that shape, a plausible version text and an https
// download address is taken.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace update {

struct UpdateInfo {
    QJsonObject object; // the whole parsed answer
    QString version;    // "Version"
    QString baseUrl;    // "BaseURL", as written
};

// The parsed answer, or nothing when it is not usable update information.
std::optional<UpdateInfo> readUpdateInfo(const QByteArray &body);

// Digits separated by single points, such as "4.1.0"; short.
bool looksLikeVersion(const QString &text);

// A well-formed https address with a host.
bool isHttpsAddress(const QString &text);

// The address of the update information in the folder `serverUrl`; empty
// when the setting is not an https address.
QUrl updateInfoAddress(const QString &serverUrl);

// Versions compare as text from the left, a text that begins a longer one
// being the smaller: 4.10.0 is newer than 4.1.0, 10.0.0 is older.
bool isNewer(const QString &version, const QString &than);

} // namespace update
