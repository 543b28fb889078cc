#pragma once

// The program's folder (the folder of the executable) and files in it.

#include <QString>

namespace platform {

class FolderItem {
public:
    explicit FolderItem(QString path) : mPath(std::move(path)) {}
    QString path() const { return mPath; }
    bool exists() const;

private:
    QString mPath;
};

QString programFolder();
FolderItem fileInProgramFolder(const QString &name);

// Test seam: makes programFolder() answer with another folder; empty resets.
void setProgramFolderOverride(const QString &folder);

} // namespace platform
