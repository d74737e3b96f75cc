#include "cli/CliGeometry.h"

#include "geometry/FitReport.h"
#include "geometry/FittedGrid.h"
#include "model/GridCheck.h"

namespace {

bool GridGiven(const TGridOverrides& grid) {
    return grid.XSpacing || grid.YZSpacing || grid.XOffset || grid.YZOffset || grid.XSize || grid.YZSize;
}

} // namespace

void FitGridWhereNeeded(TSequence& sequence, const TCliRequest& request, TSurveyedRun& run) {
    // A quadripole file that brings its electrodes puts them back into the table when it is loaded,
    // so only positions and sequence files are fitted.
    const bool surveyed = request.Source == TElectrodeSource::Surveyed;
    const bool read = surveyed || request.Source == TElectrodeSource::File;
    if (!read || request.Borehole || GridGiven(request.Grid) ||
        (!surveyed && GridProblem(sequence, false).empty())) {
        return;
    }
    const double tolerance = request.Geometry.SnapTolerance;
    std::optional<TFittedGrid> fitted = ReplaceWithFittedGrid(sequence, tolerance);
    if (!fitted) {
        return;
    }
    run.Notes.push_back(DescribeNominalGrid(fitted->Grid));
    for (const std::string& line : DescribeNodeDistances(fitted->Grid, tolerance)) {
        run.Notes.push_back(line);
    }
    for (const std::string& line : DescribeEmptyNodes(fitted->Grid)) {
        run.Notes.push_back(line);
    }
    run.Layout = std::move(fitted->Layout);
}

std::unique_ptr<TSequence> SurveyedView(const TSequence& sequence, const TSurveyedRun& run, bool profile) {
    if (!run.Layout) {
        return nullptr;
    }
    const bool alongLine = profile && run.Layout->Line;
    return SurveyedDocument(sequence, *run.Layout, alongLine ? TSiteView::Profile : TSiteView::Surveyed);
}
