/*
 * Builds two candidate paths for the manual and looks at the disk on each call, so nothing is
 * remembered between calls.
 */
#include "ui/platform/ManualFile.h"

#include "ui/platform/BuildConfig.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ManualName = QStringLiteral("Varanel.html");

} // namespace

QString ManualFile(const QString& programFolder) {
    const QString beside = programFolder + ManualName;
    const QString installed = QDir::cleanPath(
        programFolder + QString::fromUtf8(BuildConfig::ManualFolderFromProgram) + '/' + ManualName);
    // With both files present, the one beside the program wins.
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}
