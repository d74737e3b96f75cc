/*
 * Builds the window that shows what planning a sequence gave, as groups of captioned figures. The
 * constructor creates every label and then lines up the columns, so the later setters only change
 * texts and visibility. Figures that apply to some plans only start hidden, and the method that
 * fills them decides when they appear. SetPlanResult fills everything that comes with a plan,
 * while the design budget and the resolution have calls of their own. The resolution arrives last,
 * from a task that signals when its figure is ready.
 */
#include "ui/Viewcomputed.h"

#include "optimise/Statistics.h"
#include "plan/AcquisitionTime.h"
#include "plan/CutSequence.h"
#include "plan/SequencePlan.h"
#include "ui/DialogParts.h"
#include "ui/LocaleNumbers.h"
#include "ui/ResolutionTask.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
using TCaptionedText = std::pair<const char*, QLabel*>;

// A group box listing each static text after its caption.
QGroupBox* MakeFigureGroup(const char* caption, std::initializer_list<TCaptionedText> figures) {
    // The layout is built on the group, so each label added to a row becomes the group's child and
    // is deleted with it.
    auto* group = new QGroupBox(QString::fromLatin1(caption));
    auto* layout = new QFormLayout(group);
    for (const auto& [label, text] : figures) {
        layout->addRow(QString::fromLatin1(label), text);
    }
    return group;
}

// The figures of both groups stand in one right-aligned column: every caption is as wide as the
// widest of them, so the figure boxes beside them line up.
void AlignFigureColumn(const QWidget& dialog) {
    // The forms are found through the object tree, so the groups must already be in the dialog's
    // layout; a group added after this call would keep its own column width.
    const QList<QFormLayout*> groups = dialog.findChildren<QFormLayout*>();
    int captionWidth = 0;
    // The widest caption must be known over all groups before any is set, hence two passes:
    // captions 120 and 180 pixels wide both end up at 180. Hidden rows are measured too, so the
    // column does not shift when one of them is shown later.
    for (const QFormLayout* group : groups) {
        for (int row = 0; row < group->rowCount(); ++row) {
            captionWidth = std::max(captionWidth,
                                    group->itemAt(row, QFormLayout::LabelRole)->widget()->sizeHint().width());
        }
    }
    for (const QFormLayout* group : groups) {
        for (int row = 0; row < group->rowCount(); ++row) {
            // Every row needs a caption widget and a QLabel as its field, because both are used
            // here without a test. A row spanning the full width, or a field of another type,
            // would need its own handling.
            group->itemAt(row, QFormLayout::LabelRole)->widget()->setMinimumWidth(captionWidth);
            qobject_cast<QLabel*>(group->itemAt(row, QFormLayout::FieldRole)->widget())
                ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}
} // namespace

// The groups stand on screen in the order they are added. Each Make method also sets the label
// members that the setters write to, so no setter can run before its group is made.
TViewComputedFRm::TViewComputedFRm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Computed"));
    OkBtn = MakeOkButton(this, "OkBtn");
    BitBtn1 = MakeCancelButton(this, "BitBtn1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeOriginalGroup());
    layout->addWidget(MakeOptimizedGroup());
    layout->addWidget(MakeAcquisitionTimeGroup());
    layout->addWidget(MakeQualityGroup());
    layout->addWidget(MakeReciprocalSplitGroup());
    layout->addWidget(MakeResolutionGroup());
    layout->addWidget(MakeCutSequenceText());
    layout->addLayout(ButtonRow({OkBtn, BitBtn1}));
    // Comes after the last group, since it aligns only the forms already in the dialog.
    AlignFigureColumn(*this);
    // A starting size only; the layout still enlarges the window when its content needs more room.
    resize(447, 272);
}

// The labels stay reachable as members for SetStatistics, which fills this group and the optimized
// one.
QGroupBox* TViewComputedFRm::MakeOriginalGroup() {
    OriginalQuadMaxLblx = MakeStaticText("OriginalQuadMaxLblx");
    OriginalInjectionLblx = MakeStaticText("OriginalInjectionLblx");
    NumberOfChannelLblx = MakeStaticText("NumberOfChannelLblx");
    return MakeFigureGroup("Original sequence statistics",
                           {{"Quad. number :", OriginalQuadMaxLblx},
                            {"Number of injection :", OriginalInjectionLblx},
                            {"Number of channel(s) used :", NumberOfChannelLblx}});
}

QGroupBox* TViewComputedFRm::MakeOptimizedGroup() {
    OptimizedQuadMaxLblx = MakeStaticText("OptimizedQuadMaxLblx");
    OptimizedStepCountLblx = MakeStaticText("OptimizedStepCountLblx");
    OptimizedChanUsedLblx = MakeStaticText("OptimizedChanUsedLblx");
    OptimizedQuadByStepRatioLblx = MakeStaticText("OptimizedQuadByStepRatioLblx");
    DesignBudgetLblx = MakeStaticText("DesignBudgetLblx");
    QGroupBox* group = MakeFigureGroup("Optimized sequence statistics",
                                       {{"Quad. number :", OptimizedQuadMaxLblx},
                                        {"Number of injection :", OptimizedStepCountLblx},
                                        {"Number of channels finally used :", OptimizedChanUsedLblx},
                                        {"Optimization gain :", OptimizedQuadByStepRatioLblx},
                                        {"Design budget used :", DesignBudgetLblx}});
    // Hides the caption along with the figure; hiding the label alone would leave the caption
    // standing. ShowDesignBudget brings the row back.
    qobject_cast<QFormLayout*>(group->layout())->setRowVisible(DesignBudgetLblx, false);
    return group;
}

// The first two rows are durations, but the last one is a count of injections.
QGroupBox* TViewComputedFRm::MakeAcquisitionTimeGroup() {
    OriginalAcquisitionTimeLblx = MakeStaticText("OriginalAcquisitionTimeLblx");
    OptimizedAcquisitionTimeLblx = MakeStaticText("OptimizedAcquisitionTimeLblx");
    InjectionsLowerBoundLblx = MakeStaticText("InjectionsLowerBoundLblx");
    QGroupBox* group = MakeFigureGroup("Estimated acquisition time",
                                       {{"Original sequence :", OriginalAcquisitionTimeLblx},
                                        {"Optimized sequence :", OptimizedAcquisitionTimeLblx},
                                        {"Lower bound of injections :", InjectionsLowerBoundLblx}});
    group->setObjectName("AcquisitionTimeGb");
    return group;
}

// Turns the notice into a sentence with a capital and a full stop. An empty notice is returned as
// it is: it has no first character to raise, and SetPlanResult takes the empty text as the sign to
// hide the label.
QString CutSequenceSentence(const TPlanResult& result) {
    const QString notice = QString::fromStdString(CutSequenceNotice(result.QuadripolesNotGenerated));
    return notice.isEmpty() ? notice : notice.at(0).toUpper() + notice.mid(1) + '.';
}

// Says, under the figures, that the table's capacity cut the sequence and how much of the request is
// missing; hidden when nothing was cut.
QLabel* TViewComputedFRm::MakeCutSequenceText() {
    CutSequenceLbl = new QLabel;
    CutSequenceLbl->setObjectName("CutSequenceLbl");
    CutSequenceLbl->setWordWrap(true);
    CutSequenceLbl->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    // An explicit hide outlasts the insertion into the dialog's layout, so showing the dialog does
    // not bring up an empty line.
    CutSequenceLbl->hide();
    return CutSequenceLbl;
}

// Holds the figures that SetQualityFigures writes. The reciprocals take a single row because their
// exceptions are appended to the same text.
QGroupBox* TViewComputedFRm::MakeQualityGroup() {
    PolarisationWindowLblx = MakeStaticText("PolarisationWindowLblx");
    OriginalHazardsLblx = MakeStaticText("OriginalHazardsLblx");
    OptimizedHazardsLblx = MakeStaticText("OptimizedHazardsLblx");
    ReciprocalsLblx = MakeStaticText("ReciprocalsLblx");
    QGroupBox* group =
        MakeFigureGroup("Data quality", {{"Polarisation window :", PolarisationWindowLblx},
                                         {"Polarisation hazards, original :", OriginalHazardsLblx},
                                         {"Polarisation hazards, optimized :", OptimizedHazardsLblx},
                                         {"Reciprocals added / asked :", ReciprocalsLblx}});
    group->setObjectName("DataQualityGb");
    return group;
}

// Reciprocals read "added / asked", with those skipped for a remote current electrode and those
// left out of a full table in brackets when there are any.
void TViewComputedFRm::SetQualityFigures(const TPlanResult& result) {
    const TQualityFigures& quality = result.Quality;
    PolarisationWindowLblx->setText(QStringLiteral("%1 injection(s)").arg(quality.WindowInjections));
    OriginalHazardsLblx->setText(QString::number(quality.OriginalHazards));
    OptimizedHazardsLblx->setText(QString::number(quality.OptimizedHazards));
    const TReciprocalCounts& r = quality.Reciprocals;
    // With 8 added of 12 asked, 3 on the remote electrode and 1 left out, the row reads "8 / 12 (3
    // on the remote electrode) (1 left out: table full)". A count of zero adds no bracket.
    QString reciprocals = QString::number(r.Added) + " / " + QString::number(r.Requested);
    if (r.RemoteCurrent != 0) {
        reciprocals += QStringLiteral(" (%1 on the remote electrode)").arg(r.RemoteCurrent);
    }
    if (r.LeftOut != 0) {
        reciprocals += QStringLiteral(" (%1 left out: table full)").arg(r.LeftOut);
    }
    ReciprocalsLblx->setText(reciprocals);
}

// The group is kept as a member as well as its labels, because SetReciprocalSplit shows or hides
// it as a whole.
QGroupBox* TViewComputedFRm::MakeReciprocalSplitGroup() {
    OriginalSplitQuadLblx = MakeStaticText("OriginalSplitQuadLblx");
    OptimizedSplitQuadLblx = MakeStaticText("OptimizedSplitQuadLblx");
    OriginalSplitInjectionLblx = MakeStaticText("OriginalSplitInjectionLblx");
    OptimizedSplitInjectionLblx = MakeStaticText("OptimizedSplitInjectionLblx");
    OriginalSplitTimeLblx = MakeStaticText("OriginalSplitTimeLblx");
    OptimizedSplitTimeLblx = MakeStaticText("OptimizedSplitTimeLblx");
    ReciprocalSplitGb =
        MakeFigureGroup("Normal / reciprocal", {{"Quad., original :", OriginalSplitQuadLblx},
                                                {"Quad., optimized :", OptimizedSplitQuadLblx},
                                                {"Injections, original :", OriginalSplitInjectionLblx},
                                                {"Injections, optimized :", OptimizedSplitInjectionLblx},
                                                {"Time, original :", OriginalSplitTimeLblx},
                                                {"Time, optimized :", OptimizedSplitTimeLblx}});
    ReciprocalSplitGb->setObjectName("ReciprocalSplitGb");
    ReciprocalSplitGb->hide();
    return ReciprocalSplitGb;
}

// Each figure reads "normal / reciprocal"; the group shows only when reciprocals were asked for.
void TViewComputedFRm::SetReciprocalSplit(const TPlanResult& result, double secondsPerInjection) {
    const auto pair = [](const QString& normal, const QString& reciprocal) {
        return normal + " / " + reciprocal;
    };
    // Counts of 120 and 118 give "120 / 118".
    const auto count = [&pair](int32_t normal, int32_t reciprocal) {
        return pair(QString::number(normal), QString::number(reciprocal));
    };
    // The time of each share is worked out from its injections, not from its quadripoles, as one
    // injection may serve several measurements.
    const auto time = [&pair, secondsPerInjection](const TMeasurementSplit& split) {
        const auto duration = [secondsPerInjection](int32_t injections) {
            return QString::fromStdString(
                FormatDuration(AcquisitionSeconds(injections, secondsPerInjection)));
        };
        return pair(duration(split.NormalInjections), duration(split.ReciprocalInjections));
    };
    const TQualityFigures& q = result.Quality;
    OriginalSplitQuadLblx->setText(count(q.Original.NormalMeasurements, q.Original.ReciprocalMeasurements));
    OptimizedSplitQuadLblx->setText(
        count(q.Optimized.NormalMeasurements, q.Optimized.ReciprocalMeasurements));
    OriginalSplitInjectionLblx->setText(count(q.Original.NormalInjections, q.Original.ReciprocalInjections));
    OptimizedSplitInjectionLblx->setText(
        count(q.Optimized.NormalInjections, q.Optimized.ReciprocalInjections));
    OriginalSplitTimeLblx->setText(time(q.Original));
    OptimizedSplitTimeLblx->setText(time(q.Optimized));
    // The test is on reciprocals requested, not added, so a plan that asked for some and got none
    // still shows the group. The texts above are written even when it stays hidden, so no figures
    // of an earlier plan remain in it.
    ReciprocalSplitGb->setVisible(q.Reciprocals.Requested > 0);
}

// The total times come ready in the result, while the normal and reciprocal times are computed
// here from secondsPerInjection. The caller must therefore pass the value the plan was timed with,
// or the two groups will not agree. The budget row and the resolution group are left as they are.
void TViewComputedFRm::SetPlanResult(const TPlanResult& result, double secondsPerInjection) {
    SetQualityFigures(result);
    SetReciprocalSplit(result, secondsPerInjection);
    SetStatistics(result.Statistics);
    const auto duration = [](double seconds) { return QString::fromStdString(FormatDuration(seconds)); };
    OriginalAcquisitionTimeLblx->setText(duration(result.OriginalAcquisitionTime));
    OptimizedAcquisitionTimeLblx->setText(duration(result.OptimizedAcquisitionTime));
    InjectionsLowerBoundLblx->setText(QString::number(result.InjectionsLowerBound));
    CutSequenceLbl->setText(CutSequenceSentence(result));
    // Set both ways, so a later result that was not cut hides the line again.
    CutSequenceLbl->setVisible(!CutSequenceLbl->text().isEmpty());
}

// Puts the budget row in the place of the gain row. SetStatistics goes on writing the gain, but
// into a row that is now hidden, so the two calls may come in either order.
void TViewComputedFRm::ShowDesignBudget(int32_t injections, int32_t budget) {
    // The form is reached through the label's parent, which works as long as the label sits
    // directly in the group box that owns the layout.
    auto* figures = qobject_cast<QFormLayout*>(DesignBudgetLblx->parentWidget()->layout());
    figures->setRowVisible(OptimizedQuadByStepRatioLblx, false);
    figures->setRowVisible(DesignBudgetLblx, true);
    // Passing both numbers in one call fills the two places together: 18 and 20 give "18 of 20
    // injections".
    DesignBudgetLblx->setText(
        QStringLiteral("%1 of %2 injections").arg(QString::number(injections), QString::number(budget)));
}

// Stays hidden until ShowResolution finds that a resolution applies to the survey.
QGroupBox* TViewComputedFRm::MakeResolutionGroup() {
    ArmrLblx = MakeStaticText("ArmrLblx");
    ResolutionGb = MakeFigureGroup("Resolution", {{"Average relative resolution :", ArmrLblx}});
    ResolutionGb->setObjectName("ResolutionGb");
    ResolutionGb->hide();
    return ResolutionGb;
}

void TViewComputedFRm::ShowResolution(const TSequence& sequence, bool borehole) {
    // The dialog is the task's parent, so the task is deleted with it at the latest.
    auto* task = new TResolutionTask(sequence, borehole, this);
    // Returns before the group is touched, so a survey the task does not apply to leaves it hidden
    // if it was not shown before.
    if (!task->Applies()) {
        return;
    }
    // Holds the place until the task is ready, so the group does not show an empty figure or one
    // from an earlier call.
    ArmrLblx->setText(QStringLiteral("measuring..."));
    ResolutionGb->show();
    // The dialog is the receiver, so the connection ends with it and the lambda cannot write to a
    // deleted label. The figure has three decimals and the locale's decimal sign: 0.1234 reads
    // 0.123, or 0,123 where a comma is used.
    connect(task, &TResolutionTask::Ready, this,
            [this, task] { ArmrLblx->setText(QLocale().toString(task->Figures().Armr, 'f', 3)); });
}

// The counts are written as plain digits without group separators, whatever the locale. Only the
// gain has a fraction, so only it is given the locale's decimal sign.
void TViewComputedFRm::SetStatistics(const TSequenceStatistics& statistics) {
    OriginalQuadMaxLblx->setText(QString::number(statistics.OriginalQuadCount));
    OriginalInjectionLblx->setText(QString::number(statistics.OriginalInjections));
    NumberOfChannelLblx->setText(QString::number(statistics.OriginalChannelsUsed));
    OptimizedQuadMaxLblx->setText(QString::number(statistics.OptimizedQuadCount));
    OptimizedStepCountLblx->setText(QString::number(statistics.OptimizedInjections));
    OptimizedChanUsedLblx->setText(QString::number(statistics.OptimizedChannelsUsed));
    OptimizedQuadByStepRatioLblx->setText(
        QString::fromStdString(FormatGain(statistics.Gain, LocaleDecimalSeparator())));
}
