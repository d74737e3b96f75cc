#include "ui/RemotePosition.h"

#include "ui/DialogParts.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Beyond any surveyed coordinate the program holds.
constexpr double LargestCoordinate = 1.0e7;

QDoubleSpinBox* MakeCoordinateBox(QWidget* parent, const char* name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(-LargestCoordinate, LargestCoordinate);
    box->setDecimals(2);
    return box;
}

} // namespace

TRemotePositionFrm::TRemotePositionFrm(QWidget* parent)
    : QDialog(parent), RemoteXEdn(MakeCoordinateBox(this, "RemoteXEdn")),
      RemoteYEdn(MakeCoordinateBox(this, "RemoteYEdn")), RemoteZEdn(MakeCoordinateBox(this, "RemoteZEdn")) {
    setObjectName("RemotePositionFrm");
    setWindowTitle(QStringLiteral("Remote electrode"));
    auto* intro =
        new QLabel(QStringLiteral("The sequence uses a remote electrode (a pole array). This format "
                                  "lists it as an extra electrode: the remote current electrode "
                                  "stands at (X, Y, Z), the remote potential electrode at "
                                  "(-X, Y, Z)."),
                   this);
    intro->setWordWrap(true);
    intro->setMinimumWidth(340);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("X (m):"), RemoteXEdn);
    form->addRow(QStringLiteral("Y (m):"), RemoteYEdn);
    form->addRow(QStringLiteral("Z (m):"), RemoteZEdn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({MakeOkButton(this, "OkBtn"), MakeCancelButton(this, "CancelBtn")}));
}

TRemotePosition TRemotePositionFrm::Position() const {
    return {RemoteXEdn->value(), RemoteYEdn->value(), RemoteZEdn->value()};
}

void TRemotePositionFrm::SetPosition(const TRemotePosition& position) {
    RemoteXEdn->setValue(position.X);
    RemoteYEdn->setValue(position.Y);
    RemoteZEdn->setValue(position.Z);
}

TRemotePosition SuggestedRemotePosition(const TSequence& sequence) {
    double lowX = HUGE_VAL;
    double highX = -HUGE_VAL;
    double sumY = 0.0;
    double sumZ = 0.0;
    int count = 0;
    for (int32_t number = 1; number <= LastScannedSlot; ++number) {
        const TElectrode& e = sequence.Electrodes[static_cast<size_t>(number)];
        if (e.Number == 0) {
            continue;
        }
        lowX = std::min<double>(lowX, e.X);
        highX = std::max<double>(highX, e.X);
        sumY += e.Y;
        sumZ += e.Z;
        ++count;
    }
    if (count == 0) {
        return {};
    }
    const double away = std::max(10.0, 10.0 * (highX - lowX));
    return {std::round(lowX - away), sumY / count, sumZ / count};
}

std::optional<TRemotePosition> AskRemotePosition(QWidget* parent, const TSequence& sequence) {
    TRemotePositionFrm dialog(parent);
    dialog.SetPosition(SuggestedRemotePosition(sequence));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Position();
}
