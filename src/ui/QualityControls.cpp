/*
 * Builds two groups of controls and translates between them and the program's data. The separation
 * factors live in the sequence: the field shows them, and a caller writes them back through
 * KeepSeparations. The other choices live here and leave as TQualityOptions; the window is held as
 * a number beside its field, so text that is not accepted can be replaced by the last good value.
 * Changed tells listeners to read the choices again.
 */
#include "ui/QualityControls.h"

#include "files/NumberList.h"
#include "generate/Compute.h"
#include "ui/GuardedHandler.h"
#include "ui/LocaleNumbers.h"
#include "ui/NamedWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <array>

namespace {

// The reciprocal choices of the list, in its order.
constexpr std::array<double, 5> ReciprocalFractions{0.0, 1.0, 0.5, 0.25, 0.1};

// Six significant digits with the locale's decimal sign; PolarisationWindowEdnExit converts that
// sign back before parsing.
QString ShowSeconds(double seconds) {
    return QLocale().toString(seconds, 'g', 6);
}

} // namespace

TQualityControls::TQualityControls(QObject* parent) : QObject(parent) {
    GradientSeparationsGb = MakeNamed<QGroupBox>("GradientSeparationsGb", "Multiple gradient");
    GradientSeparationsEdn =
        MakeNamed<QLineEdit>("GradientSeparationsEdn", QString::number(DefaultGradientSeparation));
    GradientSeparationsEdn->setToolTip("Separation factors s from 1 to 30, as in 4,8 or 1-6");
    auto* separations = new QFormLayout(GradientSeparationsGb);
    separations->addRow("Separations s :", GradientSeparationsEdn);
    GradientSeparationsGb->hide();

    DataQualityGb = MakeNamed<QGroupBox>("DataQualityGb", "Data quality");
    ReciprocalsCB = MakeNamed<QComboBox>("ReciprocalsCB");
    ReciprocalsCB->addItems({"None", "All", "One in 2", "One in 4", "One in 10"});
    PolarisationWindowEdn = MakeNamed<QLineEdit>("PolarisationWindowEdn", ShowSeconds(PolarisationWindow));
    AvoidPolarisationChk = MakeNamed<QCheckBox>("AvoidPolarisationChk", "Classic avoids polarisation");
    auto* quality = new QFormLayout(DataQualityGb);
    quality->addRow("Reciprocals :", ReciprocalsCB);
    quality->addRow("Polarisation window (s) :", PolarisationWindowEdn);
    quality->addRow(AvoidPolarisationChk);
    ConnectHandler(PolarisationWindowEdn, &QLineEdit::editingFinished, this,
                   &TQualityControls::PolarisationWindowEdnExit);
    // The list's activated signal comes only from the operator's choice, whereas toggled also
    // fires when Show changes the tick, so Show can emit Changed.
    connect(ReciprocalsCB, &QComboBox::activated, this, &TQualityControls::Changed);
    connect(AvoidPolarisationChk, &QCheckBox::toggled, this, &TQualityControls::Changed);
}

void TQualityControls::ShowSeparationsFor(bool borehole, int32_t arrayType) {
    GradientSeparationsGb->setVisible(HasSeparations(borehole, arrayType));
}

void TQualityControls::ShowSeparations(const TSequence& sequence) {
    GradientSeparationsEdn->setText(QString::fromStdString(NumberListText(sequence.GradientSeparations)));
}

void TQualityControls::KeepSeparations(TSequence& sequence) {
    // Parsed into a copy first, so a rejected list leaves the sequence's factors as they were for
    // ShowSeparations to bring back.
    std::array<uint8_t, GradientSeparationCount> typed{};
    if (SelectNumberList(GradientSeparationsEdn->text().trimmed().toStdString(), typed)) {
        sequence.GradientSeparations = typed;
        return;
    }
    QApplication::beep();
    ShowSeparations(sequence);
}

void TQualityControls::SetOrderOptimised(bool optimised) {
    PolarisationWindowEdn->setEnabled(optimised);
    AvoidPolarisationChk->setEnabled(optimised);
}

// A window within the range of --polarisation-window is kept; anything else brings back the window
// kept, with a beep.
void TQualityControls::PolarisationWindowEdnExit() {
    const std::optional<std::string> typed = WithDecimalPoint(PolarisationWindowEdn->text());
    if (const std::optional<double> seconds = typed ? ParsePolarisationWindow(*typed) : std::nullopt) {
        // Leaving the field without a new value must not announce a change, since editingFinished
        // also comes when nothing was edited.
        const bool changed = *seconds != PolarisationWindow;
        PolarisationWindow = *seconds;
        if (changed) {
            emit Changed();
        }
        return;
    }
    QApplication::beep();
    PolarisationWindowEdn->setText(ShowSeconds(PolarisationWindow));
}

TQualityOptions TQualityControls::Options() {
    // A field that still has the focus may hold text for which editingFinished has not come yet.
    // Taking it in here can beep, restore the old window or emit Changed before the choices are
    // returned.
    if (PolarisationWindowEdn->hasFocus()) {
        PolarisationWindowEdnExit();
    }
    return Chosen();
}

TQualityOptions TQualityControls::Chosen() const {
    TQualityOptions options;
    // The list's index picks the fraction, so the items and ReciprocalFractions must keep the same
    // order: index 3, One in 4, gives 0.25. With nothing selected the index is -1, which is raised
    // to 0 and means no reciprocals.
    options.ReciprocalFraction =
        ReciprocalFractions.at(static_cast<size_t>(std::max(ReciprocalsCB->currentIndex(), 0)));
    options.PolarisationWindow = PolarisationWindow;
    options.AvoidPolarisation = AvoidPolarisationChk->isChecked();
    return options;
}

void TQualityControls::Show(const TQualityOptions& options) {
    // The match is exact: 0.1 finds index 4, while a fraction outside the list, such as 0.3, falls
    // back to None.
    const auto share =
        std::find(ReciprocalFractions.begin(), ReciprocalFractions.end(), options.ReciprocalFraction);
    ReciprocalsCB->setCurrentIndex(
        share == ReciprocalFractions.end() ? 0 : static_cast<int>(share - ReciprocalFractions.begin()));
    PolarisationWindow = options.PolarisationWindow;
    PolarisationWindowEdn->setText(ShowSeconds(PolarisationWindow));
    // Set last, because this may emit Changed, and a listener that reads the choices then finds
    // the share and the window already in place.
    AvoidPolarisationChk->setChecked(options.AvoidPolarisation);
}
