// The optimiser choice and the time per injection of the multi-channel group, kept in the user's
// settings, and the options the Compute command runs with.
#include "ui/Main.h"

#include "plan/OptimiserName.h"
#include "ui/GuardedHandler.h"
#include "ui/LocaleNumbers.h"
#include "ui/NamedWidget.h"
#include "ui/QualityControls.h"
#include "ui/platform/UserSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int InjectionTimeEditWidth = 56;

// The list's entries in the order of TOptimiser.
TOptimiser OptimiserAt(int index) {
    return index == 1 ? TOptimiser::FewestInjections : TOptimiser::Classic;
}

TOptimiser StoredOptimiser() {
    return OptimiserFromName(TUserSettings::Optimiser().toStdString()).value_or(TOptimiser::Classic);
}

// The stored time, or the default when the settings hold none in range.
double StoredInjectionTime() {
    const double seconds = TUserSettings::InjectionTime();
    return seconds >= ShortestInjectionTime && seconds <= LongestInjectionTime ? seconds
                                                                               : DefaultInjectionTime;
}

QString ShowSeconds(double seconds) {
    return QLocale().toString(seconds, 'g', 6);
}

} // namespace

QLayout* TMainFrm::BuildOptimiserControls() {
    OptimisationLbl = MakeNamed<QLabel>("OptimisationLbl", "Optimization");
    KeepOrderChk = MakeNamed<QCheckBox>("KeepOrderChk", "Keep the generated order");
    KeepOrderChk->setChecked(!TUserSettings::PlanOptions().Optimise);
    OptimiserCB = MakeNamed<QComboBox>("OptimiserCB");
    OptimiserCB->addItems({"Classic", "Fewest injections"});
    OptimiserCB->setCurrentIndex(StoredOptimiser() == TOptimiser::FewestInjections ? 1 : 0);
    InjectionTimeLbl = MakeNamed<QLabel>("InjectionTimeLbl", "Time per injection (s)");
    InjectionTimeEdn = MakeNamed<QLineEdit>("InjectionTimeEdn", ShowSeconds(StoredInjectionTime()));
    InjectionTimeEdn->setFixedWidth(InjectionTimeEditWidth);
    auto* layout = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{OptimisationLbl, KeepOrderChk, OptimiserCB,
                                                            InjectionTimeLbl, InjectionTimeEdn}) {
        layout->addWidget(control);
    }
    return layout;
}

void TMainFrm::ConnectOptimiserHandlers() {
    ConnectHandler(OptimiserCB, &QComboBox::activated, this, &TMainFrm::OptimiserCBChange);
    ConnectHandler(KeepOrderChk, &QCheckBox::toggled, this, &TMainFrm::KeepOrderChkClick);
    ShowOrderChoices();
    ConnectHandler(InjectionTimeEdn, &QLineEdit::editingFinished, this, &TMainFrm::InjectionTimeEdnExit);
}

void TMainFrm::OptimiserCBChange() {
    TUserSettings::SetOptimiser(QString::fromUtf8(OptimiserName(OptimiserAt(OptimiserCB->currentIndex()))));
}

// The choices that shape the optimised order only are disabled while the generated order is kept,
// which is kept between runs.
void TMainFrm::KeepOrderChkClick() {
    TPlanOptions kept = TUserSettings::PlanOptions();
    kept.Optimise = !KeepOrderChk->isChecked();
    TUserSettings::SetPlanOptions(kept);
    ShowOrderChoices();
}

void TMainFrm::ShowOrderChoices() {
    const bool optimise = !KeepOrderChk->isChecked();
    OptimiserCB->setEnabled(optimise);
    QualityControls->SetOrderOptimised(optimise);
}

// A time from 0.1 to 600 s is kept; anything else brings back the time kept, with a beep, and the
// box tells why in its tooltip (shown at once) and in the status bar.
void TMainFrm::InjectionTimeEdnExit() {
    const QString text = InjectionTimeEdn->text().trimmed();
    const std::optional<std::string> typed = WithDecimalPoint(text);
    if (const std::optional<double> seconds = typed ? ParseInjectionTime(*typed) : std::nullopt) {
        TUserSettings::SetInjectionTime(*seconds);
        InjectionTimeEdn->setToolTip(QString());
        return;
    }
    QApplication::beep();
    const QString kept = ShowSeconds(StoredInjectionTime());
    const QString why =
        QStringLiteral("\"%1\" is not a time per injection from %2 to %3 s; the time stays %4 s.")
            .arg(text, ShowSeconds(ShortestInjectionTime), ShowSeconds(LongestInjectionTime), kept);
    InjectionTimeEdn->setText(kept);
    InjectionTimeEdn->setToolTip(why);
    QToolTip::showText(InjectionTimeEdn->mapToGlobal(QPoint(0, InjectionTimeEdn->height())), why,
                       InjectionTimeEdn);
    Say(why);
}

TPlanOptions TMainFrm::PlanOptions() {
    if (InjectionTimeEdn->hasFocus()) {
        InjectionTimeEdnExit();
    }
    TPlanOptions options;
    options.Borehole = BoreholeRb->isChecked();
    TakeDocument(options, *Document);
    options.Optimise = !KeepOrderChk->isChecked();
    options.Optimiser = OptimiserAt(OptimiserCB->currentIndex());
    options.InjectionTime = StoredInjectionTime();
    options.Quality = QualityControls->Options();
    if (DesignChosen()) {
        options.Design = DesignModel();
    }
    options.Design.Injections = DesignBudget(options.InjectionTime);
    return options;
}
