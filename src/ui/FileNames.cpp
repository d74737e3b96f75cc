/*
 * Takes file names apart and converts them through Qt; a relative name is resolved against the
 * current directory before its folder is taken.
 */
#include "ui/FileNames.h"

#include "ui/platform/UserSettings.h"

#include <QFile>
#include <QFileInfo>

QString FolderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath() + '/';
}

void RememberLastFolder(QString& lastDirectory, const QString& fileName) {
    lastDirectory = FolderOf(fileName);
    TUserSettings::SetLastFolder(lastDirectory);
}

std::string LocalFileName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}
