// The array panel's data-quality controls: the multiple-gradient separations, the reciprocals, the
// polarisation window and Classic's reordering, through Compute to the statistics window.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "generate/Compute.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int AllReciprocals = 1;

// Clicks Compute and hands back the data-quality figures of the statistics window.
QStringList ComputeQuality(TMainWindowFixture& fixture) {
    QStringList figures;
    WhenModal<TViewComputedFRm>([&figures](TViewComputedFRm& dialog) {
        for (const char* name : {"OriginalHazardsLblx", "OptimizedHazardsLblx", "ReciprocalsLblx"}) {
            figures << Child<QLabel>(dialog, name)->text();
        }
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");
    return figures;
}

} // namespace

class TMainQualityTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TMessageBox::ResetRecord(); }
    void separationsShowWithTheirArrayAndReachTheDocument();
    void reciprocalsAndHazardsInTheStatistics();
};

void TMainQualityTest::separationsShowWithTheirArrayAndReachTheDocument() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 24);
    QVERIFY(!fixture.Find("GradientSeparationsGb")->isVisible());
    Choose(fixture.Find<QComboBox>("ArrayTypeList"), MultipleGradientArray);
    QVERIFY(fixture.Find("GradientSeparationsGb")->isVisible());
    QCOMPARE(fixture.Text("GradientSeparationsEdn"), QString("8"));

    fixture.Type("GradientSeparationsEdn", "2,4");
    ComputeQuality(fixture);
    // Dipoles of 1 on a line of 24: 20 current pairs of two dipoles and 18 of four.
    QCOMPARE(fixture.Document().GradientSeparations[1], uint8_t{1});
    QCOMPARE(fixture.Document().GradientSeparations[3], uint8_t{1});
    QCOMPARE(fixture.Document().GradientSeparations[7], uint8_t{0});

    fixture.Type("GradientSeparationsEdn", "31");
    ComputeQuality(fixture);
    QCOMPARE(fixture.Text("GradientSeparationsEdn"), QString("2,4"));

    Choose(fixture.Find<QComboBox>("ArrayTypeList"), 2);
    QVERIFY(!fixture.Find("GradientSeparationsGb")->isVisible());
}

// Dipole-dipole on a line of ten with six levels: 27 measurements and their 27 reciprocals.
void TMainQualityTest::reciprocalsAndHazardsInTheStatistics() {
    TMainWindowFixture fixture;
    SetFirstLevels(fixture.Document().Spacings[0], 6);
    GoToArrays(fixture, 10);
    Choose(fixture.Find<QComboBox>("ReciprocalsCB"), AllReciprocals);
    fixture.Find<QCheckBox>("AvoidPolarisationChk")->setChecked(true);

    const QStringList figures = ComputeQuality(fixture);

    QCOMPARE(figures.at(2), QString("27 / 27"));
    QVERIFY(figures.at(1).toInt() <= figures.at(0).toInt());
}

VARANEL_UI_TEST_MAIN(TMainQualityTest)
#include "MainQualityTest.moc"
