#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "ui/platform/MessageBox.h"

#include <cmath>

namespace {

// Twelve electrodes 2.5 m apart at 30 degrees, up to 2 cm off their nodes: grid inference finds
// no usable grid in them.
std::vector<TElectrode> ScatteredLine() {
    std::vector<TElectrode> line;
    for (int32_t n = 1; n <= 12; ++n) {
        const double along = 2.5 * (n - 1);
        const double scatter = ((n * 37) % 9 - 4) * 0.005;
        line.push_back(TElectrode{static_cast<float>(10.0 + along * std::cos(0.5236) + scatter),
                                  static_cast<float>(20.0 + along * std::sin(0.5236) - scatter), 0.0F, n});
    }
    return line;
}

} // namespace

class TMainSurveyedTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TMessageBox::ResetRecord(); }
    void scatteredElectrodesGetAFittedGrid();
    void electrodesOffTheTypedGridAreReported();
};

// Step 1 fits the grid that inference cannot give, and says so.
void TMainSurveyedTest::scatteredElectrodesGetAFittedGrid() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(ScatteredLine());
    fixture.Click("Next1Btn");

    QVERIFY(TMessageBox::LastText().startsWith(
        "The grid was fitted to the electrode positions: a straight line of "
        "12 nodes 2.500 m apart"));
    QCOMPARE(fixture.Document().XGridSize, 12);
    QCOMPARE(fixture.Document().YZGridSize, 1);
    QCOMPARE(fixture.Document().Electrodes[12].X, 11.0F * 2.5F);
    QCOMPARE(fixture.Text("LineGridXTxt"), "12");
}

// Electrodes that the grid typed in step 2 misses are listed before it is built.
void TMainSurveyedTest::electrodesOffTheTypedGridAreReported() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(ElectrodeLine(6));
    fixture.Click("Next1Btn");
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
    fixture.Type("XGridSpacingLblx", "2");
    fixture.Click("Next2Btn");

    QCOMPARE(TMessageBox::LastText(),
             "These electrodes stand off the grid you set; the arrays leave them out:\n"
             "electrode 2 is 1.000 m off the grid in X and 0.000 m in Y, nearest node "
             "(2.00, 0.00)\n"
             "electrode 4 is 1.000 m off the grid in X and 0.000 m in Y, nearest node "
             "(4.00, 0.00)\n"
             "electrode 6 is 1.000 m off the grid in X and 0.000 m in Y, nearest node "
             "(6.00, 0.00)\n\n"
             "3 electrodes stand in no cell of this grid: kept, they would be saved and counted in use "
             "without being seen.\nDrop them? No goes back to the grid dimensions.");
}

VARANEL_UI_TEST_MAIN(TMainSurveyedTest)
#include "MainSurveyedTest.moc"
