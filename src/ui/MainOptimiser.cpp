// The optimiser choice and the time per injection of the multi-channel group, kept in the user's
// settings, and the options the Compute command runs with.
#include "ui/Main.h"

#include "plan/PlanOptionTable.h"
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

QString ShowSeconds(double seconds) {
    return QLocale().toString(seconds, 'g', 6);
}

} // namespace

QLayout* TMainFrm::BuildOptimiserControls() {
    OptimisationLbl = MakeNamed<QLabel>("OptimisationLbl", "Optimization");
    KeepOrderChk = MakeNamed<QCheckBox>("KeepOrderChk", "Keep the generated order");
    OptimiserCB = MakeNamed<QComboBox>("OptimiserCB");
    OptimiserCB->addItems({"Classic", "Fewest injections"});
    InjectionTimeLbl = MakeNamed<QLabel>("InjectionTimeLbl", "Time per injection (s)");
    InjectionTimeEdn = MakeNamed<QLineEdit>("InjectionTimeEdn");
    InjectionTimeEdn->setFixedWidth(InjectionTimeEditWidth);
    auto* layout = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{OptimisationLbl, KeepOrderChk, OptimiserCB,
                                                            InjectionTimeLbl, InjectionTimeEdn}) {
        layout->addWidget(control);
    }
    return layout;
}

// The planning choices of the last run are shown, and every change is kept for the next one.
void TMainFrm::ConnectOptimiserHandlers() {
    ShowKeptChoices(TUserSettings::PlanOptions());
    ConnectHandler(OptimiserCB, &QComboBox::activated, this, &TMainFrm::KeepPlanChoices);
    ConnectHandler(KeepOrderChk, &QCheckBox::toggled, this, &TMainFrm::KeepOrderChkClick);
    ShowOrderChoices();
    ConnectHandler(InjectionTimeEdn, &QLineEdit::editingFinished, this, &TMainFrm::InjectionTimeEdnExit);
    ConnectHandler(QualityControls, &TQualityControls::Changed, this, &TMainFrm::KeepPlanChoices);
}

void TMainFrm::ShowKeptChoices(const TPlanOptions& kept) {
    KeepOrderChk->setChecked(!kept.Optimise);
    OptimiserCB->setCurrentIndex(kept.Optimiser == TOptimiser::FewestInjections ? 1 : 0);
    InjectionTime = kept.InjectionTime;
    InjectionTimeEdn->setText(ShowSeconds(InjectionTime));
    QualityControls->Show(kept.Quality);
}

// The kept settings are the plan's options as the core writes them, whole: the snap tolerance, which
// the import of surveyed positions sets, stays as kept.
void TMainFrm::KeepPlanChoices() {
    TPlanOptions chosen = ChosenOptions();
    chosen.SnapTolerance = TUserSettings::PlanOptions().SnapTolerance;
    TUserSettings::SetPlanOptions(chosen);
}

// The choices that shape the optimised order only are disabled while the generated order is kept.
void TMainFrm::KeepOrderChkClick() {
    ShowOrderChoices();
    KeepPlanChoices();
}

void TMainFrm::ShowOrderChoices() {
    const bool optimise = !KeepOrderChk->isChecked();
    OptimiserCB->setEnabled(optimise);
    QualityControls->SetOrderOptimised(optimise);
}

// A time within the range of --injection-time is kept; anything else brings back the time kept, with a beep,
// and the box tells why in its tooltip (shown at once) and in the status bar.
void TMainFrm::InjectionTimeEdnExit() {
    const QString text = InjectionTimeEdn->text().trimmed();
    const std::optional<std::string> typed = WithDecimalPoint(text);
    if (const std::optional<double> seconds = typed ? ParseInjectionTime(*typed) : std::nullopt) {
        InjectionTime = *seconds;
        InjectionTimeEdn->setToolTip(QString());
        KeepPlanChoices();
        return;
    }
    QApplication::beep();
    const QString kept = ShowSeconds(InjectionTime);
    const QString why =
        QStringLiteral("\"%1\" is not a time per injection from %2 to %3 s; the time stays %4 s.")
            .arg(text, ShowSeconds(OptionRange("--injection-time").Low),
                 ShowSeconds(OptionRange("--injection-time").High), kept);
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
    QualityControls->Options();
    return ChosenOptions();
}

TPlanOptions TMainFrm::ChosenOptions() {
    TPlanOptions options;
    options.Borehole = BoreholeRb->isChecked();
    TakeDocument(options, *Document);
    options.Optimise = !KeepOrderChk->isChecked();
    options.Optimiser = OptimiserAt(OptimiserCB->currentIndex());
    options.InjectionTime = InjectionTime;
    options.Quality = QualityControls->Chosen();
    if (DesignChosen()) {
        options.Design = DesignModel();
    }
    options.Design.Injections = DesignBudget(options.InjectionTime);
    return options;
}
