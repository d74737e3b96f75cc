#include "ui/FileNames.h"

#include <QFile>
#include <QFileInfo>

QString FolderOf(const QString& fileName) {
    return QFileInfo(fileName).absolutePath() + '/';
}

std::string LocalFileName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}
