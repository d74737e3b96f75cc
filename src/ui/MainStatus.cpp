#include "ui/Main.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/GridHistory.h"
#include "ui/GridNumbers.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// How long a status message stays.
constexpr int StatusMilliseconds = 6000;

int32_t Numbered(const QString& text) {
    return GridElectrodeNumber(text) != 0 ? 1 : 0;
}

} // namespace

void TMainFrm::BuildStatusBar() {
    statusBar()->setObjectName("StatusBar");
    connect(GridModel, &TElectrodeGridModel::CellWritten, this, &TMainFrm::GridCellWritten);
    connect(GridModel, &TElectrodeGridModel::modelReset, this, &TMainFrm::CountNumberedCells);
}

void TMainFrm::Say(const QString& text) {
    statusBar()->showMessage(text, StatusMilliseconds);
}

// A data cell left with a text that is no electrode number is told; the grid editor empties it.
void TMainFrm::GridCellWritten(int col, int row, const QString& before, const QString& after) {
    if (col == 0 || row == 0) {
        return;
    }
    NumberedCells += Numbered(after) - Numbered(before);
    ShowNumberedCells();
    if (!after.trimmed().isEmpty() && Numbered(after) == 0 && !GridHistory->Replaying()) {
        Say(QStringLiteral("%1 is not an electrode number (1 to %2)")
                .arg(after.trimmed(), QString::number(LastGridElectrode)));
    }
}

void TMainFrm::CountNumberedCells() {
    NumberedCells = 0;
    for (int32_t col = 1; col < GridModel->ColCount(); ++col) {
        for (int32_t row = 1; row < GridModel->RowCount(); ++row) {
            const int32_t number = GridModel->CellNumber(col, row);
            NumberedCells += number >= 1 && number <= LastGridElectrode ? 1 : 0;
        }
    }
    ShowNumberedCells();
}

void TMainFrm::ShowNumberedCells() {
    NbNodesLblx->setText(QString::number(NumberedCells));
}
