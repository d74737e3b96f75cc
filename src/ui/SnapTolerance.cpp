/*
 * Asks for a snap tolerance and previews the fitted grid as the value changes. AskSnapTolerance is
 * the entry: it tries the preview first and opens the dialog only when there is something to show.
 * Each change of the spin box computes the preview again from the same positions, which the dialog
 * refers to and does not copy, so they must outlive it.
 */
#include "ui/SnapTolerance.h"

#include "geometry/NominalGrid.h"
#include "plan/PlanOptionTable.h"
#include "ui/DialogParts.h"
#include "ui/SurveyedGridReport.h"
#include "ui/platform/ModalDialog.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Below one half, so that no position lies within reach of two nodes.

} // namespace

TSnapToleranceFrm::TSnapToleranceFrm(const TSequence& positions, QWidget* parent)
    : QDialog(parent), Positions(positions), SnapToleranceEdn(new QDoubleSpinBox(this)),
      FittedGridLbl(new QLabel(this)) {
    setObjectName("SnapToleranceFrm");
    setWindowTitle(QStringLiteral("Import electrodes"));
    SnapToleranceEdn->setObjectName("SnapToleranceEdn");
    // The limits come from the option table's entry for "--snap-tolerance", so the dialog and that
    // option keep one range.
    SnapToleranceEdn->setRange(OptionRange("--snap-tolerance").Low, OptionRange("--snap-tolerance").High);
    // The spin box rounds to these decimals: a tolerance of 0.333 passed to SetTolerance is read
    // back as 0.33.
    SnapToleranceEdn->setDecimals(2);
    SnapToleranceEdn->setSingleStep(0.05);
    SnapToleranceEdn->setValue(DefaultSnapTolerance);
    FittedGridLbl->setObjectName("FittedGridLbl");
    FittedGridLbl->setWordWrap(true);
    FittedGridLbl->setMinimumWidth(360);

    auto* intro = new QLabel(QStringLiteral("The positions do not stand on an exact grid: a nominal grid is "
                                            "fitted to them, and an electrode further from its node than "
                                            "the tolerance is left out."),
                             this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Snap tolerance (fraction of the spacing):"), SnapToleranceEdn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(FittedGridLbl);
    layout->addLayout(ButtonRow({MakeOkButton(this, "OkBtn"), MakeCancelButton(this, "CancelBtn")}));
    connect(SnapToleranceEdn, &QDoubleSpinBox::valueChanged, this,
            &TSnapToleranceFrm::SnapToleranceEdnChange);
    // The default was set before the signal was connected, so the first preview has to be asked
    // for here.
    SnapToleranceEdnChange();
}

double TSnapToleranceFrm::Tolerance() const {
    return SnapToleranceEdn->value();
}

void TSnapToleranceFrm::SetTolerance(double tolerance) {
    SnapToleranceEdn->setValue(tolerance);
}

void TSnapToleranceFrm::SnapToleranceEdnChange() {
    FittedGridLbl->setText(FittedGridPreview(Positions, Tolerance()));
}

bool AskSnapTolerance(QWidget* parent, const TSequence& positions, double& tolerance) {
    // An empty preview means there is no fit to ask about, and the tolerance stays as it came.
    if (FittedGridPreview(positions, tolerance).isEmpty()) {
        return true;
    }
    TSnapToleranceFrm dialog(positions, parent);
    dialog.SetTolerance(tolerance);
    if (TModalDialog::Run(dialog) != QDialog::Accepted) {
        return false;
    }
    // Written only on acceptance, so a cancelled dialog leaves the caller's value alone.
    tolerance = dialog.Tolerance();
    return true;
}
