// The optimiser list and the time-per-injection box of the multi-channel group: kept in the user's
// settings, read by Compute, whose statistics window shows the acquisition times and the lower bound.
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "ui/SurveyDocument.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

const char* const ShownNames[] = {"OriginalInjectionLblx",        "OptimizedQuadMaxLblx",
                                  "OptimizedStepCountLblx",       "OriginalAcquisitionTimeLblx",
                                  "OptimizedAcquisitionTimeLblx", "InjectionsLowerBoundLblx"};

// Clicks Compute and hands back the texts of the statistics window named above; cancels it.
QStringList Compute(TMainWindowFixture& fixture) {
    QStringList shown;
    WhenModal<TViewComputedFRm>([&shown](TViewComputedFRm& dialog) {
        for (const char* name : ShownNames) {
            shown << Child<QLabel>(dialog, name)->text();
        }
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");
    return shown;
}

// Dipole-dipole at levels 1, 4 and 5 on a line of 12.
void GoToLineOfTwelve(TMainWindowFixture& fixture) {
    TSpacing& first = fixture.Document().Spacings[0];
    SetFirstLevels(first, 0);
    for (const size_t level : {0U, 3U, 4U}) {
        first.Level[level] = 1;
    }
    GoToArrays(fixture, 12);
}

} // namespace

class TMainOptimiserTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TUserSettings::SetPlanOptions(TPlanOptions{}); }

    // The kept settings are the plan's options, whole: every planning choice of the window comes back
    // in the next one, as the options the next plan runs with.
    void choicesAreKeptForTheNextWindow() {
        TPlanOptions chosen;
        {
            TMainWindowFixture fixture;
            GoToArrays(fixture, 5);
            QCOMPARE(fixture.Find<QComboBox>("OptimiserCB")->currentText(), QStringLiteral("Classic"));
            QCOMPARE(fixture.Text("InjectionTimeEdn"), QStringLiteral("4"));
            Choose(fixture.Find<QComboBox>("OptimiserCB"), 1);
            fixture.Type("InjectionTimeEdn", " 2.5 ");
            QTest::keyClick(fixture.Find("InjectionTimeEdn"), Qt::Key_Tab);
            Choose(fixture.Find<QComboBox>("ReciprocalsCB"), 3);
            fixture.Type("PolarisationWindowEdn", "30");
            QTest::keyClick(fixture.Find("PolarisationWindowEdn"), Qt::Key_Tab);
            fixture.Find<QCheckBox>("AvoidPolarisationChk")->setChecked(true);
            fixture.Find<QCheckBox>("KeepOrderChk")->setChecked(true);
            chosen = fixture.Window().SurveyDocument->PlanOptions();
        }
        const TPlanOptions kept = TUserSettings::PlanOptions();
        QVERIFY(kept.Optimiser == TOptimiser::FewestInjections);
        QCOMPARE(kept.InjectionTime, 2.5);
        QVERIFY(kept.Quality == (TQualityOptions{0.25, 30.0, true}));
        QVERIFY(!kept.Optimise);
        TMainWindowFixture next;
        GoToArrays(next, 5);
        QCOMPARE(next.Find<QComboBox>("OptimiserCB")->currentText(), QStringLiteral("Fewest injections"));
        QCOMPARE(next.Text("InjectionTimeEdn"), QStringLiteral("2.5"));
        QCOMPARE(next.Find<QComboBox>("ReciprocalsCB")->currentText(), QStringLiteral("One in 4"));
        QCOMPARE(next.Text("PolarisationWindowEdn"), QStringLiteral("30"));
        QVERIFY(next.Find<QCheckBox>("AvoidPolarisationChk")->isChecked());
        QVERIFY(next.Find<QCheckBox>("KeepOrderChk")->isChecked());
        QVERIFY(next.Window().SurveyDocument->PlanOptions() == chosen);
    }

    void timeOutOfRangeBringsBackTheTimeKept_data() {
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"0.05", "600.5", "2,5", "four", ""}) {
            QTest::newRow(typed) << typed;
        }
    }

    void timeOutOfRangeBringsBackTheTimeKept() {
        QFETCH(QString, typed);
        TUserSettings::SetPlanOptions(TPlanOptions{.InjectionTime = 6.0});
        TMainWindowFixture fixture;
        GoToArrays(fixture, 5);
        fixture.Type("InjectionTimeEdn", typed);
        QTest::keyClick(fixture.Find("InjectionTimeEdn"), Qt::Key_Tab);
        QCOMPARE(fixture.Text("InjectionTimeEdn"), QStringLiteral("6"));
        QCOMPARE(TUserSettings::PlanOptions().InjectionTime, 6.0);
        // The box tells why.
        const QString why =
            QStringLiteral("\"%1\" is not a time per injection from 0.1 to 600 s; the time stays 6 s.")
                .arg(typed.trimmed());
        QCOMPARE(fixture.Find("InjectionTimeEdn")->toolTip(), why);
        QCOMPARE(fixture.Window().statusBar()->currentMessage(), why);
        // A time kept then leaves no reason behind.
        fixture.Type("InjectionTimeEdn", "5");
        QTest::keyClick(fixture.Find("InjectionTimeEdn"), Qt::Key_Tab);
        QVERIFY(fixture.Find("InjectionTimeEdn")->toolTip().isEmpty());
    }

    // Compute straight after typing the time: the time is checked and used. With three channels
    // both optimisers need 14 injections; the fewest-injections one needs fewer bridges.
    void computeShowsTheTimesOfTheChosenOptimiser() {
        TMainWindowFixture fixture;
        GoToLineOfTwelve(fixture);
        fixture.Type("ChannelEdn", "3");
        fixture.Type("InjectionTimeEdn", "90");
        const QStringList times{"0 h 22 min 30 s", "0 h 21 min 00 s", "9"};
        QCOMPARE(Compute(fixture), QStringList({"15", "26", "14"}) + times);

        Choose(fixture.Find<QComboBox>("OptimiserCB"), 1);
        QCOMPARE(Compute(fixture), QStringList({"15", "21", "14"}) + times);
        QCOMPARE(fixture.Document().NbChannel, 3);
    }
};

VARANEL_UI_TEST_MAIN(TMainOptimiserTest)
#include "MainOptimiserTest.moc"
