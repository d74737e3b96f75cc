#include "ui/Main.h"

#include "generate/Compute.h"
#include "plan/PlanOptionTable.h"
#include "plan/SequencePlan.h"
#include "ui/Editlevel.h"
#include "ui/Editsequence.h"
#include "ui/GuardedHandler.h"
#include "ui/LocaleNumbers.h"
#include "ui/QualityControls.h"
#include "ui/SurveyDocument.h"
#include "ui/UpDown.h"
#include "ui/Viewcomputed.h"
#include "ui/WaitCursor.h"
#include "ui/platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <array>
#include <memory>

namespace {

const QString PolePolePlugMessage =
    QStringLiteral("In case of a Pole-Pole type array, you\u2019ll have to link the plugs <2> - <5> - <8> "
                   "and <11> together to be able to measure simultaneously with the 10 channels.");

} // namespace

void TMainFrm::ConnectArrayHandlers() {
    // Only the operator's choices run the list handlers; the program sets the lists quietly.
    ConnectHandler(ArrayTypeList, &QComboBox::activated, this, &TMainFrm::ArrayTypeListChange);
    ConnectHandler(BoreholeArrayTypeList, &QComboBox::activated, this,
                   &TMainFrm::BoreholeArrayTypeListChange);
    ConnectHandler(Spacing2CB, &QComboBox::activated, this, &TMainFrm::Spacing2CBChange);
    ConnectHandler(Spacing3CB, &QComboBox::activated, this, &TMainFrm::Spacing3CBChange);
    for (QToolButton* levelButton : {DepthLevel1Btn, DepthLevel2Btn, DepthLevel3Btn}) {
        ConnectHandler(levelButton, &QToolButton::clicked, this, &TMainFrm::DepthLevelBtnClick);
    }
    ChannelEdn->installEventFilter(this);
    ConnectHandler(ChannelEdnUpDown, &TUpDown::Changing, this, &TMainFrm::ChannelEdnUpDownChanging);
    ConnectHandler(ComputeBtn, &QPushButton::clicked, this, &TMainFrm::ComputeBtnClick);
    ConnectHandler(ViewBtn, &QPushButton::clicked, this, &TMainFrm::ViewBtnClick);
    ConnectOptimiserHandlers();
    ConnectHandler(PictureBtn, &QPushButton::clicked, this, &TMainFrm::PictureBtnClick);
    ConnectHandler(RollAlongBtn, &QPushButton::clicked, this, &TMainFrm::RollAlongBtnClick);
}

// Some arrays use the first spacing alone; some need the instrument's plugs linked, which the
// operator is told every time.
void TMainFrm::ArrayTypeListChange() {
    const int index = ArrayTypeList->currentIndex();
    Document->ArrayType = index;
    QualityControls->ShowSeparationsFor(false, index);
    ShowDesignChoice();
    if (DesignChosen()) {
        return;
    }
    if (NeedsLinkedPlugs(false, index)) {
        TMessageBox::Show(this, PolePolePlugMessage);
    }
    if (!UsesFirstSpacingOnly(false, index)) {
        SecondSpacingGb->show();
        ThirdSpacingGb->show();
        return;
    }
    for (QComboBox* spacingList : {Spacing2CB, Spacing3CB}) {
        const QSignalBlocker quiet(spacingList);
        spacingList->setCurrentIndex(0);
    }
    SecondSpacingGb->hide();
    ThirdSpacingGb->hide();
    ClearLevels(1);
    ClearLevels(2);
}

void TMainFrm::BoreholeArrayTypeListChange() {
    Document->BoreholeArrayType = BoreholeArrayTypeList->currentIndex();
}

void TMainFrm::Spacing2CBChange() {
    SpacingListChange(1, Spacing2CB, DepthLevel2Btn);
}

void TMainFrm::Spacing3CBChange() {
    SpacingListChange(2, Spacing3CB, DepthLevel3Btn);
}

// A factor changed to another keeps the levels: they count grid spacings, so only the dipole
// length changes.
void TMainFrm::SpacingListChange(int k, const QComboBox* spacingList, QToolButton* levelButton) {
    const int index = spacingList->currentIndex();
    if (index <= 0) {
        levelButton->setEnabled(false);
        ClearLevels(k);
    } else {
        levelButton->setEnabled(true);
    }
    Document->Spacings[static_cast<size_t>(k)].Factor = static_cast<float>(index + 1);
}

void TMainFrm::ClearLevels(int k) {
    SetFirstLevels(Document->Spacings[static_cast<size_t>(k)], 0);
    LevelText(k)->setText("0");
}

QLabel* TMainFrm::LevelText(int k) const {
    return std::array<QLabel*, SpacingCount>{DepthLevel1Txt, DepthLevel2Txt, DepthLevel3Txt}.at(
        static_cast<size_t>(k));
}

// The button's "Tag" property names the spacing it edits.
void TMainFrm::DepthLevelBtnClick() {
    bool tagged = false;
    const int k = sender() != nullptr ? sender()->property("Tag").toInt(&tagged) : 0;
    if (!tagged || k < 0 || k >= SpacingCount) {
        return;
    }
    TSpacing& spacing = Document->Spacings[static_cast<size_t>(k)];
    TEditLevelFrm levelDialog(spacing, this);
    levelDialog.ShowSpacing(k);
    if (levelDialog.exec() == QDialog::Accepted) {
        spacing.Level = levelDialog.Levels();
    }
    LevelText(k)->setText(QString::number(CountLevels(spacing)));
}

// The focus leaving the box within the window stores the count; a window losing its activation
// does not move the focus out of the box.
bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (GridEditorUndoKey(watched, event)) {
        return true;
    }
    if (watched == ChannelEdn && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            ChannelEdnExit();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Anything but a whole number within the range of --channels becomes its largest, with a beep.
void TMainFrm::ChannelEdnExit() {
    const TNumberRange channels = OptionRange("--channels");
    const auto most = static_cast<int32_t>(channels.High);
    const std::optional<int32_t> typed = ReadInteger(ChannelEdn->text());
    if (typed && channels.Holds(*typed)) {
        Document->NbChannel = *typed;
        return;
    }
    QApplication::beep();
    const QString shown = ChannelEdn->text().trimmed();
    Say(QStringLiteral("Channel count %1is outside %2 to %3: %3 is used")
            .arg(shown.isEmpty() ? QString() : shown + ' ', QString::number(channels.Low),
                 QString::number(most)));
    ChannelEdn->setText(QString::number(most));
    Document->NbChannel = most;
}

// The arrows put the focus into the box, so the count they set is stored once the focus moves on.
void TMainFrm::ChannelEdnUpDownChanging() {
    ChannelEdn->setFocus(Qt::OtherFocusReason);
}

// A Compute that does not take the focus (a shortcut) still finds the count typed stored: planning
// stores every pending edit first.
void TMainFrm::ComputeBtnClick() {
    PlanAndShowFigures(true);
}

// Generates the sequence (or takes the table as it stands), optimises it and shows the figures; OK in
// the statistics dialog saves.
void TMainFrm::PlanAndShowFigures(bool generate) {
    const bool designed = generate && DesignChosen();
    if (designed && !DesignLine(SurveyDocument->PlanOptions())) {
        return;
    }
    TViewComputedFRm statisticsDialog(this);
    QString cut;
    {
        const TWaitCursor busy;
        const TPlanOptions options = SurveyDocument->PlanOptions();
        const TPlanResult result = designed   ? PlanDesign(options)
                                   : generate ? ComputeSequence(*Document, options)
                                              : PlanQuadripoles(*Document, options);
        statisticsDialog.SetPlanResult(result, options.InjectionTime);
        if (designed) {
            statisticsDialog.ShowDesignBudget(result.Statistics.OptimizedInjections,
                                              options.Design.Injections);
        }
        SurveyDocument->SequencePlanned(generate, options);
        cut = CutSequenceSentence(result);
    }
    // The empty sequence replaces the one before; its statistics are zeros.
    if (Document->NbNodes == 0) {
        Say(QStringLiteral("No electrode on the grid: the sequence is empty"));
    } else {
        SetUnsavedWork(true);
    }
    if (!cut.isEmpty()) {
        Say(cut);
    }
    statisticsDialog.ShowResolution(*Document, BoreholeRb->isChecked());
    if (statisticsDialog.exec() == QDialog::Accepted) {
        Saveas1Click();
    }
}

void TMainFrm::ViewBtnClick() {
    if (!SurveyDocument->SequenceReady(TSurveyDocument::TUse::Show)) {
        return;
    }
    // Geometric factors of surveyed electrodes are those of where they stand.
    const TSurveyViews views = SurveyDocument->Views(BoreholeRb->isChecked());
    TEditSequenceFrm viewer(views.Standing(), this);
    viewer.exec();
}
