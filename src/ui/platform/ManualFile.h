#pragma once

#include <QString>

// The help manual "Varanel.html" of the program in `programFolder` (ending in a separator): beside
// the program, as in the build folder, or else in the data folder where `cmake --install` and the
// Debian package put it (share/varanel, found from the program's folder). When neither holds it,
// the path beside the program, which the help window then reports as unreadable.
QString ManualFile(const QString& programFolder);
