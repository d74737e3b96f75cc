/*
 * Keeps the user's values in one INI file. Getters read through Value and setters write through
 * SetValue; the planning options are stored as one text under a single key.
 */
#include "ui/platform/UserSettings.h"

#include "plan/PlanSettings.h"
#include "ui/platform/SettingsKey.h"

#include <QSettings>
#include <QVariant>

namespace {

QVariant Value(const QString& key, const QVariant& fallback) {
    return QSettings(TSettingsKey::Path() + "/Varanel.ini", QSettings::IniFormat).value(key, fallback);
}

// QSettings objects on the same file share their changes within a process, so a later Value call
// sees this one without an explicit sync.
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

TPlanOptions TUserSettings::PlanOptions() {
    // Starts at the defaults of TPlanOptions; ReadPlanSettings then works on it in place.
    TPlanOptions options;
    ReadPlanSettings(Value("PlanOptions", QString()).toString().toStdString(), options);
    return options;
}

void TUserSettings::SetPlanOptions(const TPlanOptions& options) {
    SetValue("PlanOptions", QString::fromStdString(PlanSettingsText(options)));
}
