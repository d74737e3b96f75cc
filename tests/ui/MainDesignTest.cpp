// The array list's design for resolution: its budget, Compute within the budget, a changed budget
// that makes the sequence stale, refusals, and the resolution in the statistics and picture windows.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "draw/PictureTitle.h"
#include "model/Injections.h"
#include "optimise/Statistics.h"
#include "ui/DesignControls.h"
#include "ui/Editsequence.h"
#include "ui/Picture.h"
#include "ui/PictureCanvas.h"
#include "ui/ResolutionSection.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int MinutesItem = 1;
// The measure of a line of 16 takes well under this on a loaded machine.
constexpr int MeasureTimeout = 60000;

// What the statistics window showed after Compute: the original and optimised injection counts and
// the average relative resolution once measured ("" when the window has no resolution).
struct TShown {
    int Injections = 0;
    int Optimized = 0;
    QString Armr;
    // The gain's row is shown; the design budget used, when its row is shown.
    bool Gain = false;
    QString Budget;
};

TShown Compute(TMainWindowFixture& fixture) {
    TShown shown;
    WhenModal<TViewComputedFRm>([&shown](TViewComputedFRm& dialog) {
        shown.Injections = Child<QLabel>(dialog, "OriginalInjectionLblx")->text().toInt();
        shown.Optimized = Child<QLabel>(dialog, "OptimizedStepCountLblx")->text().toInt();
        shown.Gain = !Child<QLabel>(dialog, "OptimizedQuadByStepRatioLblx")->isHidden();
        if (auto* budget = Child<QLabel>(dialog, "DesignBudgetLblx"); !budget->isHidden()) {
            shown.Budget = budget->text();
        }
        if (Child<QGroupBox>(dialog, "ResolutionGb")->isVisible()) {
            auto* armr = Child<QLabel>(dialog, "ArmrLblx");
            if (QTest::qWaitFor([armr] { return armr->text().startsWith("0"); }, MeasureTimeout)) {
                shown.Armr = armr->text();
            }
        }
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");
    return shown;
}

// A surface grid of `rows` rows of `columns` electrodes, one metre apart, walked into the array panel.
void GoToGrid(TMainWindowFixture& fixture, int columns, int rows) {
    std::vector<TElectrode> electrodes;
    for (int32_t n = 1; n <= columns * rows; ++n) {
        electrodes.push_back(
            {static_cast<float>((n - 1) % columns), static_cast<float>((n - 1) / columns), 0.0F, n});
    }
    fixture.PlaceElectrodes(electrodes);
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
}

void ChooseDesign(TMainWindowFixture& fixture, const QString& budget) {
    Choose(fixture.Find<QComboBox>("ArrayTypeList"), DesignedArrayItem());
    fixture.Type("DesignBudgetEdn", budget);
}

// Runs `use` on the picture window opened by the Picture button.
void WithPicture(TMainWindowFixture& fixture, const std::function<void(TPictureFrm&)>& use) {
    bool used = false;
    WhenModal<TPictureFrm>([&use, &used](TPictureFrm& picture) {
        use(picture);
        used = true;
        picture.reject();
    });
    fixture.Click("PictureBtn");
    QVERIFY(used);
}

} // namespace

class TMainDesignTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TMessageBox::ResetRecord(); }
    void designKeepsWithinItsBudget();
    void changedBudgetMakesTheSequenceStale();
    void designKeepsToItsKLimit();
    void designIsRefusedWhereItDoesNotApply_data();
    void designIsRefusedWhereItDoesNotApply();
    void pictureShowsTheResolutionOfALine();
    void noResolutionOffALine();
    void stopLeavesTheTableAsItWas();
};

void TMainDesignTest::designKeepsWithinItsBudget() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 16);
    QVERIFY(!fixture.Find("DesignBudgetGb")->isVisible());
    ChooseDesign(fixture, "6");
    QVERIFY(fixture.Find("DesignBudgetGb")->isVisible());
    QVERIFY(!fixture.Find("FirstSpacingGb")->isVisible());
    QVERIFY(!fixture.Find("OptimiserCB")->isEnabled());

    const TShown shown = Compute(fixture);

    QVERIFY(fixture.Document().QuadCount > 6);
    QVERIFY(shown.Injections >= 1 && shown.Injections <= 6);
    QCOMPARE(CountInjections(fixture.Document()), shown.Injections);
    // No optimiser reorders a design: the budget used stands in place of a gain.
    QCOMPARE(shown.Optimized, shown.Injections);
    QVERIFY(!shown.Gain);
    QCOMPARE(shown.Budget, QStringLiteral("%1 of 6 injections").arg(shown.Injections));
    QVERIFY2(shown.Armr.toDouble() > 0.1 && shown.Armr.toDouble() <= 1.0, qPrintable(shown.Armr));
    // Exported pictures name the design.
    QVERIFY(PictureTitle(fixture.Document(), false, {}, QString())
                .startsWith("Designed for resolution, 16 electrodes"));
    QCOMPARE(PictureFileStem(fixture.Document(), false), QStringLiteral("designed-for-resolution-16"));

    Choose(fixture.Find<QComboBox>("ArrayTypeList"), 2);
    QVERIFY(!fixture.Find("DesignBudgetGb")->isVisible());
    QVERIFY(fixture.Find("FirstSpacingGb")->isVisible());
    QVERIFY(fixture.Find("OptimiserCB")->isEnabled());
    const TShown computed = Compute(fixture);
    QVERIFY(computed.Gain && computed.Budget.isEmpty());
}

// Two minutes at 30 s an injection are a budget of four injections, not the six designed for.
void TMainDesignTest::changedBudgetMakesTheSequenceStale() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 12);
    ChooseDesign(fixture, "6");
    Compute(fixture);
    Choose(fixture.Find<QComboBox>("DesignBudgetUnitCB"), MinutesItem);
    fixture.Type("DesignBudgetEdn", "2");
    fixture.Type("InjectionTimeEdn", "30");

    TMessageBox::SetNextAnswer(QMessageBox::Yes);
    WhenModal<TEditSequenceFrm>([](TEditSequenceFrm& viewer) { viewer.reject(); });
    fixture.Click("ViewBtn");

    QVERIFY(TMessageBox::ShownTexts().join('\n').contains("no longer matches"));
    QVERIFY(fixture.Document().QuadCount > 0);
    QVERIFY(CountInjections(fixture.Document()) <= 4);
}

// The design budget box's |K| limit leaves out every configuration above it; a limit that is not a
// number is refused before anything is designed.
void TMainDesignTest::designKeepsToItsKLimit() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 12);
    ChooseDesign(fixture, "6");
    fixture.Type("DesignKLimitEdn", "many");
    fixture.Click("ComputeBtn");
    QVERIFY2(TMessageBox::LastText().contains("is not a |K| limit"), qPrintable(TMessageBox::LastText()));
    QCOMPARE(fixture.Document().QuadCount, 0);

    fixture.Type("DesignKLimitEdn", "60");
    fixture.Find<QCheckBox>("DesignNoiseChk")->setChecked(true);
    Compute(fixture);
    QVERIFY(fixture.Document().QuadCount > 6);
    for (int i = 0; i < fixture.Document().QuadCount; ++i) {
        QVERIFY(std::abs(GeometricFactor(fixture.Document(), i)) <= 60.0 + 1e-3);
    }
}

void TMainDesignTest::designIsRefusedWhereItDoesNotApply_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<QString>("why");
    QTest::newRow("no injection") << 8 << 1 << QString("0") << QString("is not a design budget");
    QTest::newRow("not a number") << 8 << 1 << QString("many") << QString("is not a design budget");
    QTest::newRow("two rows") << 8 << 2 << QString("6") << QString("A design needs a surface line");
    QTest::newRow("too short") << 3 << 1 << QString("6") << QString("a line of 4 to 64 nodes, not 3");
    QTest::newRow("too long") << 65 << 1 << QString("6") << QString("a line of 4 to 64 nodes, not 65");
}

void TMainDesignTest::designIsRefusedWhereItDoesNotApply() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, budget);
    QFETCH(QString, why);
    TMainWindowFixture fixture;
    GoToGrid(fixture, columns, rows);
    ChooseDesign(fixture, budget);

    fixture.Click("ComputeBtn");

    QVERIFY2(TMessageBox::LastText().contains(why), qPrintable(TMessageBox::LastText()));
    QCOMPARE(fixture.Document().QuadCount, 0);
    QVERIFY(!OwnEnabled(fixture.Find("PictureBtn")));
}

// A generated dipole-dipole line has its resolution measured too.
void TMainDesignTest::pictureShowsTheResolutionOfALine() {
    TMainWindowFixture fixture;
    SetFirstLevels(fixture.Document().Spacings[0], 4);
    GoToArrays(fixture, 12);
    QVERIFY(!Compute(fixture).Armr.isEmpty());
    WithPicture(fixture, [](TPictureFrm& picture) {
        auto* section = picture.findChild<TResolutionSection*>("ResolutionSection");
        QVERIFY(section != nullptr);
        QVERIFY(QTest::qWaitFor([section] { return section->Measured(); }, MeasureTimeout));
        QVERIFY2(section->Caption().contains("ARMR 0."), qPrintable(section->Caption()));
        QVERIFY(section->isVisible());
        // Each X stands where the pseudosection above draws it, zoomed too.
        auto* canvas = picture.findChild<TPictureCanvas*>("PictureCanvas");
        const auto aligned = [section, canvas] {
            for (const double x : {0.0, 5.5, 11.0}) {
                const double below =
                    section->mapTo(section->window(), section->WorldToWidget().map(QPointF(x, 0.0))).x();
                const double above =
                    canvas->mapTo(canvas->window(), canvas->WorldToWidget().map(QPointF(x, 0.0))).x();
                if (std::abs(below - above) > 0.5) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(aligned());
        const QPoint centre = canvas->rect().center();
        QWheelEvent wheel(centre, canvas->mapToGlobal(centre), {}, {0, 240}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &wheel);
        QVERIFY(aligned());
    });
}

void TMainDesignTest::noResolutionOffALine() {
    TMainWindowFixture fixture;
    SetFirstLevels(fixture.Document().Spacings[0], 2);
    GoToGrid(fixture, 8, 2);
    QVERIFY(Compute(fixture).Armr.isEmpty());
    WithPicture(fixture, [](TPictureFrm& picture) {
        QVERIFY(picture.findChild<TResolutionSection*>("ResolutionSection") == nullptr);
    });
}

// Stop in the busy dialog: the table keeps its quadripoles, no statistics window opens, the status
// bar says so.
void TMainDesignTest::stopLeavesTheTableAsItWas() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 24);
    ChooseDesign(fixture, "57");
    const int before = fixture.Document().QuadCount;
    bool statistics = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&statistics] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(window);
                progress != nullptr && progress->objectName() == "DesignProgressDlg" &&
                progress->isVisible()) {
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
            if (auto* shown = qobject_cast<TViewComputedFRm*>(window);
                shown != nullptr && shown->isVisible()) {
                statistics = true;
                shown->reject();
            }
        }
    });
    watch.start(0);
    fixture.Click("ComputeBtn");
    watch.stop();
    QVERIFY(!statistics);
    QCOMPARE(fixture.Document().QuadCount, before);
    QVERIFY(fixture.Window().statusBar()->currentMessage().startsWith("Design stopped"));
}

VARANEL_UI_TEST_MAIN(TMainDesignTest)
#include "MainDesignTest.moc"
