// The survey document's exchange with other tools: electrodes and sequences imported, sequences
// exported.
#include "ui/SurveyDocument.h"

#include "files/ExportElectrodes.h"
#include "files/ExportFormats.h"
#include "files/QuadripoleList.h"
#include "files/SafeFileSave.h"
#include "files/SequenceExport.h"
#include "files/SurveyedPositionsReader.h"
#include "generate/GridFit.h"
#include "geometry/NominalGrid.h"
#include "model/GridInference.h"
#include "ui/DocumentSite.h"
#include "ui/FileNames.h"
#include "ui/OriginQuestion.h"
#include "ui/RemotePosition.h"
#include "ui/SaveTogether.h"
#include "ui/SnapTolerance.h"
#include "ui/SurveyedGridReport.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Lines(const std::vector<std::string>& problems) {
    return QString::fromStdString(DescribeProblems(problems));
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

// Whether the operator takes the origin offered for positions a float cannot hold; `origin` stays
// at zero when they need none.
bool AcceptOrigin(QWidget* parent, const std::vector<TSurveyedPosition>& positions, TOrigin& origin) {
    const std::vector<std::string> lost = PrecisionProblems(positions);
    if (lost.empty()) {
        return true;
    }
    origin = SuggestedOrigin(positions);
    return TMessageBox::Show(parent, OriginQuestion("positions", lost, origin, "position"),
                             QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel,
                             QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace

// As Open, with a table of surveyed positions, asked and read before anything changes: then back
// to step 1 and the positions replace the electrode table. The window names no file afterwards.
// Electrodes that the grid inferred from them would miss are reported.
void TSurveyDocument::ImportElectrodes() {
    if (!MayDiscardWork()) {
        return;
    }
    const QString fileName =
        TFileDialog::GetOpenFileName(Window(), {"Import electrodes", LastDirectory,
                                                "Position tables (*.csv *.txt);;All files (*)", "csv"});
    if (fileName.isEmpty()) {
        return;
    }
    RememberFolder(fileName);
    const TSurveyedRead read = ReadSurveyedPositionsFile(LocalFileName(fileName));
    if (!read.Problems.empty()) {
        TMessageBox::Show(Window(), "The electrodes cannot be imported:\n" + Lines(read.Problems),
                          QMessageBox::Warning);
        return;
    }
    TOrigin origin;
    if (!AcceptOrigin(Window(), read.Positions, origin)) {
        return;
    }
    // The tolerance of the last import is offered first, and the one taken kept for the next.
    TPlanOptions kept = TUserSettings::PlanOptions();
    double tolerance = kept.SnapTolerance;
    auto positions = std::make_unique<TSequence>(Sequence);
    positions->ResetGrid();
    StoreSurveyedPositions(*positions, read.Positions, origin);
    if (!AskSnapTolerance(Window(), *positions, tolerance)) {
        return;
    }
    kept.SnapTolerance = tolerance;
    TUserSettings::SetPlanOptions(kept);
    // Surveyed positions are those of a surface survey, on which their grid is fitted.
    std::optional<TSurveyedLayout> fitted;
    ReplaceElectrodes([&] {
        if (Site.CurrentPlanOptions().Borehole) {
            Site.SelectSurfaceSurvey();
            TMessageBox::Show(Window(), "A position table holds a surface survey: the survey type is now "
                                        "Surface.");
        }
        StoreSurveyedPositions(Sequence, read.Positions, origin);
        fitted = FitGridOfElectrodes(Sequence, Window(), tolerance);
        return TReplaced{Sequence.NbNodes, QString(), true};
    });
    if (fitted) {
        KeepSurveyedLayout(std::move(*fitted), tolerance);
        return;
    }
    if (const std::vector<std::string> missed = OffGridLines(Sequence, false); !missed.empty()) {
        TMessageBox::Show(
            Window(),
            "These electrodes stand off the grid inferred from the positions; the arrays leave them "
            "out:\n" +
                Lines(missed),
            QMessageBox::Warning);
    }
}

// At the array step, reads a quadripole list against the electrodes of the grid (an electrode section
// of the file is not read), puts it in place of the sequence, optimises it and shows the figures as
// Compute does. An unsaved sequence it would replace is offered for saving first.
void TSurveyDocument::ImportSequence() {
    if (!Site.AtArrayStep()) {
        TMessageBox::Show(Window(),
                          "Set up the electrode grid first: a sequence is imported at the array step.");
        return;
    }
    StorePendingEdits();
    if (Sequence.QuadCount > 0 && !MayDiscardWork()) {
        return;
    }
    const QString fileName = TFileDialog::GetOpenFileName(
        Window(), {"Import sequence", LastDirectory,
                   "Quadripole lists (*.txt *.csv *.dat *.ohm);;All files (*)", "txt"});
    if (fileName.isEmpty()) {
        return;
    }
    RememberFolder(fileName);
    TListRead read = ReadQuadripoleListFile(LocalFileName(fileName));
    read.List.Electrodes.clear();
    if (read.Problems.empty()) {
        read.Problems = CheckQuadripoleList(read.List, Sequence);
    }
    if (!read.Problems.empty()) {
        TMessageBox::Show(Window(), "The sequence cannot be imported:\n" + Lines(read.Problems),
                          QMessageBox::Warning);
        return;
    }
    StoreQuadripoleList(Sequence, read.List);
    Site.PlanAndShow(false);
}

// Says at once why a survey cannot be exported in the format; otherwise asks for the file and writes it,
// with the electrode file beside it for the formats that have one, both or neither. Surveyed
// electrodes are exported where they stand, in the format's frame; a pole array's remote electrode
// where the operator says, for the formats that list it.
void TSurveyDocument::Export(const TExportFormatEntry& entry) {
    const TExportFormat format = entry.Format;
    if (!ReadyToWrite(TUse::Export)) {
        return;
    }
    const bool borehole = Site.CurrentPlanOptions().Borehole;
    const TSurveyViews exported = Views(borehole);
    TExportOptions options;
    options.Advice = TExportOptions::TAdvice::Desktop;
    if (entry.NeedsRemotePosition && CommonExportRefusal(Sequence).empty() &&
        !RemotePositionRefusal(Sequence, "", options).empty()) {
        options.Remote = AskRemotePosition(Window(), exported, borehole, format);
        if (!options.Remote) {
            return;
        }
    }
    const TExportText text = ExportSequenceText(format, exported, borehole, options);
    if (!text.Refusal.empty()) {
        TMessageBox::Show(Window(),
                          "The sequence cannot be exported: " + QString::fromStdString(text.Refusal) + ".",
                          QMessageBox::Warning);
        return;
    }
    const QString fileName = TFileDialog::GetSaveFileName(
        Window(), {"Export sequence", LastDirectory, Utf8(entry.Filter), Utf8(entry.Suffix)});
    if (fileName.isEmpty()) {
        return;
    }
    RememberFolder(fileName);
    const std::string localName = LocalFileName(fileName);
    std::vector<TFileContents> files{{localName, text.Text}};
    if (const std::optional<TExportFormat> companion = entry.Companion) {
        files.push_back(
            {CompanionFileName(localName), ExportSequenceText(*companion, exported, borehole, options).Text});
    }
    if (const std::string problem = SaveTogether(files); !problem.empty()) {
        TMessageBox::Show(Window(), QString::fromStdString(problem), QMessageBox::Critical);
    }
}
