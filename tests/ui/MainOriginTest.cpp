// Step 2 with real-world coordinates: a typed offset a float cannot hold is offered an origin, the origin
// taken is shown, and a grid whose nodes the sequence file could not tell apart is not built.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "ui/platform/MessageBox.h"
#include "ui/platform/ModalDialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

class TMainOriginTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        TMessageBox::ResetRecord();
        TModalDialog::ResetRecord();
    }
    void offsetAFloatCannotHoldTakesTheOriginOffered();
    void refusedOriginLeavesStepTwoAsItWas();
    void nodesCloserThanTheFileTellsApartAreRefused();
    void typedOriginKeepsTheRealPositions();
};

namespace {

// The next origin dialog answers OK with E, N and H typed.
void TypeOrigin(double e, double n, double h) {
    TModalDialog::SetNextAnswer([=](QDialog& dialog) {
        dialog.findChild<QDoubleSpinBox*>("OriginEEdn")->setValue(e);
        dialog.findChild<QDoubleSpinBox*>("OriginNEdn")->setValue(n);
        dialog.findChild<QDoubleSpinBox*>("OriginHEdn")->setValue(h);
        return static_cast<int>(QDialog::Accepted);
    });
}

// Four electrodes on a line along X, in step 2 with the Y offset typed.
void TypeYOffset(TMainWindowFixture& fixture, const QString& offset) {
    fixture.PlaceElectrodes(ElectrodeLine(4));
    fixture.Click("Next1Btn");
    fixture.Type("YZGridOffsetLblx", offset);
}

} // namespace

void TMainOriginTest::offsetAFloatCannotHoldTakesTheOriginOffered() {
    TMainWindowFixture fixture;
    TypeYOffset(fixture, "5123456.25");
    QVERIFY(fixture.Find("OriginLbl")->isHidden());
    TMessageBox::SetNextAnswer(QMessageBox::Yes);
    TMessageBox::SetNextAnswer(QMessageBox::No); // keep the electrodes, which the new grid no longer shows
    fixture.Click("Next2Btn");

    QCOMPARE(
        TMessageBox::ShownTexts().first(),
        QString("The program holds coordinates in single precision, which cannot hold these offsets within "
                "0.001 m:\nY offset 5123456.250 is held as 5123456.000, 0.250 m off\n\nSubtract the origin "
                "(0.000, 5123400.000, 0.000) from every coordinate?"));
    const TSequence& document = fixture.Document();
    QCOMPARE(document.Origin.Y, 5123400.0);
    QCOMPARE(document.YZGridOffset, 56.25F);
    QCOMPARE(fixture.Text("YZGridOffsetLblx"), QString("56.25"));
    // The electrodes keep their real positions, and the origin is shown; standing in no cell of the
    // new grid, they are not dropped without a word: the operator stays in step 2.
    QCOMPARE(document.Electrodes[2].X, 1.0F);
    QCOMPARE(document.Electrodes[2].Y, -5123400.0F);
    QVERIFY(TMessageBox::LastText().contains("in no cell of this grid"));
    QVERIFY(!fixture.Find("StringGrid")->isVisible());
    QVERIFY(!fixture.Find("OriginLbl")->isHidden());
    QCOMPARE(fixture.Text("OriginLbl"), QString("Origin : (0.00; 5123400.00; 0.00)"));
    // At the window's opening size the origin shows in full, and the step's group stays inside the window.
    const auto* origin = fixture.Find<QLabel>("OriginLbl");
    QTRY_VERIFY(origin->width() >= origin->sizeHint().width());
    const QWidget* step2 = fixture.Find("ElectrodeLocationGb");
    QVERIFY(step2->mapTo(&fixture.Window(), QPoint(step2->width(), 0)).x() <= fixture.Window().width());
}

void TMainOriginTest::refusedOriginLeavesStepTwoAsItWas() {
    TMainWindowFixture fixture;
    TypeYOffset(fixture, "5123456.25");
    TMessageBox::SetNextAnswer(QMessageBox::Cancel);
    fixture.Click("Next2Btn");

    QVERIFY(TMessageBox::LastText().startsWith("The program holds coordinates in single precision"));
    QCOMPARE(fixture.Document().Origin.Y, 0.0);
    QCOMPARE(fixture.Document().YZGridOffset, 0.0F);
    QCOMPARE(fixture.Document().Electrodes[2].Y, 0.0F);
    QCOMPARE(fixture.Text("YZGridOffsetLblx"), QString("5123456.25"));
    QVERIFY(fixture.Find("Next2Btn")->isEnabled());
    QVERIFY(!fixture.Find("StringGrid")->isVisible());
}

void TMainOriginTest::nodesCloserThanTheFileTellsApartAreRefused() {
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    fixture.Type("XGridSpacingLblx", "0.001");
    fixture.Type("LineGridXTxt", "10");
    fixture.Click("Next2Btn");

    QCOMPARE(
        TMessageBox::LastText(),
        QString("The grid cannot be built: the X grid spacing 0.001 is under 0.01 m: sequence files write "
                "coordinates to 0.01 m, so its nodes could not be told apart."));
    QVERIFY(fixture.Find("Next2Btn")->isEnabled());
    QVERIFY(!fixture.Find("StringGrid")->isVisible());
}

// Step 2's Origin button takes the origin as --origin does: the electrodes and the typed offsets keep
// their real positions, held from the new origin; an origin a float cannot hold them from is refused
// with what it would lose, and nothing changes.
void TMainOriginTest::typedOriginKeepsTheRealPositions() {
    TMainWindowFixture fixture;
    TypeYOffset(fixture, "2.5");
    TypeOrigin(-100.0, 2.0, 10.0);
    fixture.Click("OriginBtn");
    QCOMPARE(TModalDialog::LastDialog(), QString("OriginFrm"));
    const TSequence& document = fixture.Document();
    QVERIFY(document.Origin == (TOrigin{-100.0, 2.0, 10.0}));
    QCOMPARE(document.Electrodes[3].X, 102.0F);
    QCOMPARE(document.Electrodes[3].Y, -2.0F);
    QCOMPARE(document.Electrodes[3].Z, -10.0F);
    QCOMPARE(fixture.Text("YZGridOffsetLblx"), QString("0.5"));
    QCOMPARE(fixture.Text("OriginLbl"), QString("Origin : (-100.00; 2.00; 10.00)"));

    TypeOrigin(-100.0, 2.0e8, 10.0);
    fixture.Click("OriginBtn");
    QVERIFY(TMessageBox::LastText().startsWith("The origin stays (-100.000, 2.000, 10.000): from "));
    QVERIFY(TMessageBox::LastText().endsWith(":\nY offset 2.500 is held as 0.000, 2.500 m off"));
    QCOMPARE(document.Origin.Y, 2.0);
    QCOMPARE(document.Electrodes[3].Y, -2.0F);
    QCOMPARE(fixture.Text("YZGridOffsetLblx"), QString("0.5"));
}

VARANEL_UI_TEST_MAIN(TMainOriginTest)
#include "MainOriginTest.moc"
