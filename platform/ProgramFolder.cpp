/*
 * Builds paths in the executable's folder, or in a process-wide override while one is set; a
 * path's existence is checked only on request.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
QString gOverride;
}

bool FolderItem::exists() const
{
    return !mPath.isEmpty() && QFileInfo::exists(mPath);
}

QString programFolder()
{
    if (!gOverride.isEmpty())
        return gOverride;
    return QCoreApplication::applicationDirPath();
}

FolderItem fileInProgramFolder(const QString &name)
{
    // QDir::filePath() returns an absolute name unchanged.
    return FolderItem(QDir(programFolder()).filePath(name));
}

void setProgramFolderOverride(const QString &folder)
{
    gOverride = folder;
}

} // namespace platform
