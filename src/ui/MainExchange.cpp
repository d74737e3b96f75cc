#include "ui/Main.h"

#include "files/QuadripoleList.h"
#include "files/SequenceExport.h"
#include "files/SurveyedPositions.h"
#include "generate/GridFit.h"
#include "model/GridInference.h"
#include "ui/FileNames.h"
#include "ui/GuardedHandler.h"
#include "ui/SurveyedGridReport.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

namespace {

QAction* AddNamedAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QString Lines(const std::vector<std::string>& problems) {
    return QString::fromStdString(DescribeProblems(problems));
}

QString Metres(double value) {
    return QString::number(value, 'f', 3);
}

// The electrodes that the grid inferred from the document's electrodes would miss, one a line.
std::vector<std::string> OffGridLines(const TSequence& sequence, bool borehole) {
    auto cable = std::make_unique<TCable>(sequence);
    InferGridX(*cable);
    if (borehole) {
        InferGridZ(*cable);
    } else {
        InferGridY(*cable);
    }
    return DescribeOffGrid(FindOffGridElectrodes(*cable, borehole), borehole);
}

} // namespace

void TMainFrm::BuildExchangeMenu() {
    Importsequence1 = AddNamedAction(File1, "Importsequence1", "Import sequence...");
    Exportsequence1 = File1->addMenu("Export sequence");
    Exportsequence1->setObjectName("Exportsequence1");
    Pygimlidata1 = AddNamedAction(Exportsequence1, "Pygimlidata1", "pyGIMLi unified data...");
    Resipyprotocol1 = AddNamedAction(Exportsequence1, "Resipyprotocol1", "ResIPy protocol...");
    Csvtable1 = AddNamedAction(Exportsequence1, "Csvtable1", "CSV table...");
    Importelectrodes1 = AddNamedAction(File1, "Importelectrodes1", "Import electrodes...");
}

void TMainFrm::ConnectExchangeHandlers() {
    ConnectHandler(Importsequence1, &QAction::triggered, this, &TMainFrm::Importsequence1Click);
    ConnectHandler(Pygimlidata1, &QAction::triggered, this, &TMainFrm::Pygimlidata1Click);
    ConnectHandler(Resipyprotocol1, &QAction::triggered, this, &TMainFrm::Resipyprotocol1Click);
    ConnectHandler(Csvtable1, &QAction::triggered, this, &TMainFrm::Csvtable1Click);
    ConnectHandler(Importelectrodes1, &QAction::triggered, this, &TMainFrm::Importelectrodes1Click);
}

// At the array step, reads a quadripole list against the electrodes of the grid (an electrode section
// of the file is not read), puts it in place of the sequence, optimises it and shows the figures as
// Compute does.
void TMainFrm::Importsequence1Click() {
    if (QuadripolePanel1->isHidden()) {
        TMessageBox::Show(this, "Set up the electrode grid first: a sequence is imported at the array step.");
        return;
    }
    const QString fileName = TFileDialog::GetOpenFileName(
        this, {"Import sequence", LastDirectory, "Quadripole lists (*.txt *.csv *.dat *.ohm);;All files (*)",
               "txt"});
    if (fileName.isEmpty()) {
        return;
    }
    LastDirectory = FolderOf(fileName);
    TListRead read = ReadQuadripoleListFile(LocalFileName(fileName));
    read.List.Electrodes.clear();
    if (read.Problems.empty()) {
        read.Problems = CheckQuadripoleList(read.List, *Document);
    }
    if (!read.Problems.empty()) {
        TMessageBox::Show(this, "The sequence cannot be imported:\n" + Lines(read.Problems),
                          QMessageBox::Warning);
        return;
    }
    StoreQuadripoleList(*Document, read.List);
    PlanAndShowFigures(false);
}

void TMainFrm::Pygimlidata1Click() {
    ExportSequence(TExportFormat::Pygimli, "pyGIMLi unified data (*.dat *.ohm)", "dat");
}

void TMainFrm::Resipyprotocol1Click() {
    ExportSequence(TExportFormat::Resipy, "ResIPy protocol (*.dat)", "dat");
}

void TMainFrm::Csvtable1Click() {
    ExportSequence(TExportFormat::Csv, "CSV table (*.csv)", "csv");
}

// Says at once why a survey cannot be exported in the format; otherwise asks for the file and writes it.
void TMainFrm::ExportSequence(TExportFormat format, const QString& filter, const QString& suffix) {
    if (!GridToElectrodes()) {
        return;
    }
    const TExportText exported = ExportSequenceText(format, *Document, BoreholeRb->isChecked());
    if (!exported.Refusal.empty()) {
        TMessageBox::Show(
            this, "The sequence cannot be exported: " + QString::fromStdString(exported.Refusal) + ".",
            QMessageBox::Warning);
        return;
    }
    const QString fileName =
        TFileDialog::GetSaveFileName(this, {"Export sequence", LastDirectory, filter, suffix});
    if (fileName.isEmpty()) {
        return;
    }
    LastDirectory = FolderOf(fileName);
    const std::string localName = LocalFileName(fileName);
    const TWriteResult written = SaveFileContents(localName, exported.Text);
    if (!written.Written()) {
        TMessageBox::Show(this, QString::fromStdString(DescribeWriteResult(written, localName)),
                          QMessageBox::Critical);
    }
}

// As Open, with a table of surveyed positions: back to step 1, then the positions replace the electrode
// table. Positions a float cannot hold are offered an origin to subtract; electrodes that the grid
// inferred from them would miss are reported.
void TMainFrm::Importelectrodes1Click() {
    Previous4BtnClick();
    Previous3BtnClick();
    Previous2BtnClick();
    const QString fileName = TFileDialog::GetOpenFileName(
        this, {"Import electrodes", LastDirectory, "Position tables (*.csv *.txt);;All files (*)", "csv"});
    if (fileName.isEmpty()) {
        return;
    }
    LastDirectory = FolderOf(fileName);
    const TSurveyedRead read = ReadSurveyedPositionsFile(LocalFileName(fileName));
    if (!read.Problems.empty()) {
        TMessageBox::Show(this, "The electrodes cannot be imported:\n" + Lines(read.Problems),
                          QMessageBox::Warning);
        return;
    }
    TOrigin origin;
    if (const std::vector<std::string> lost = PrecisionProblems(read.Positions); !lost.empty()) {
        origin = SuggestedOrigin(read.Positions);
        const QString question = "The program holds coordinates in single precision, which cannot hold these "
                                 "positions within 0.001 m:\n" +
                                 Lines(lost) + "\n\nSubtract the origin (" + Metres(origin.X) + ", " +
                                 Metres(origin.Y) + ", " + Metres(origin.Z) + ") from every position?";
        if (TMessageBox::Show(this, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Yes) != QMessageBox::Yes) {
            return;
        }
    }
    Document->ResetGrid();
    StoreSurveyedPositions(*Document, read.Positions, origin);
    GridBuilt = false;
    const bool fitted = !BoreholeRb->isChecked() && FitGridOfElectrodes(*Document, this);
    NbNodesLblx->setText(QString::number(Document->NbNodes));
    if (const std::vector<std::string> missed = OffGridLines(*Document, BoreholeRb->isChecked());
        !fitted && !missed.empty()) {
        TMessageBox::Show(
            this,
            "These electrodes stand off the grid inferred from the positions; the arrays leave them "
            "out:\n" +
                Lines(missed),
            QMessageBox::Warning);
    }
}
