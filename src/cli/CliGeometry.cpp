#include "cli/CliGeometry.h"

#include "generate/GridFit.h"
#include "geometry/FitReport.h"
#include "model/GridCheck.h"

namespace {

// The defined electrodes of the table as positions.
std::vector<TSurveyedPosition> TablePositions(const TSequence& sequence) {
    std::vector<TSurveyedPosition> positions;
    for (int32_t slot = 1; slot <= LastScannedSlot; ++slot) {
        const TElectrode& e = sequence.Electrodes[static_cast<size_t>(slot)];
        if (e.Number != 0) {
            positions.push_back({slot, e.X, e.Y, e.Z});
        }
    }
    return positions;
}

bool GridGiven(const TGridOverrides& grid) {
    return grid.XSpacing || grid.YZSpacing || grid.XOffset || grid.YZOffset || grid.XSize || grid.YZSize;
}

// True when the inferred grid holds every electrode on a node and has as many nodes as the fitted one.
bool InferredGridStands(const TSequence& sequence, const TNominalGrid& fitted) {
    return GridProblem(sequence, false).empty() && FindOffGridElectrodes(sequence, false).empty() &&
           fitted.LeftOut.empty() &&
           static_cast<int64_t>(sequence.XGridSize) * sequence.YZGridSize ==
               static_cast<int64_t>(fitted.XSize) * fitted.YSize;
}

} // namespace

void FitGridWhereNeeded(TSequence& sequence, const TCliRequest& request, TSurveyedRun& run) {
    const bool surveyed = request.Source == TElectrodeSource::Surveyed;
    const bool read = surveyed || request.Source == TElectrodeSource::File ||
                      request.Source == TElectrodeSource::QuadripoleFile;
    if (!read || request.Borehole || GridGiven(request.Grid) ||
        (!surveyed && GridProblem(sequence, false).empty())) {
        return;
    }
    const std::vector<TSurveyedPosition> positions = TablePositions(sequence);
    const double tolerance = request.Geometry.SnapTolerance;
    const TGridFit fit = FitNominalGrid(positions, tolerance);
    if (!fit.Grid || (surveyed && InferredGridStands(sequence, *fit.Grid))) {
        return;
    }
    run.Layout = MakeSurveyedLayout(positions, *fit.Grid);
    StoreNominalGrid(sequence, *fit.Grid);
    run.Notes.push_back(DescribeNominalGrid(*fit.Grid));
    for (const std::string& line : DescribeNodeDistances(*fit.Grid, tolerance)) {
        run.Notes.push_back(line);
    }
}

std::unique_ptr<TSequence> SurveyedView(const TSequence& sequence, const TSurveyedRun& run, bool profile) {
    if (!run.Layout) {
        return nullptr;
    }
    const bool alongLine = profile && run.Layout->Line;
    return SurveyedDocument(sequence, *run.Layout, alongLine ? TSiteView::Profile : TSiteView::Surveyed);
}
