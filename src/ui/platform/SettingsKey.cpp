/*
 * Builds the path of the settings folder and creates it on request, turning a failure into an
 * exception that carries the reason.
 */
#include "ui/platform/SettingsKey.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <stdexcept>
#include <system_error>

QString TSettingsKey::Path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Orvande/Initialisation/Varanel";
}

void TSettingsKey::Create() {
    const QString path = Path();
    std::error_code error;
    std::filesystem::create_directories(path.toStdString(), error);
    // The QDir test catches a path that gave no error code yet is no folder.
    if (error || !QDir(path).exists()) {
        const std::string reason = error ? error.message() : "it is not a folder";
        throw std::runtime_error("The settings key " + path.toStdString() + " cannot be created: " + reason);
    }
}
