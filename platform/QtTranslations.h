#pragma once

// Qt's own texts (the Yes, No and OK of the message boxes, the printer
// dialog, a text field's context menu) in the program's language, from Qt's
// translation catalogs.

#include <QLocale>
#include <QStringList>

namespace platform {

// Where Qt's catalogs are looked for, in this order: Qt's own translations
// folder, then "translations" beside the executable, where a deployment of
// Qt with the program puts them.
QStringList qtTranslationFolders();

// Makes Qt speak `language`, replacing the catalog installed before. Where
// no folder holds a catalog of that language Qt speaks English; returns
// whether one was found.
bool useQtTranslations(QLocale::Language language, const QStringList &folders = qtTranslationFolders());

} // namespace platform
