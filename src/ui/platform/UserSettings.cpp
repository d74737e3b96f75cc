#include "ui/platform/UserSettings.h"

#include "ui/platform/SettingsKey.h"

#include <QSettings>
#include <QVariant>

namespace {

QVariant Value(const QString& key, const QVariant& fallback) {
    return QSettings(TSettingsKey::Path() + "/Varanel.ini", QSettings::IniFormat).value(key, fallback);
}

void SetValue(const QString& key, const QVariant& value) {
    QSettings(TSettingsKey::Path() + "/Varanel.ini", QSettings::IniFormat).setValue(key, value);
}

} // namespace

QStringList TUserSettings::RecentFiles() {
    return Value("RecentFiles", QStringList{}).toStringList();
}

void TUserSettings::SetRecentFiles(const QStringList& files) {
    SetValue("RecentFiles", files);
}

QString TUserSettings::LastFolder() {
    return Value("LastFolder", QString()).toString();
}

void TUserSettings::SetLastFolder(const QString& folder) {
    SetValue("LastFolder", folder);
}

QString TUserSettings::Optimiser() {
    return Value("Optimiser", "classic").toString();
}

void TUserSettings::SetOptimiser(const QString& name) {
    SetValue("Optimiser", name);
}

double TUserSettings::InjectionTime() {
    return Value("InjectionTime", 4.0).toDouble();
}

void TUserSettings::SetInjectionTime(double seconds) {
    SetValue("InjectionTime", seconds);
}
