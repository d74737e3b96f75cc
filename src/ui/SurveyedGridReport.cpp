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

} // namespace

bool FitGridOfElectrodes(TSequence& document, QWidget* parent) {
    auto trial = std::make_unique<TSequence>(document);
    InferGridX(*trial);
    InferGridY(*trial);
    const std::optional<TFittedGrid> fitted = ReplaceWithFittedGrid(*trial, DefaultSnapTolerance);
    if (!fitted) {
        return false;
    }
    document = *trial;
    QString text = QString::fromStdString(DescribeNominalGrid(fitted->Grid)) + ".";
    text[0] = text[0].toUpper();
    const std::vector<std::string> distances = DescribeNodeDistances(fitted->Grid, DefaultSnapTolerance);
    std::vector<std::string> leftOut;
    for (const std::string& line : distances) {
        if (line.find("leave it out") != std::string::npos) {
            leftOut.push_back(line);
        }
    }
    if (!leftOut.empty()) {
        text += "\n" + QString::fromStdString(DescribeProblems(leftOut));
    }
    TMessageBox::ShowWithDetail(parent, text, Lines(distances));
    return true;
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
