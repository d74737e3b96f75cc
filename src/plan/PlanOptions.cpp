/*
 * Copies the parts of a sequence that shape a plan into a TPlanOptions, keeping only the
 * electrodes actually placed.
 */
#include "plan/PlanOptions.h"

namespace {

TPlanGrid PlacedGrid(const TCable& cable) {
    TPlanGrid grid{cable.XGridOffset,
                   cable.YZGridOffset,
                   cable.XGridSpacing,
                   cable.YZGridSpacing,
                   cable.XGridSize,
                   cable.YZGridSize,
                   {}};
    for (const TElectrode& electrode : cable.Electrodes) {
        // Number 0 marks an empty slot; what such slots hold must not make two grids differ.
        if (electrode.Number != 0) {
            grid.Electrodes.push_back(electrode);
        }
    }
    return grid;
}

} // namespace

void TakeDocument(TPlanOptions& options, const TSequence& sequence) {
    options.Grid = PlacedGrid(sequence);
    options.Origin = sequence.Origin;
    // options.Borehole must be set before the call, since it picks which of the document's two
    // arrays is copied.
    options.Array = options.Borehole ? sequence.BoreholeArrayType : sequence.ArrayType;
    options.Spacings = sequence.Spacings;
    options.GradientSeparations = sequence.GradientSeparations;
    options.NbChannel = sequence.NbChannel;
}
