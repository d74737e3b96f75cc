#pragma once

#include <QString>
#include <QStringList>

// The version of the program as the build gives it.
struct TVersion {
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
};

TVersion ProgramVersion();
// "V" and the three numbers, each of at least two digits: 1.5.0 gives "V01.05.00".
QString VersionText(const TVersion& version);
// The comment lines of the build configuration, in order.
QStringList ProgramComments();
// The operating system's own name, as the about box shows it.
QString OperatingSystemName();
