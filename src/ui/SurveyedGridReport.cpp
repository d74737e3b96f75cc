/*
 * Fits a regular grid to a document's electrodes and puts the outcome into words for the operator.
 * The fit runs on a separate copy of the sequence, so the preview can work on a const document and
 * the real fit replaces its document only after success. Both use the same trial, so for the same
 * electrodes and tolerance the preview describes the grid that would be stored. The off-grid text
 * fits nothing: it checks the grid the document already has.
 */
#include "ui/SurveyedGridReport.h"

#include "files/QuadripoleList.h"
#include "generate/GridFit.h"
#include "geometry/FitReport.h"
#include "geometry/FittedGrid.h"
#include "model/GridInference.h"
#include "ui/platform/MessageBox.h"

#include <memory>
#include <string>
#include <vector>

namespace {

QString Lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromStdString(line) + "\n";
    }
    return text;
}

// The grid the document's electrodes would be given, on a copy with the grid inferred from them.
std::optional<TFittedGrid> TrialFit(const TSequence& document, double tolerance, TSequence& trial) {
    // Overwrites the whole trial, so a default-built one will do. Both axes are inferred first
    // because the fit judges the trial with that grid in it.
    trial = document;
    InferGridX(trial);
    InferGridY(trial);
    return ReplaceWithFittedGrid(trial, tolerance);
}

QString Capitalised(const std::string& sentence) {
    QString text = QString::fromStdString(sentence);
    // An empty text has no first character to index.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

} // namespace

std::optional<TSurveyedLayout> FitGridOfElectrodes(TSequence& document, QWidget* parent, double tolerance) {
    auto trial = std::make_unique<TSequence>();
    std::optional<TFittedGrid> fitted = TrialFit(document, tolerance, *trial);
    if (!fitted) {
        return std::nullopt;
    }
    document = *trial;
    QString text = Capitalised(DescribeNominalGrid(fitted->Grid)) + ".";
    const std::vector<std::string> distances = DescribeNodeDistances(fitted->Grid, tolerance);
    std::vector<std::string> notable;
    // The lines are picked by their wording, so the phrase must stay the same as in
    // DescribeNodeDistances; otherwise left-out electrodes appear only in the detail.
    for (const std::string& line : distances) {
        if (line.find("leave it out") != std::string::npos) {
            notable.push_back(line);
        }
    }
    const std::vector<std::string> empty = DescribeEmptyNodes(fitted->Grid);
    notable.insert(notable.end(), empty.begin(), empty.end());
    if (!notable.empty()) {
        text += "\n" + QString::fromStdString(DescribeProblems(notable));
    }
    // The text holds only the notable lines; the detail lists every distance and empty node.
    TMessageBox::ShowWithDetail(parent, text, Lines(distances) + Lines(empty));
    // A member of a local is not moved by a plain return, hence the explicit move.
    return std::move(fitted->Layout);
}

QString FittedGridPreview(const TSequence& document, double tolerance) {
    auto trial = std::make_unique<TSequence>();
    const std::optional<TFittedGrid> fitted = TrialFit(document, tolerance, *trial);
    if (!fitted) {
        return {};
    }
    std::string grid = DescribeNominalGrid(fitted->Grid);
    // Drops the lead-in, which would be untrue of a mere preview: "the grid was fitted to the
    // electrode positions: a straight line" becomes "A straight line".
    const std::string fittedPrefix = "the grid was fitted to the electrode positions: ";
    if (grid.starts_with(fittedPrefix)) {
        grid.erase(0, fittedPrefix.size());
    }
    const size_t leftOut = fitted->Grid.LeftOut.size();
    return Capitalised(grid) + "; " +
           (leftOut == 0   ? QStringLiteral("no electrode is left out.")
            : leftOut == 1 ? QStringLiteral("1 electrode is left out.")
                           : QStringLiteral("%1 electrodes are left out.").arg(leftOut));
}

QString ElectrodesOffGridText(const TSequence& document, bool borehole) {
    const std::vector<std::string> missed =
        DescribeOffGrid(FindOffGridElectrodes(document, borehole), borehole);
    if (missed.empty()) {
        return {};
    }
    return "These electrodes stand off the grid you set; the arrays leave them out:\n" +
           QString::fromStdString(DescribeProblems(missed));
}
