/*
 * Decides whether the grid already in a document can stay, and otherwise swaps in one fitted to
 * the electrodes. The positions are copied out of the table first, and the document is written
 * only after a fit exists and the present grid has been rejected.
 */
#include "geometry/FittedGrid.h"

#include "generate/GridFit.h"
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

// The node counts are multiplied in 64 bits so that large grid sizes do not overflow.
bool InferredGridStands(const TSequence& sequence, const TNominalGrid& fitted) {
    return GridProblem(sequence, false).empty() && FindOffGridElectrodes(sequence, false).empty() &&
           fitted.LeftOut.empty() &&
           static_cast<int64_t>(sequence.XGridSize) * sequence.YZGridSize ==
               static_cast<int64_t>(fitted.XSize) * fitted.YSize;
}

} // namespace

std::optional<TFittedGrid> ReplaceWithFittedGrid(TSequence& sequence, double tolerance) {
    const std::vector<TSurveyedPosition> positions = TablePositions(sequence);
    TGridFit fit = FitNominalGrid(positions, tolerance);
    if (!fit.Grid || InferredGridStands(sequence, *fit.Grid)) {
        return std::nullopt;
    }
    // This overwrites the table; the layout below still gets the surveyed coordinates because
    // `positions` was read before.
    StoreNominalGrid(sequence, *fit.Grid);
    TSurveyedLayout layout = MakeSurveyedLayout(positions, *fit.Grid);
    return TFittedGrid{std::move(*fit.Grid), std::move(layout)};
}
