#pragma once

#include <QString>
#include <QStringList>

#include "plan/PlanOptions.h"

// The values the user sets that outlive a run: the planning choices (the plan's options as the core
// writes them), the files opened or saved last and the folder used last. Kept in one file inside the
// program's settings key.
class TUserSettings {
  public:
    // The kept planning choices over the defaults of TPlanOptions.
    static TPlanOptions PlanOptions();
    // Keeps the planning choices of the options (PlanSettingsText).
    static void SetPlanOptions(const TPlanOptions& options);

    static QStringList RecentFiles();
    static void SetRecentFiles(const QStringList& files);

    // The folder a file was last opened from or written to; empty when unset.
    static QString LastFolder();
    static void SetLastFolder(const QString& folder);
};
