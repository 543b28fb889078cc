// Build tool: places a fresh database file made from the schema script,
// only where no database file is yet.

#include "core/db/DatabaseFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: make_database SCHEMA.sql DATABASE.sqlite\n";
        return 2;
    }
    const QString target = args[2];
    if (QFileInfo::exists(target))
        return 0; // keep the user's data
    QFile schema(args[1]);
    if (!schema.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    QString error;
    if (!db::createDatabaseFile(target, QString::fromUtf8(schema.readAll()), &error)) {
        err << "cannot create " << target << ": " << error << "\n";
        return 1;
    }
    return 0;
}
