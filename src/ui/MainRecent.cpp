#include "ui/Main.h"

#include "ui/GuardedHandler.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

constexpr qsizetype RecentFileCount = 8;

} // namespace

void TMainFrm::BuildRecentMenu() {
    OpenRecent1 = new QMenu("Open Recent", File1);
    OpenRecent1->setObjectName("OpenRecent1");
    File1->insertMenu(Saveas1, OpenRecent1);
    FillRecentMenu();
}

// One entry a file, newest first, numbered for the keyboard; the full path is its tip.
void TMainFrm::FillRecentMenu() {
    OpenRecent1->clear();
    const QStringList files = TUserSettings::RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& fileName = files[i];
        QAction* entry =
            OpenRecent1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(fileName).fileName()));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setStatusTip(fileName);
        entry->setToolTip(fileName);
        ConnectGuarded(entry, &QAction::triggered, this, [this, fileName] { OpenRecentFile(fileName); });
    }
    OpenRecent1->setEnabled(!files.isEmpty());
}

void TMainFrm::OpenRecentFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        QStringList files = TUserSettings::RecentFiles();
        files.removeAll(fileName);
        TUserSettings::SetRecentFiles(files);
        FillRecentMenu();
        TMessageBox::Show(this, fileName + " is not there any more: it is taken off the recent files.");
        return;
    }
    if (!MayDiscardWork()) {
        return;
    }
    BackToFirstStep();
    OpenFile(fileName);
}

void TMainFrm::RememberFile(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = TUserSettings::RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    TUserSettings::SetRecentFiles(files.mid(0, RecentFileCount));
    FillRecentMenu();
}
