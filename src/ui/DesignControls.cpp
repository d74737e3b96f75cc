/*
 * Makes the group box where the user sets a survey design's budget and weighting, and turns what
 * is typed there into values. Model and Budget read the widgets afresh at each call and keep no
 * state. Bad input is answered as a problem text beside the result, so a caller has to look at
 * that text before using the values. ShowBudgetFor decides when the box is seen.
 */
#include "ui/DesignControls.h"

#include "design/SurveyDesign.h"
#include "files/NumberParse.h"
#include "generate/Compute.h"
#include "model/Sequence.h"
#include "ui/LocaleNumbers.h"
#include "ui/NamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>

namespace {

// These are both the places in the unit list and the values Budget compares the current index
// with, so the list has to be filled in this order.
constexpr int InjectionsItem = 0;
constexpr int MinutesItem = 1;
constexpr int SecondsItem = 2;
// Counted in injections, the unit selected at first because it is the first item of the list.
constexpr int32_t DefaultBudget = 30;
// A field day of a month at most.
constexpr double LongestBudgetSeconds = 30.0 * 24.0 * 3600.0;

// Gives at most six significant digits in the default locale, without trailing zeros: 0.250 is
// shown as 0.25, or as 0,25 where the comma is the decimal sign.
QString ShowSeconds(double seconds) {
    return QLocale().toString(seconds, 'g', 6);
}

QString ShowNumber(double value) {
    return QLocale().toString(value, 'g', 6);
}

// A value of the noise model typed in its box, or why it is refused.
std::optional<double> ReadNoiseValue(const QLineEdit* edit, double low, double high, const QString& what,
                                     QString& problem) {
    // Either step can refuse the text, the change to a decimal point or the parse, and both
    // refusals leave `value` empty. The bounds themselves are accepted. On refusal `problem`
    // quotes the text as typed; on success it is left as it was.
    const std::optional<std::string> text = WithDecimalPoint(edit->text());
    const std::optional<double> value = text ? ParseDecimalDouble(*text) : std::nullopt;
    if (!value || *value < low || *value > high) {
        problem = QStringLiteral("\"%1\" is not a %2: give a number from %3 to %4.")
                      .arg(edit->text(), what, ShowNumber(low), ShowNumber(high));
        return std::nullopt;
    }
    return *value;
}

} // namespace

int32_t DesignedArrayItem() {
    return DesignedArrayType;
}

// The box is put into no window or layout here; that is left to the code that creates these
// controls. The widgets inside become children of the box through its form layout.
TDesignControls::TDesignControls(QObject* parent) : QObject(parent) {
    DesignBudgetGb = MakeNamed<QGroupBox>("DesignBudgetGb", "Design budget");
    DesignBudgetEdn = MakeNamed<QLineEdit>("DesignBudgetEdn", QString::number(DefaultBudget));
    DesignBudgetEdn->setToolTip("The field time the design may take: a number of injections, or minutes "
                                "or seconds at the time per injection");
    DesignBudgetUnitCB = MakeNamed<QComboBox>("DesignBudgetUnitCB");
    DesignBudgetUnitCB->insertItem(InjectionsItem, "injections");
    DesignBudgetUnitCB->insertItem(MinutesItem, "minutes");
    DesignBudgetUnitCB->insertItem(SecondsItem, "seconds");
    // A default model supplies the starting texts, so the defaults are kept in TNoiseModel alone.
    const TNoiseModel noise;
    DesignNoiseChk = MakeNamed<QCheckBox>("DesignNoiseChk", "Weigh by a noise model");
    DesignNoiseChk->setToolTip("Weigh each configuration by its expected relative error: the relative part "
                               "plus the voltage floor over the voltage the current gives on the half-space");
    DesignNoisePercentEdn = MakeNamed<QLineEdit>("DesignNoisePercentEdn", ShowNumber(noise.Percent));
    DesignNoiseFloorEdn = MakeNamed<QLineEdit>("DesignNoiseFloorEdn", ShowNumber(noise.FloorMillivolts));
    DesignCurrentEdn = MakeNamed<QLineEdit>("DesignCurrentEdn", ShowNumber(noise.CurrentMilliamperes));
    DesignResistivityEdn = MakeNamed<QLineEdit>("DesignResistivityEdn", ShowNumber(noise.Resistivity));
    DesignKLimitEdn = MakeNamed<QLineEdit>("DesignKLimitEdn");
    DesignKLimitEdn->setPlaceholderText("none");
    DesignKLimitEdn->setToolTip("Leave out every configuration whose geometric factor |K| is above this");
    DesignAvoidPolarisationChk = MakeNamed<QCheckBox>("DesignAvoidPolarisationChk", "Weigh polarisation");
    DesignAvoidPolarisationChk->setToolTip(
        "Weigh the polarisation hazards of each injection against the resolution it adds while choosing");
    auto* budget = new QHBoxLayout;
    budget->addWidget(DesignBudgetEdn);
    budget->addWidget(DesignBudgetUnitCB);
    auto* layout = new QFormLayout(DesignBudgetGb);
    layout->addRow(budget);
    layout->addRow(DesignNoiseChk);
    layout->addRow("Relative error (%) :", DesignNoisePercentEdn);
    layout->addRow("Voltage floor (mV) :", DesignNoiseFloorEdn);
    layout->addRow("Current (mA) :", DesignCurrentEdn);
    layout->addRow("Resistivity (ohm.m) :", DesignResistivityEdn);
    layout->addRow("|K| limit (m) :", DesignKLimitEdn);
    layout->addRow(DesignAvoidPolarisationChk);
    const auto enableNoise = [this](bool on) {
        for (QLineEdit* edit :
             {DesignNoisePercentEdn, DesignNoiseFloorEdn, DesignCurrentEdn, DesignResistivityEdn}) {
            edit->setEnabled(on);
        }
    };
    connect(DesignNoiseChk, &QCheckBox::toggled, this, enableNoise);
    // The signal comes only when the check box changes, and it starts unchecked, so the first
    // state has to be set by hand.
    enableNoise(false);
    DesignBudgetGb->hide();
}

// Checks the |K| limit first and then the noise model, and returns at the first of the two that
// fails. The options are then only partly filled and must not be used.
TDesignModel TDesignControls::Model() const {
    TDesignModel model;
    model.Options.AvoidPolarisation = DesignAvoidPolarisationChk->isChecked();
    if (const QString limit = DesignKLimitEdn->text().trimmed(); !limit.isEmpty()) {
        const std::optional<float> value = ReadReal(limit);
        // Written as "not above 0" rather than "0 or below" so that a NaN, which fails every
        // comparison, is refused as well.
        if (!value || !(*value > 0.0F)) {
            model.Problem = QStringLiteral("\"%1\" is not a |K| limit: give a number of metres above 0, or "
                                           "nothing for no limit.")
                                .arg(limit);
            return model;
        }
        model.Options.KLimit = *value;
    }
    if (DesignNoiseChk->isChecked()) {
        TNoiseModel noise;
        // All four boxes are read before any result is tested, and each refusal overwrites the
        // problem text: with a bad floor and a bad current, the message is about the current.
        const auto percent =
            ReadNoiseValue(DesignNoisePercentEdn, 0.0, 100.0, "relative error", model.Problem);
        const auto floor = ReadNoiseValue(DesignNoiseFloorEdn, 0.0, 1000.0, "voltage floor", model.Problem);
        // Current and resistivity start above 0, unlike the two error terms: the voltage floor is
        // weighed against the voltage they produce, and a zero in either would leave no voltage to
        // divide by.
        const auto current = ReadNoiseValue(DesignCurrentEdn, 0.001, 100000.0, "current", model.Problem);
        const auto resistivity =
            ReadNoiseValue(DesignResistivityEdn, 0.001, 1e7, "resistivity", model.Problem);
        if (!percent || !floor || !current || !resistivity) {
            return model;
        }
        // With both terms at 0 the expected error would be 0 for every configuration, which leaves
        // nothing to weigh by. One of them alone is enough.
        if (*percent == 0.0 && *floor == 0.0) {
            model.Problem =
                QStringLiteral("The noise model needs a relative error or a voltage floor above 0.");
            return model;
        }
        // Given by position: these are all doubles, so a new order of the fields in TNoiseModel
        // would still compile but mix up the values.
        model.Options.Noise = TNoiseModel{*percent, *floor, *current, *resistivity};
    }
    return model;
}

void TDesignControls::ShowBudgetFor(bool borehole, int32_t arrayType) {
    DesignBudgetGb->setVisible(!borehole && arrayType == DesignedArrayItem());
}

// Answers in injections whatever the unit, or 0 with the reason when the text is refused.
// `injectionTime`, in seconds, counts only for a budget given as a time.
TDesignBudget TDesignControls::Budget(double injectionTime) const {
    const QString text = DesignBudgetEdn->text().trimmed();
    if (const int unit = DesignBudgetUnitCB->currentIndex(); unit != InjectionsItem) {
        const double scale = unit == MinutesItem ? 60.0 : 1.0;
        const QString unitName = DesignBudgetUnitCB->currentText();
        const std::optional<float> time = ReadReal(text);
        // The limit is tested in seconds but reported in the chosen unit: for minutes the scale is
        // 60, so 90 is tested as 5400 s and the highest value offered is 2592000 / 60 = 43200.
        if (!time || !(*time > 0.0F) || *time * scale > LongestBudgetSeconds) {
            return {0, QStringLiteral("\"%1\" is not a design budget: give %2 from more than 0 to %3.")
                           .arg(text, unitName)
                           .arg(LongestBudgetSeconds / scale)};
        }
        const int32_t injections = InjectionsInTime(*time * scale, injectionTime);
        // A time within the range can still be shorter than one injection, such as 1 s when an
        // injection takes 4 s, and gets a message of its own.
        if (injections < 1) {
            return {0, QStringLiteral("%1 %2 hold no injection of %3 s: give a longer design budget.")
                           .arg(text, unitName, ShowSeconds(injectionTime))};
        }
        return {injections, QString()};
    }
    const std::optional<int32_t> injections = ReadInteger(text);
    // An injection needs at least one quadripole, so a table of MaxQuadripoles entries cannot hold
    // more injections than that.
    if (!injections || *injections < 1 || *injections > MaxQuadripoles) {
        return {0, QStringLiteral("\"%1\" is not a design budget: give a number of injections from 1 to %2.")
                       .arg(text)
                       .arg(MaxQuadripoles)};
    }
    return {*injections, QString()};
}
