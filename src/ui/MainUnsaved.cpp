#include "ui/Main.h"

#include "ui/ElectrodeGrid.h"
#include "ui/platform/MessageBox.h"

#include <QFileInfo>

namespace {

const QString UnsavedWorkQuestion =
    QStringLiteral("The electrode grid or the computed sequence has not been saved.\nSave it first?");

} // namespace

// The title marks unsaved work only beside a file name: without a file it stays "Varanel".
// Work saved (or thrown away) is where the grid's undo history is clean.
void TMainFrm::SetUnsavedWork(bool unsaved) {
    if (!unsaved) {
        ElectrodeGrid->SetClean();
    }
    UnsavedWork = unsaved;
    setWindowModified(unsaved && !DocumentFile.isEmpty());
}

void TMainFrm::SetDocumentFile(const QString& fileName) {
    DocumentFile = fileName;
    setWindowModified(false);
    setWindowTitle(fileName.isEmpty()
                       ? QStringLiteral("Varanel")
                       : QFileInfo(fileName).fileName() + QStringLiteral("[*] \u2014 Varanel"));
    SetUnsavedWork(UnsavedWork);
}

// Edits of the grid heard in this turn of the event loop count as unsaved work too.
bool TMainFrm::MayDiscardWork() {
    ElectrodeGrid->Flush();
    if (!UnsavedWork) {
        return true;
    }
    switch (TMessageBox::AskToSave(this, UnsavedWorkQuestion)) {
    case QMessageBox::Save:
        return SaveAs();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
