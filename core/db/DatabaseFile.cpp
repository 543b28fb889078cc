/*
 * Builds the database under a side name and renames it once the schema is committed and the
 * connection closed, so a half-made file never stands under the final name.
 */
#include "DatabaseFile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace db {

bool createDatabaseFile(const QString &path, const QString &schemaSql, QString *errorText)
{
    auto fail = [&](const QString &text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("%1 exists already").arg(path));

    const QString partial = path + QStringLiteral(".new");
    // A leftover from a run that was cut short would otherwise be opened with its old content.
    QFile::remove(partial);
    sqlite3 *handle = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(partial).constData(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *message = nullptr;
    if (rc == SQLITE_OK) {
        const QByteArray script = "BEGIN;\n" + schemaSql.toUtf8() + "\nCOMMIT;";
        rc = sqlite3_exec(handle, script.constData(), nullptr, nullptr, &message);
    }
    // Both error texts are copied here, before the message is freed and the handle closed.
    const QString error = message ? QString::fromUtf8(message)
                                  : (handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("cannot create"));
    sqlite3_free(message);
    sqlite3_close_v2(handle);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        return fail(error);
    }
    // QFile::rename does not overwrite, so a file that appeared at path meanwhile stays and the
    // call fails.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return fail(QStringLiteral("cannot move the new database to %1").arg(path));
    }
    return true;
}

} // namespace db
