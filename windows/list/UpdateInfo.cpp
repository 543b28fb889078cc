/*
 * Builds the address to ask for update information and checks the answer before handing it on. The
 * same address check serves both ends: the configured server and the download page named in the
 * answer. Unusable input comes back as an empty value, not as an error.
 */
#include "UpdateInfo.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace update {

namespace {

constexpr int kMaxVersionLength = 20;
constexpr int kMaxAddressLength = 2048;
const QString kUpdateInfoFile = QStringLiteral("talvo_version.jsn");

} // namespace

bool looksLikeVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return text.size() <= kMaxVersionLength && pattern.match(text).hasMatch();
}

bool isHttpsAddress(const QString &text)
{
    if (text.isEmpty() || text.size() > kMaxAddressLength)
        return false;
    // Strict parsing rejects a malformed address that the default mode would try to repair.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

std::optional<UpdateInfo> readUpdateInfo(const QByteArray &body)
{
    if (body.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;

    const QJsonObject object = document.object();
    const QJsonValue baseUrl = object.value(QLatin1String("BaseURL"));
    const QJsonValue version = object.value(QLatin1String("Version"));
    if (!baseUrl.isString() || !version.isString())
        return std::nullopt;
    if (!isHttpsAddress(baseUrl.toString()) || !looksLikeVersion(version.toString()))
        return std::nullopt;
    return UpdateInfo{object, version.toString(), baseUrl.toString()};
}

QUrl updateInfoAddress(const QString &serverUrl)
{
    if (!isHttpsAddress(serverUrl))
        return QUrl();
    QUrl folder(serverUrl);
    QString path = folder.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    folder.setPath(path + kUpdateInfoFile);
    // A query or fragment in the setting would otherwise carry over into the file's address.
    folder.setQuery(QString());
    folder.setFragment(QString());
    return folder;
}

bool isNewer(const QString &version, const QString &than)
{
    // Strict comparison: an equal version does not count as newer.
    return version > than;
}

} // namespace update
