/*
 * Asks for the place of a remote electrode and proposes a starting value. AskRemotePosition ties
 * the parts together: it finds the export's coordinate frame, words the explanation for it, fills
 * the fields with a suggestion in that same frame, and returns the fields' values if the dialog is
 * accepted.
 */
#include "ui/RemotePosition.h"

#include "ui/DialogParts.h"
#include "ui/platform/ModalDialog.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Beyond any surveyed coordinate the program holds.
constexpr double LargestCoordinate = 1.0e7;

// Gives the three fields one shared limit; the call inside goes to the four-argument overload, not
// back to this one.
QDoubleSpinBox* MakeCoordinateBox(QWidget* parent, const char* name) {
    return MakeCoordinateBox(parent, name, LargestCoordinate, 2);
}

} // namespace

TRemotePositionFrm::TRemotePositionFrm(QWidget* parent)
    : QDialog(parent), Intro(new QLabel(this)), RemoteXEdn(MakeCoordinateBox(this, "RemoteXEdn")),
      RemoteYEdn(MakeCoordinateBox(this, "RemoteYEdn")), RemoteZEdn(MakeCoordinateBox(this, "RemoteZEdn")) {
    setObjectName("RemotePositionFrm");
    setWindowTitle(QStringLiteral("Remote electrode"));
    Intro->setObjectName("IntroLbl");
    Intro->setWordWrap(true);
    Intro->setMinimumWidth(340);
    // A first wording, so the label is filled even if the caller never describes the use; a later
    // call replaces the whole text.
    Describe({true, true}, TExportFrame::Real);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("X (m):"), RemoteXEdn);
    form->addRow(QStringLiteral("Y (m):"), RemoteYEdn);
    form->addRow(QStringLiteral("Z (m):"), RemoteZEdn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Intro);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({MakeOkButton(this, "OkBtn"), MakeCancelButton(this, "CancelBtn")}));
}

void TRemotePositionFrm::Describe(TRemoteUse use, TExportFrame frame) {
    QString where;
    if (use.Current) {
        where = QStringLiteral("the remote current electrode stands at (X, Y, Z)");
    }
    // The separator is added only after a current electrode's text, so a sequence with just a
    // remote potential electrode starts the list cleanly.
    if (use.Potential) {
        where += (where.isEmpty() ? QString() : QStringLiteral(", ")) +
                 QStringLiteral("the remote potential electrode at (-X, Y, Z)");
    }
    const QString inFrame =
        frame == TExportFrame::Profile
            ? QStringLiteral(
                  "X is the distance along the line from its first electrode, Z the elevation and Y "
                  "across the line")
            : QStringLiteral("X, Y and Z are real coordinates (easting, northing and height, the origin "
                             "included), Z pointing up");
    Intro->setText(QStringLiteral("The sequence uses a remote electrode (a pole array). This format lists "
                                  "it as an extra electrode: %1. %2.")
                       .arg(where, inFrame));
}

TRemotePosition TRemotePositionFrm::Position() const {
    return {RemoteXEdn->value(), RemoteYEdn->value(), RemoteZEdn->value()};
}

void TRemotePositionFrm::SetPosition(const TRemotePosition& position) {
    RemoteXEdn->setValue(position.X);
    RemoteYEdn->setValue(position.Y);
    RemoteZEdn->setValue(position.Z);
}

TRemotePosition SuggestedRemotePosition(const TSurveyViews& views, bool borehole, TExportFrame frame) {
    const std::vector<TFramePosition> positions = FramePositions(views, borehole, frame);
    // Starting from the infinities, the first electrode sets both limits whatever its sign.
    double lowX = HUGE_VAL;
    double highX = -HUGE_VAL;
    double sumY = 0.0;
    double sumZ = 0.0;
    int count = 0;
    for (const TElectrode& e : DefinedElectrodes(views.Nominal())) {
        // The positions are indexed by electrode number, not by the order in which the defined
        // electrodes come.
        const TFramePosition& p = positions[static_cast<size_t>(e.Number)];
        lowX = std::min(lowX, p.X);
        highX = std::max(highX, p.X);
        sumY += p.Y;
        sumZ += p.Z;
        ++count;
    }
    // Without electrodes the limits are still infinite and the means would divide by zero, so a
    // default position is returned.
    if (count == 0) {
        return {};
    }
    // Electrodes from X = 0 to 47 give a distance of 470 and so X = -470. A single electrode at 5
    // has no extent, so the minimum of 10 applies and X = -5. X is rounded to a whole metre.
    const double away = std::max(10.0, 10.0 * (highX - lowX));
    return {std::round(lowX - away), sumY / count, sumZ / count};
}

std::optional<TRemotePosition> AskRemotePosition(QWidget* parent, const TSurveyViews& views, bool borehole,
                                                 TExportFormat format) {
    // One frame serves both the wording and the suggestion; with different ones the numbers shown
    // would not match their explanation.
    const TExportFrame frame = ListFrame(format, views.Nominal(), borehole);
    TRemotePositionFrm dialog(parent);
    dialog.Describe(RemoteUse(views.Nominal()), frame);
    dialog.SetPosition(SuggestedRemotePosition(views, borehole, frame));
    if (TModalDialog::Run(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Position();
}
