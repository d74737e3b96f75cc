/*
 * Settles where the electrodes of a run stand when that differs from the nodes of its grid. The
 * layout comes either from a fit made by FitGridWhereNeeded or from positions saved beside a
 * sequence file, taken by TakeSavedPositions. Both write to the same TSurveyedRun, adding notes
 * for the user, and SurveyViews later combines its layout with the sequence.
 */
#include "cli/CliGeometry.h"

#include "files/PositionsCompanion.h"
#include "geometry/FitReport.h"
#include "geometry/FittedGrid.h"
#include "model/GridCheck.h"

namespace {

// A single grid option is enough: the user has then described the grid, and no fit replaces it.
bool GridGiven(const TGridOverrides& grid) {
    return grid.XSpacing || grid.YZSpacing || grid.XOffset || grid.YZOffset || grid.XSize || grid.YZSize;
}

} // namespace

void FitGridWhereNeeded(TSequence& sequence, const TCliRequest& request, TSurveyedRun& run) {
    // A quadripole file that brings its electrodes puts them back into the table when it is loaded,
    // so only positions and sequence files are fitted.
    const bool surveyed = request.Source == TElectrodeSource::Surveyed;
    const bool read = surveyed || request.Source == TElectrodeSource::File;
    // A sequence file whose grid raises no problem stops here, while surveyed positions go on to
    // the fit even then.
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

bool TakeSavedPositions(TSequence& sequence, const std::string& sequenceFile, TSurveyedRun& run) {
    const std::string companionFile = PositionsCompanionName(sequenceFile);
    const TCompanionRead read = ReadPositionsCompanion(companionFile);
    // A missing companion is the ordinary case and leaves no note.
    if (!read.Present) {
        return false;
    }
    const std::string name = "\"" + companionFile + "\"";
    // The comparison runs only on a companion that was read without a problem; either failure ends
    // up in the same note.
    const std::string mismatch =
        read.Problem.empty() ? CompanionMismatch(read.Companion, sequence) : read.Problem;
    if (!mismatch.empty()) {
        run.Notes.push_back("the surveyed positions in " + name + " are not used: " + mismatch +
                            "; the electrodes stand on their nominal nodes");
        return false;
    }
    // The sequence is changed only from here on, once the companion is known to match.
    sequence.Origin = read.Companion.Origin;
    run.Layout = CompanionLayout(read.Companion, sequence);
    run.Notes.push_back("the surveyed positions of " + std::to_string(read.Companion.Positions.size()) +
                        " electrodes were read from " + name);
    return true;
}

TSurveyViews SurveyViews(const TSequence& sequence, const TSurveyedRun& run) {
    return run.Layout ? TSurveyViews(sequence, *run.Layout) : TSurveyViews(sequence);
}
