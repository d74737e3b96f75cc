#include "ui/Main.h"

#include "files/SequenceFile.h"
#include "ui/FileNames.h"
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
    connect(Open1, &QAction::triggered, this, &TMainFrm::Open1Click);
    connect(Saveas1, &QAction::triggered, this, &TMainFrm::Saveas1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TMainFrm::Saveas1Click);
}

// Back to step 1 first, whether a file is then chosen or not; the electrodes read replace the
// table, and the grid of step 3 is built from them again on the way through the steps.
void TMainFrm::Open1Click() {
    Previous4BtnClick();
    Previous3BtnClick();
    Previous2BtnClick();
    const QString fileName =
        TFileDialog::GetOpenFileName(this, {"Open", LastDirectory, "Text file (*.Txt)", "Txt"});
    if (fileName.isEmpty()) {
        return;
    }
    LastDirectory = FolderOf(fileName);
    Document->ResetGrid();
    const TReadResult read = ReadElectrodes(*Document, fileName);
    GridBuilt = false;
    if (read.CoordinateFileError) {
        TMessageBox::Show(this, QString::fromUtf8(CoordinateFileErrorMessage.data(),
                                                  static_cast<qsizetype>(CoordinateFileErrorMessage.size())));
    }
    NbNodesLblx->setText(QString::number(read.Count));
}

// Commits the grid, then writes the sections and separator the options dialog asks for. A file
// that cannot be written is reported; nothing is said after a complete write.
void TMainFrm::Saveas1Click() {
    if (!GridToElectrodes()) {
        return;
    }
    QString fileName =
        TFileDialog::GetSaveFileName(this, {"Save as", LastDirectory, "Text file (*.txt)", "txt"});
    if (fileName.isEmpty()) {
        return;
    }
    fileName = WithTextExtension(fileName);
    LastDirectory = FolderOf(fileName);
    TSaveAsFrm optionsDialog(this);
    optionsDialog.SetFileName(fileName);
    if (optionsDialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::string localName = LocalFileName(fileName);
    const TWriteResult written =
        WriteSequenceFile(*Document, localName, optionsDialog.Options(), optionsDialog.Separator());
    if (!written.Written()) {
        TMessageBox::Show(this, QString::fromStdString(DescribeWriteResult(written, localName)),
                          QMessageBox::Critical);
    }
}
