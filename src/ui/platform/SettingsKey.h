#pragma once

#include <QString>

// The per-user settings key of the program: the folder Orvande/Initialisation/Varanel under the
// XDG configuration folder ($XDG_CONFIG_HOME, by default ~/.config). It holds no values; the
// program only makes sure it exists when it closes.
class TSettingsKey {
  public:
    static QString Path();
    // Creates the key, and the folders above it, when it is missing. Throws std::runtime_error
    // with the system's reason when it cannot be created.
    static void Create();
};
