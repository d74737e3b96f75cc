#include "ui/platform/UserSettings.h"

#include "plan/OptimiserName.h"
#include "plan/PlanSettings.h"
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

TPlanOptions TUserSettings::PlanOptions() {
    TPlanOptions options;
    ReadPlanSettings(Value("PlanOptions", QString()).toString().toStdString(), options);
    return options;
}

void TUserSettings::SetPlanOptions(const TPlanOptions& options) {
    SetValue("PlanOptions", QString::fromStdString(PlanSettingsText(options)));
}

QString TUserSettings::Optimiser() {
    return QString::fromUtf8(OptimiserName(PlanOptions().Optimiser));
}

void TUserSettings::SetOptimiser(const QString& name) {
    TPlanOptions options = PlanOptions();
    options.Optimiser = OptimiserFromName(name.toStdString()).value_or(options.Optimiser);
    SetPlanOptions(options);
}

double TUserSettings::InjectionTime() {
    return PlanOptions().InjectionTime;
}

void TUserSettings::SetInjectionTime(double seconds) {
    TPlanOptions options = PlanOptions();
    options.InjectionTime = seconds;
    SetPlanOptions(options);
}
