/*
 * Lets the operator type an origin as three coordinates in a modal dialog. AskOrigin is the way
 * in: it fills the boxes with the current origin, runs the dialog and reads the boxes back if it
 * was accepted.
 */
#include "ui/OriginDialog.h"

#include "ui/DialogParts.h"
#include "ui/platform/ModalDialog.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Millimetres, as the positions are compared.
constexpr int OriginDecimals = 3;

} // namespace

// The three boxes share one bound and one number of decimals, so no axis takes a value the others
// would refuse.
TOriginFrm::TOriginFrm(QWidget* parent)
    : QDialog(parent),
      OriginEEdn(MakeCoordinateBox(this, "OriginEEdn", LargestSurveyedCoordinate, OriginDecimals)),
      OriginNEdn(MakeCoordinateBox(this, "OriginNEdn", LargestSurveyedCoordinate, OriginDecimals)),
      OriginHEdn(MakeCoordinateBox(this, "OriginHEdn", LargestSurveyedCoordinate, OriginDecimals)) {
    setObjectName("OriginFrm");
    setWindowTitle(QStringLiteral("Origin"));
    auto* intro = new QLabel(QStringLiteral("The real-world point the electrode and grid coordinates are "
                                            "measured from. The electrodes keep their real positions: "
                                            "their coordinates and the grid offsets change by the move."),
                             this);
    intro->setObjectName("IntroLbl");
    intro->setWordWrap(true);
    intro->setMinimumWidth(340);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Easting E (m):"), OriginEEdn);
    form->addRow(QStringLiteral("Northing N (m):"), OriginNEdn);
    form->addRow(QStringLiteral("Height H (m):"), OriginHEdn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({MakeOkButton(this, "OkBtn"), MakeCancelButton(this, "CancelBtn")}));
}

TOrigin TOriginFrm::Origin() const {
    return {OriginEEdn->value(), OriginNEdn->value(), OriginHEdn->value()};
}

// A QDoubleSpinBox rounds to its decimals and clamps to its range, so Origin() can differ from
// what was set here: with three decimals, 12.34567 reads back as 12.346.
void TOriginFrm::SetOrigin(const TOrigin& origin) {
    OriginEEdn->setValue(origin.X);
    OriginNEdn->setValue(origin.Y);
    OriginHEdn->setValue(origin.Z);
}

std::optional<TOrigin> AskOrigin(QWidget* parent, const TOrigin& current) {
    TOriginFrm dialog(parent);
    dialog.SetOrigin(current);
    // Any result but Accepted gives no origin, which keeps a cancel apart from an origin accepted
    // unchanged.
    if (TModalDialog::Run(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Origin();
}
