#include "ui/Main.h"

#include "files/SequenceFile.h"
#include "ui/ElectrodeGrid.h"
#include "ui/FileNames.h"
#include "ui/GuardedHandler.h"
#include "ui/Saveas.h"
#include "ui/WaitCursor.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace {

// A name chosen without an extension gets ".txt".
QString WithTextExtension(const QString& fileName) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + ".txt" : fileName;
}

TReadResult ReadElectrodes(TSequence& sequence, const QString& fileName) {
    const TWaitCursor busy;
    return ReadSequenceFile(sequence, LocalFileName(fileName));
}

} // namespace

void TMainFrm::ConnectFileHandlers() {
    ConnectHandler(Open1, &QAction::triggered, this, &TMainFrm::Open1Click);
    ConnectHandler(Saveas1, &QAction::triggered, this, &TMainFrm::Saveas1Click);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TMainFrm::Saveas1Click);
}

// Unsaved work is offered for saving first. Back to step 1 then, whether a file is chosen or not.
void TMainFrm::Open1Click() {
    if (!MayDiscardWork()) {
        return;
    }
    BackToFirstStep();
    const QString fileName =
        TFileDialog::GetOpenFileName(this, {"Open", LastDirectory, "Text file (*.Txt)", "Txt"});
    if (fileName.isEmpty()) {
        return;
    }
    OpenFile(fileName);
}

void TMainFrm::BackToFirstStep() {
    Previous4BtnClick();
    Previous3BtnClick();
    Previous2BtnClick();
}

// The electrodes read replace the table, and the grid of step 3 is built from them again on the
// way through the steps. A file read whole becomes the window's file and a recent one; the reason
// a file could not be read whole is the detail of the error box.
void TMainFrm::OpenFile(const QString& fileName) {
    LastDirectory = FolderOf(fileName);
    Document->ResetGrid();
    const TReadResult read = ReadElectrodes(*Document, fileName);
    ElectrodeGrid->DocumentReplaced();
    UnsavedWork = false;
    if (read.CoordinateFileError) {
        SetDocumentFile(QString());
        TMessageBox::ShowWithDetail(
            this,
            QString::fromUtf8(CoordinateFileErrorMessage.data(),
                              static_cast<qsizetype>(CoordinateFileErrorMessage.size())),
            QString::fromStdString(read.Detail));
    } else {
        SetDocumentFile(fileName);
        RememberFile(fileName);
        Say(QStringLiteral("Opened %1: %2 electrodes").arg(QFileInfo(fileName).fileName()).arg(read.Count));
    }
}

void TMainFrm::Saveas1Click() {
    SaveAs();
}

// Commits the grid, then writes the sections and separator the options dialog asks for. A file
// that cannot be written is reported; a complete write is told in the status bar.
bool TMainFrm::SaveAs() {
    if (!GridToElectrodes()) {
        return false;
    }
    ElectrodeGrid->Flush();
    QString fileName =
        TFileDialog::GetSaveFileName(this, {"Save as", LastDirectory, "Text file (*.txt)", "txt"});
    if (fileName.isEmpty()) {
        return false;
    }
    fileName = WithTextExtension(fileName);
    LastDirectory = FolderOf(fileName);
    TSaveAsFrm optionsDialog(this);
    optionsDialog.SetFileName(fileName);
    if (optionsDialog.exec() != QDialog::Accepted) {
        return false;
    }
    const std::string localName = LocalFileName(fileName);
    const TWriteResult written =
        WriteSequenceFile(*Document, localName, optionsDialog.Options(), optionsDialog.Separator());
    if (!written.Written()) {
        TMessageBox::Show(this, QString::fromStdString(DescribeWriteResult(written, localName)),
                          QMessageBox::Critical);
        return false;
    }
    UnsavedWork = false;
    SetDocumentFile(fileName);
    RememberFile(fileName);
    Say(QStringLiteral("Saved %1: %2 electrodes, %3 quadripoles")
            .arg(QFileInfo(fileName).fileName())
            .arg(Document->NbNodes)
            .arg(Document->QuadCount));
    return true;
}
