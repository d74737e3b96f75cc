#include "ui/Main.h"

#include "ui/ElectrodeGrid.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/GridHistory.h"
#include "ui/GridNumbers.h"
#include "ui/GuardedHandler.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// How long a status message stays.
constexpr int StatusMilliseconds = 6000;

} // namespace

void TMainFrm::BuildStatusBar() {
    statusBar()->setObjectName("StatusBar");
    ConnectHandler(&ElectrodeGrid->Model(), &TElectrodeGridModel::CellWritten, this,
                   &TMainFrm::GridCellWritten);
}

void TMainFrm::Say(const QString& text) {
    statusBar()->showMessage(text, StatusMilliseconds);
}

// A data cell left with a text that is no electrode number is told; the grid editor empties it.
void TMainFrm::GridCellWritten(int col, int row, const QString& /*before*/, const QString& after) {
    if (col == 0 || row == 0) {
        return;
    }
    if (!after.trimmed().isEmpty() && GridElectrodeNumber(after) == 0 &&
        !ElectrodeGrid->History().Replaying()) {
        Say(QStringLiteral("%1 is not an electrode number (1 to %2)")
                .arg(after.trimmed(), QString::number(LastGridElectrode)));
    }
}
