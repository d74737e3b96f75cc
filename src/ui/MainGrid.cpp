#include "ui/Main.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"

#include <QLabel>

namespace {

constexpr int32_t LastGridNumber = 2000;

} // namespace

void TMainFrm::BuildStringGrid() {
    GridModel->Build(*Document, BoreholeEnabled());
    GridBuilt = true;
}

bool TMainFrm::GridToElectrodes() {
    // Before its first build after a file was read the grid holds no electrodes of the document.
    if (!GridBuilt) {
        return true;
    }
    StringGrid->CommitEditor();
    TCable& cable = *Document;
    // The rows hold Y or Z as the grid was built; in steps 2 to 4 that is the confirmed survey type.
    const bool borehole = GridModel->Borehole();
    int32_t count = 0;
    for (int32_t col = 1; col < GridModel->ColCount(); ++col) {
        const auto x = static_cast<float>(NodeCoordinate(col - 1, cable.XGridSpacing, cable.XGridOffset));
        for (int32_t row = 1; row < GridModel->RowCount(); ++row) {
            const int32_t number = GridModel->CellNumber(col, row);
            if (number < 1 || number > LastGridNumber) {
                continue;
            }
            const auto second =
                static_cast<float>(NodeCoordinate(row - 1, cable.YZGridSpacing, cable.YZGridOffset));
            TElectrode& electrode = cable.Electrodes[static_cast<size_t>(number)];
            electrode.Number = number;
            electrode.X = x;
            (borehole ? electrode.Z : electrode.Y) = second;
            ++count;
        }
    }
    cable.NbNodes = count;
    NbNodesLblx->setText(QString::number(count));
    return true;
}
