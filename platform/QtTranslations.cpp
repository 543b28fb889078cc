#include "QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {

namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator> gInstalled;

// "qtbase" is Qt's catalog of the modules the program uses; "qt" the
// combined one that a deployment beside the executable writes.
const char *const kCatalogs[] = {"qtbase", "qt"};

} // namespace

QStringList qtTranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

bool useQtTranslations(QLocale::Language language, const QStringList &folders)
{
    delete gInstalled; // also takes it out of the application's translators

    auto translator = new QTranslator(QCoreApplication::instance());
    const QLocale locale(language);
    for (const QString &folder : folders) {
        for (const char *catalog : kCatalogs) {
            if (translator->load(locale, QString::fromLatin1(catalog), QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                gInstalled = translator;
                return true;
            }
        }
    }
    delete translator;
    return false;
}

} // namespace platform
