/*
 * Turns the build configuration's version and comments, and Qt's name for the system, into values
 * ready to show.
 */
#include "ui/platform/VersionInfo.h"

#include "ui/platform/BuildConfig.h"

#include <QSysInfo>

TVersion ProgramVersion() {
    return TVersion{BuildConfig::VersionMajor, BuildConfig::VersionMinor, BuildConfig::VersionPatch};
}

QString VersionText(const TVersion& version) {
    return QString::asprintf("V%02d.%02d.%02d", version.Major, version.Minor, version.Patch);
}

// SkipEmptyParts drops blank lines, so a trailing line feed adds no entry.
QStringList ProgramComments() {
    return QString::fromUtf8(BuildConfig::Comments).split('\n', Qt::SkipEmptyParts);
}

QString OperatingSystemName() {
    return QSysInfo::prettyProductName();
}
