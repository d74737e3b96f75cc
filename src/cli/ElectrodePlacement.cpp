/*
 * Lays electrodes over the grid nodes row by row, taking positions from the grid offsets and
 * spacings already set in the sequence.
 */
#include "cli/ElectrodePlacement.h"

#include "generate/GenerationRun.h"

void PlaceElectrodesOnGrid(TSequence& sequence, int32_t columns, int32_t rows, bool borehole) {
    int32_t number = 0;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < columns && number < LastScannedSlot; ++column) {
            // The increment comes first, so slot 0 stays unused and slot and Number agree.
            TElectrode& electrode = sequence.Electrodes[++number];
            electrode.X = NodePosition(sequence.XGridOffset, column, sequence.XGridSpacing);
            (borehole ? electrode.Z : electrode.Y) =
                NodePosition(sequence.YZGridOffset, row, sequence.YZGridSpacing);
            electrode.Number = number;
        }
    }
    sequence.NbNodes = number;
}
