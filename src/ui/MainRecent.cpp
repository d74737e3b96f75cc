/*
 * Keeps the Open Recent submenu in step with the recent files of SurveyDocument. BuildRecentMenu
 * needs File1, Save1 and SurveyDocument in place; it fills the menu once, and each
 * RecentFilesChanged signal fills it again. A chosen entry goes to OpenRecentFile, which opens the
 * file or takes a missing one off the list.
 */
#include "ui/Main.h"

#include "ui/GuardedHandler.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// The file's name, followed by its folder when another file of the list has the same name.
QString RecentFileCaption(const QString& fileName, const QStringList& files) {
    const QFileInfo file(fileName);
    const auto sameName = [&file](const QString& other) {
        return QFileInfo(other).fileName() == file.fileName();
    };
    // The count includes the file itself, so 1 means that the name is unique and needs no folder.
    if (std::count_if(files.begin(), files.end(), sameName) < 2) {
        return file.fileName();
    }
    return file.fileName() + QStringLiteral(" (") + QDir::toNativeSeparators(file.absolutePath()) + ')';
}

} // namespace

void TMainFrm::BuildRecentMenu() {
    OpenRecent1 = new QMenu("Open Recent", File1);
    OpenRecent1->setObjectName("OpenRecent1");
    File1->insertMenu(Save1, OpenRecent1);
    connect(SurveyDocument.get(), &TSurveyDocument::RecentFilesChanged, this, &TMainFrm::FillRecentMenu);
    FillRecentMenu();
}

// One entry a file, newest first, numbered for the keyboard; the full path is its tip.
void TMainFrm::FillRecentMenu() {
    // Clearing also deletes the old entries that the menu owns.
    OpenRecent1->clear();
    const QStringList files = SurveyDocument->RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& fileName = files[i];
        QAction* entry = OpenRecent1->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFileCaption(fileName, files)));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setStatusTip(fileName);
        entry->setToolTip(fileName);
        // The name is captured by value, because the local list is gone by the time the entry is
        // chosen.
        ConnectGuarded(entry, &QAction::triggered, this, [this, fileName] { OpenRecentFile(fileName); });
    }
    OpenRecent1->setToolTipsVisible(true);
    OpenRecent1->setEnabled(!files.isEmpty());
}

void TMainFrm::OpenRecentFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        SurveyDocument->ForgetRecentFile(fileName);
        TMessageBox::Show(this, fileName + " is not there any more: it is taken off the recent files.");
        return;
    }
    SurveyDocument->OpenFile(fileName);
}
