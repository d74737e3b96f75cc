// The four set-up steps of the main window, driven through its controls.
#include "MainWindowFixture.h"
#include "UiTestMain.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/platform/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

// What a set-up step enables and shows.
struct TStepView {
    // Next1Btn is expected in this same state.
    bool TypeGroup;
    bool ElectrodeControls;
    bool GridShown;
    // Checked when GridShown is true; in steps 1 and 2 the value has no effect.
    bool GridEnabled;
    // Holds for the controls in CoordinatePanel and for those one level further down.
    bool CoordinateControls;
    bool QuadripolePanels;
};

// Indexed by step number minus one, with the values in the order of the fields. Step 4 keeps the
// grid in sight but disabled.
const TStepView StepViews[] = {
    {true, false, false, false, false, false},
    {false, true, false, false, false, false},
    {false, false, true, true, true, false},
    {false, false, true, false, false, true},
};

// Whether every control directly inside the container (and, deep, inside those) has that state.
bool AllChildren(QWidget* container, bool enabled, bool deep) {
    // The recursive call passes deep as false, so the check reaches two levels and no further.
    // OwnEnabled keeps a disabled container from making its children count as disabled. A
    // container without child widgets gives true.
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (OwnEnabled(control) != enabled || (deep && !AllChildren(control, enabled, false))) {
            return false;
        }
    }
    return true;
}

// A line of three columns and two rows of electrodes: X 10, 12.5, 15 and Y (or Z) 3 and 7.
std::vector<TElectrode> SmallGrid(bool borehole) {
    std::vector<TElectrode> electrodes;
    for (int32_t n = 1; n <= 6; ++n) {
        // Numbers run along X first: electrode 5 has (5 - 1) % 3 = 1, so X is 12.5, and as it is
        // above 3 its second coordinate is 7.
        const float x = 10.0F + 2.5F * static_cast<float>((n - 1) % 3);
        const float second = n <= 3 ? 3.0F : 7.0F;
        // The members are X, Y, Z and the number, so the second coordinate goes third for a
        // borehole and second for a surface survey.
        electrodes.push_back(borehole ? TElectrode{x, 0.0F, second, n} : TElectrode{x, second, 0.0F, n});
    }
    return electrodes;
}

void ClickAll(TMainWindowFixture& fixture, const QStringList& buttons) {
    for (const QString& button : buttons) {
        fixture.Click(button.toLatin1().constData());
    }
}

void GoToGrid(TMainWindowFixture& fixture, const QString& xSpacing, const QString& xOffset,
              const QString& xSize, const QString& yzSize) {
    // The window has to be in step 1 here. A borehole test must click BoreholeRb before this call,
    // since that button is disabled once step 1 is left with the surface survey chosen. The Y or Z
    // spacing and offset keep the values that step 2 has inferred.
    fixture.Click("Next1Btn");
    fixture.Type("XGridSpacingLblx", xSpacing);
    fixture.Type("XGridOffsetLblx", xOffset);
    fixture.Type("LineGridXTxt", xSize);
    fixture.Type("LineGridYZTxt", yzSize);
    fixture.Click("Next2Btn");
}

QStringList ColumnHeaders(TElectrodeGridModel& grid) {
    QStringList headers;
    // ColCount() includes the header column, while headerData() counts data columns from 0: a grid
    // of 4 nodes has ColCount() 5 and sections 0 to 3.
    for (int32_t col = 1; col < grid.ColCount(); ++col) {
        headers << grid.headerData(col - 1, Qt::Horizontal).toString();
    }
    return headers;
}

QStringList DataCells(TElectrodeGridModel& grid) {
    QStringList cells;
    // The cells come column by column, each from top to bottom; for a grid with one row this is
    // the order along X.
    for (int32_t col = 1; col < grid.ColCount(); ++col) {
        for (int32_t row = 1; row < grid.RowCount(); ++row) {
            cells << grid.Cell(col, row);
        }
    }
    return cells;
}

} // namespace

class TMainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void stepTable_data();
    void stepTable();
    void surveyTypeChoosesCaptionsAndArrayControls_data();
    void surveyTypeChoosesCaptionsAndArrayControls();
    void spacingListsAreFilledOnce();
    void step2ShowsInferredGrid_data();
    void step2ShowsInferredGrid();
    void gridHeadersAndCorner_data();
    void gridHeadersAndCorner();
    void unreadableRealBecomesZero();
    void unreadableSizeBecomesOne();
    void sizeBelowOneLeavesOnlyHeaders();
    void largestGridOpensInTheWindow();
    void cellsShowElectrodesStandingOnNodes();
    void clearShowsEmptyCountAndKeepsNbNodesUntilRefresh();
    void commitWritesSecondCoordinateBySurveyType_data();
    void commitWritesSecondCoordinateBySurveyType();
    void commitSkipsCellsWithoutValidNumber();
    void commitTakesTextStillInCellEditor();
    void sizeArrowsWrap_data();
    void sizeArrowsWrap();
    void sizeEditsTakeFourTypedCharacters();
    void gridOfMoreThan2000NodesIsNotBuilt();
    void step4ControlsComeFromDocument_data();
    void step4ControlsComeFromDocument();
    void step4ReloadsAfterGoingBack();
    void chosenSurveyTypeStandsOutInLaterSteps();
    void windowFitsLaptopScreen();
    // Runs after each test function and data row, also when a failed check has returned early, so
    // that the French row does not leave decimal commas to the tests after it.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// Each row gives the buttons to click from a new window and the step they must lead to. The routes
// go back as well as forward, because a step has to undo what the step after it has enabled or
// shown.
void TMainWindowTest::stepTable_data() {
    QTest::addColumn<QStringList>("route");
    QTest::addColumn<int>("step");
    QTest::newRow("start") << QStringList{} << 1;
    QTest::newRow("1 to 2") << QStringList{"Next1Btn"} << 2;
    QTest::newRow("2 to 3") << QStringList{"Next1Btn", "Next2Btn"} << 3;
    QTest::newRow("3 to 4") << QStringList{"Next1Btn", "Next2Btn", "New3Btn"} << 4;
    QTest::newRow("2 back to 1") << QStringList{"Next1Btn", "Previous2Btn"} << 1;
    QTest::newRow("3 back to 2") << QStringList{"Next1Btn", "Next2Btn", "Previous3Btn"} << 2;
    QTest::newRow("4 back to 3") << QStringList{"Next1Btn", "Next2Btn", "New3Btn", "Previous4Btn"} << 3;
    QTest::newRow("refresh stays in 3") << QStringList{"Next1Btn", "Next2Btn", "VerifGridBtn"} << 3;
    QTest::newRow("clear stays in 3") << QStringList{"Next1Btn", "Next2Btn", "ClearBtn"} << 3;
    QTest::newRow("4 back to 1") << QStringList{"Next1Btn",     "Next2Btn",     "New3Btn",
                                                "Previous4Btn", "Previous3Btn", "Previous2Btn"}
                                 << 1;
    QTest::newRow("4, 3 and 4 again")
        << QStringList{"Next1Btn", "Next2Btn", "New3Btn", "Previous4Btn", "New3Btn"} << 4;
}

void TMainWindowTest::stepTable() {
    QFETCH(QStringList, route);
    QFETCH(int, step);
    TMainWindowFixture fixture;
    ClickAll(fixture, route);

    const TStepView& view = StepViews[step - 1];
    // The group box itself is switched with the step, whereas the controls inside are asked with
    // OwnEnabled, which leaves the state of the group out.
    QCOMPARE(fixture.Find("TypeOfMeasurementGb")->isEnabled(), view.TypeGroup);
    QCOMPARE(OwnEnabled(fixture.Find("Next1Btn")), view.TypeGroup);
    // No route clicks BoreholeRb, so the surface survey stays chosen: its button keeps its own
    // enabled state in all steps, while the other one loses it after step 1.
    QCOMPARE(OwnEnabled(fixture.Find("SurfaceRb")), true);
    QCOMPARE(OwnEnabled(fixture.Find("BoreholeRb")), step == 1);
    QVERIFY(AllChildren(fixture.Find("ElectrodeLocationGb"), view.ElectrodeControls, false));
    QCOMPARE(!fixture.Find("StringGrid")->isHidden(), view.GridShown);
    if (view.GridShown) {
        QCOMPARE(fixture.Find("StringGrid")->isEnabled(), view.GridEnabled);
    }
    QVERIFY(AllChildren(fixture.Find("CoordinatePanel"), view.CoordinateControls, true));
    QCOMPARE(!fixture.Find("QuadripolePanel1")->isHidden(), view.QuadripolePanels);
    QCOMPARE(!fixture.Find("QuadripolePanel2")->isHidden(), view.QuadripolePanels);
}

void TMainWindowTest::surveyTypeChoosesCaptionsAndArrayControls_data() {
    QTest::addColumn<bool>("borehole");
    QTest::newRow("surface") << false;
    QTest::newRow("borehole") << true;
}

void TMainWindowTest::surveyTypeChoosesCaptionsAndArrayControls() {
    QFETCH(bool, borehole);
    TMainWindowFixture fixture;
    // The type is clicked in step 1, the step in which both buttons can be clicked; the captions
    // and list choices are then checked in step 2.
    fixture.Click(borehole ? "BoreholeRb" : "SurfaceRb");
    fixture.Click("Next1Btn");

    for (const char* zCaption : {"ZGridSpacingLbl", "ZGridOffsetLbl", "ZGridSizeLbl"}) {
        QCOMPARE(fixture.Find(zCaption)->isVisible(), borehole);
    }
    for (const char* yCaption : {"YGridSpacingLbl", "YGridOffsetLbl", "YGridSizeLbl"}) {
        QCOMPARE(fixture.Find(yCaption)->isVisible(), !borehole);
    }
    QCOMPARE(OwnEnabled(fixture.Find("SurfaceRb")), !borehole);
    QCOMPARE(OwnEnabled(fixture.Find("BoreholeRb")), borehole);
    // The array controls are used in step 4 and this is step 2. isHidden() tells whether the
    // control itself was hidden, while isVisible() would also be false because of a hidden
    // container.
    QCOMPARE(fixture.Find("BoreholeArrayTypeList")->isHidden(), !borehole);
    for (const char* surfaceControl : {"ArrayTypeList", "SecondSpacingGb", "ThirdSpacingGb"}) {
        QCOMPARE(fixture.Find(surfaceControl)->isHidden(), borehole);
    }
}

void TMainWindowTest::spacingListsAreFilledOnce() {
    TMainWindowFixture fixture;
    fixture.Window().activateWindow();
    // A second window takes the activation away, so that the main window is activated again
    // afterwards. Lists filled at each activation would then hold more than 12 entries.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    fixture.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));

    for (const char* name : {"Spacing2CB", "Spacing3CB"}) {
        auto* list = fixture.Find<QComboBox>(name);
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->itemText(0), QString("Not used"));
        // Entry k stands for the factor k + 1, from 2 at index 1 to 12 at index 11; index 0 means
        // that the spacing is not used.
        QCOMPARE(list->itemText(1), QString("2 x spacing"));
        QCOMPARE(list->itemText(11), QString("12 x spacing"));
    }
}

void TMainWindowTest::step2ShowsInferredGrid_data() {
    QTest::addColumn<bool>("electrodes");
    QTest::addColumn<bool>("borehole");
    QTest::addColumn<QStringList>("edits");
    // X spacing, Y or Z spacing, X size, Y or Z size, Y or Z offset, X offset.
    QTest::newRow("new document") << false << false << QStringList{"1.00", "1.00", "1", "1", "0.00", "0.00"};
    // The values follow from SmallGrid: X 10, 12.5 and 15 give spacing 2.5, size 3 and offset 10;
    // the second coordinates 3 and 7 give spacing 4, size 2 and offset 3.
    QTest::newRow("surface electrodes")
        << true << false << QStringList{"2.50", "4.00", "3", "2", "3.00", "10.00"};
    QTest::newRow("borehole electrodes")
        << true << true << QStringList{"2.50", "4.00", "3", "2", "3.00", "10.00"};
}

void TMainWindowTest::step2ShowsInferredGrid() {
    QFETCH(bool, electrodes);
    QFETCH(bool, borehole);
    QFETCH(QStringList, edits);
    TMainWindowFixture fixture;
    // The electrodes must be in the document before Next1Btn is clicked, because the grid is
    // inferred from them on the way into step 2. The borehole choice comes before it too, as it
    // decides whether Y or Z is read.
    if (electrodes) {
        fixture.PlaceElectrodes(SmallGrid(borehole));
    }
    if (borehole) {
        fixture.Click("BoreholeRb");
    }
    fixture.Click("Next1Btn");

    const QStringList shown{fixture.Text("XGridSpacingLblx"), fixture.Text("YZGridSpacingLblx"),
                            fixture.Text("LineGridXTxt"),     fixture.Text("LineGridYZTxt"),
                            fixture.Text("YZGridOffsetLblx"), fixture.Text("XGridOffsetLblx")};
    QCOMPARE(shown, edits);
}

void TMainWindowTest::gridHeadersAndCorner_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("borehole");
    QTest::addColumn<QString>("xSpacing");
    QTest::addColumn<QString>("corner");
    QTest::addColumn<QStringList>("columns");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    // With offset -5 and spacing 2.5, the four columns stand at -5, -2.5, 0 and 2.5.
    QTest::newRow("surface") << english << false << "2.5"
                             << "  Y   |   X  >>" << QStringList{"-5.00", "-2.50", "0.00", "2.50"};
    QTest::newRow("borehole") << english << true << "2.5"
                              << "  Z   |   X  >>" << QStringList{"-5.00", "-2.50", "0.00", "2.50"};
    // The spacing is typed with a comma as well, so this row covers both reading and writing
    // numbers in the default locale.
    QTest::newRow("decimal comma") << french << false << "2,5"
                                   << "  Y   |   X  >>" << QStringList{"-5,00", "-2,50", "0,00", "2,50"};
}

void TMainWindowTest::gridHeadersAndCorner() {
    QFETCH(QLocale, locale);
    QFETCH(bool, borehole);
    QFETCH(QString, xSpacing);
    QFETCH(QString, corner);
    QFETCH(QStringList, columns);
    // Set before the window is built, so that the edits and headers use this locale from the
    // start.
    QLocale::setDefault(locale);
    TMainWindowFixture fixture;
    if (borehole) {
        fixture.Click("BoreholeRb");
    }
    GoToGrid(fixture, xSpacing, "-5", "4", "3");

    TElectrodeGridModel& grid = fixture.Grid();
    // Both counts include the header line: 4 columns and 3 rows of nodes make 5 and 4.
    QCOMPARE(grid.ColCount(), 5);
    QCOMPARE(grid.RowCount(), 4);
    QCOMPARE(grid.Cell(0, 0), corner);
    QCOMPARE(ColumnHeaders(grid), columns);
    // Section 2 is the third row. A new document has offset 0 and spacing 1 in this direction, so
    // it stands at 0 + 2 x 1 = 2.
    QCOMPARE(grid.headerData(2, Qt::Vertical).toString(), locale.toString(2.0, 'f', 2));
}

void TMainWindowTest::unreadableRealBecomesZero() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, "abc", "-5", "1", "3");

    QCOMPARE(fixture.Document().XGridSpacing, 0.0F);
    // A real that cannot be read is replaced in its edit too, unlike a size. With spacing 0, the
    // single column stands at the offset, -5.
    QCOMPARE(fixture.Text("XGridSpacingLblx"), QString("0"));
    QCOMPARE(ColumnHeaders(fixture.Grid()), QStringList(1, "-5.00"));
}

void TMainWindowTest::unreadableSizeBecomesOne() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, "1", "0", "ab", "3");

    // The document takes 1 while the edit keeps the text typed. ColCount() is then 2: the header
    // and one column.
    QCOMPARE(fixture.Document().XGridSize, 1);
    QCOMPARE(fixture.Text("LineGridXTxt"), QString("ab"));
    QCOMPARE(fixture.Grid().ColCount(), 2);
}

void TMainWindowTest::sizeBelowOneLeavesOnlyHeaders() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, "1", "0", "0", "-3");

    // 0 and -3 are readable numbers, so the document keeps them as typed and the fallback to 1
    // does not apply. The model still has to report 0 rows and columns, never a negative count,
    // and the way on to step 4 stays open with no electrodes.
    QCOMPARE(fixture.Document().XGridSize, 0);
    QCOMPARE(fixture.Document().YZGridSize, -3);
    QCOMPARE(fixture.GridView().model()->columnCount(), 0);
    QCOMPARE(fixture.GridView().model()->rowCount(), 0);
    fixture.Click("New3Btn");
    QCOMPARE(fixture.Document().NbNodes, 0);
}

void TMainWindowTest::largestGridOpensInTheWindow() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(SmallGrid(false));
    // 2000 is the largest size accepted in both directions. X spacing and offset match SmallGrid,
    // so its electrodes still stand on nodes.
    GoToGrid(fixture, "2.5", "10", "2000", "2000");
    // The grid paints the cells in sight of four million.
    QVERIFY(!fixture.GridView().viewport()->grab().isNull());

    QCOMPARE(fixture.GridView().model()->columnCount(), 2000);
    // Column 3 is at X 10 + 2 x 2.5 = 15, and row 2 at Y 3 + 1 x 4 = 7, where electrode 6 stands.
    QCOMPARE(fixture.Grid().Cell(3, 2), QString("6"));
    fixture.Click("New3Btn");
    QCOMPARE(fixture.Document().NbNodes, 6);
}

void TMainWindowTest::cellsShowElectrodesStandingOnNodes() {
    TMainWindowFixture fixture;
    // The nodes are at X 0, 1, 2 and 3. Electrode 7 is 0.0009 off its node and still counts as
    // standing on it; electrode 9 is 0.0011 off and does not, and electrode 8 lies halfway between
    // two nodes. The tolerance is thus between those two distances.
    fixture.PlaceElectrodes({{1.0009F, 0.0F, 0.0F, 7}, {2.5F, 0.0F, 0.0F, 8}, {3.0011F, 0.0F, 0.0F, 9}});
    // The answer has to be waiting before the grid is built, as the question comes up during
    // GoToGrid.
    TMessageBox::SetNextAnswer(QMessageBox::Yes); // drop the electrodes off the nodes
    GoToGrid(fixture, "1", "0", "4", "1");

    QCOMPARE(DataCells(fixture.Grid()), (QStringList{"", "7", "", ""}));
}

void TMainWindowTest::clearShowsEmptyCountAndKeepsNbNodesUntilRefresh() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(SmallGrid(false));
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    // Refresh counts the electrodes in the cells and writes the result to both the label and
    // NbNodes.
    fixture.Click("VerifGridBtn");
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("6"));

    fixture.Click("ClearBtn");
    QCOMPARE(DataCells(fixture.Grid()), QStringList(6, QString()));
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("0"));
    // Clear empties the cells, the electrode slots and the label, but leaves the old count in the
    // document. Code that reads NbNodes between Clear and the next commit therefore still sees 6.
    QCOMPARE(fixture.Document().NbNodes, 6);
    QCOMPARE(fixture.Document().Electrodes[1].Number, 0);

    fixture.Click("VerifGridBtn");
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("0"));
    QCOMPARE(fixture.Document().NbNodes, 0);
}

// Next, Refresh and Previous all commit the cells to the document, so leaving step 3 in either
// direction keeps what was typed.
void TMainWindowTest::commitWritesSecondCoordinateBySurveyType_data() {
    QTest::addColumn<bool>("borehole");
    QTest::addColumn<QString>("command");
    QTest::newRow("surface writes Y on Next") << false << "New3Btn";
    QTest::newRow("borehole writes Z on Next") << true << "New3Btn";
    QTest::newRow("borehole writes Z on Refresh") << true << "VerifGridBtn";
    QTest::newRow("surface writes Y on Previous") << false << "Previous3Btn";
}

void TMainWindowTest::commitWritesSecondCoordinateBySurveyType() {
    QFETCH(bool, borehole);
    QFETCH(QString, command);
    TMainWindowFixture fixture;
    // The -1 in Y and Z marks slot 5 before the commit: the coordinate that belongs to the survey
    // type must change, and the other one must still be -1 afterwards. With 0 there, an unwanted
    // write of 0 would go unseen.
    fixture.Document().Electrodes[5] = TElectrode{0.0F, -1.0F, -1.0F, 0};
    if (borehole) {
        fixture.Click("BoreholeRb");
    }
    GoToGrid(fixture, "2.5", "-5", "4", "3");
    // Column 3 is at X -5 + 2 x 2.5 = 0, and row 2 is at 0 + 1 x 1 = 1 in Y or Z.
    fixture.TypeIntoCell(3, 2, "5");
    fixture.Click(command.toLatin1().constData());

    const TElectrode& electrode = fixture.Document().Electrodes[5];
    QCOMPARE(electrode.Number, 5);
    QCOMPARE(electrode.X, 0.0F);
    QCOMPARE(borehole ? electrode.Z : electrode.Y, 1.0F);
    QCOMPARE(borehole ? electrode.Y : electrode.Z, -1.0F);
    QCOMPARE(fixture.Document().NbNodes, 1);
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("1"));
}

void TMainWindowTest::commitSkipsCellsWithoutValidNumber() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, "1", "0", "6", "1");
    // Electrode numbers run from 1 to 2000. The first four texts fall outside that range or are no
    // number and are skipped; 2000 in column 5 gives X 4, and 12 in column 6 gives X 5.
    const QStringList typed{"0", "2001", "abc", "-3", "2000", "12"};
    for (int col = 1; col <= typed.size(); ++col) {
        fixture.TypeIntoCell(col, 1, typed[col - 1]);
    }
    fixture.Click("VerifGridBtn");

    QCOMPARE(fixture.Document().NbNodes, 2);
    QCOMPARE(fixture.Document().Electrodes[2000].X, 4.0F);
    QCOMPARE(fixture.Document().Electrodes[12].X, 5.0F);
    QCOMPARE(fixture.Document().Electrodes[2001].Number, 0);
}

void TMainWindowTest::commitTakesTextStillInCellEditor() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, "1", "0", "3", "1");
    // Enter is left out, so the text is still in the open cell editor when Refresh is clicked. The
    // commit has to take it over first, or the 42 would be lost.
    fixture.TypeIntoCell(2, 1, "42", false);
    fixture.Click("VerifGridBtn");

    QCOMPARE(fixture.Grid().Cell(2, 1), QString("42"));
    QCOMPARE(fixture.Document().Electrodes[42].X, 1.0F);
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("1"));
}

// Sizes go round between 1 and 2000: up from 2000 gives 1 and down from 1 gives 2000. The row from
// 41 to 42 checks a plain step in between.
void TMainWindowTest::sizeArrowsWrap_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("result");
    QTest::newRow("X up from 2000") << "LineGridXTxt"
                                    << "2000" << true << "1";
    QTest::newRow("X down from 1") << "LineGridXTxt"
                                   << "1" << false << "2000";
    QTest::newRow("Y up from 41") << "LineGridYZTxt"
                                  << "41" << true << "42";
    QTest::newRow("Y up from 2000") << "LineGridYZTxt"
                                    << "2000" << true << "1";
    QTest::newRow("Y down from 1") << "LineGridYZTxt"
                                   << "1" << false << "2000";
}

void TMainWindowTest::sizeArrowsWrap() {
    QFETCH(QString, edit);
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(QString, result);
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    const QByteArray editName = edit.toLatin1();
    fixture.Type(editName.constData(), start);

    // The arrows' objectName differs from that of the edit in its ending: LineGridXTxt becomes
    // LineGridXUD. The name is copied first because replace() changes the array it is called on.
    const QByteArray arrowsName = QByteArray(editName).replace("Txt", "UD");
    for (auto* arrow : fixture.Find(arrowsName.constData())->findChildren<QToolButton*>()) {
        // Both arrows are found by type; the direction of the arrow picks the one to click.
        if (arrow->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow)) {
            QTest::mouseClick(arrow, Qt::LeftButton);
        }
    }
    QCOMPARE(fixture.Text(editName.constData()), result);
}

void TMainWindowTest::sizeEditsTakeFourTypedCharacters() {
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    fixture.Type("LineGridXTxt", "123456");
    // The minus sign is one of the four characters, so three digits are left and the final 1 is
    // dropped.
    fixture.Type("LineGridYZTxt", "-9991");
    QCOMPARE(fixture.Text("LineGridXTxt"), QString("1234"));
    QCOMPARE(fixture.Text("LineGridYZTxt"), QString("-999"));
}

// The edits take four characters, so 2001 to 9999 nodes can be typed; the operator stays in step 2.
void TMainWindowTest::gridOfMoreThan2000NodesIsNotBuilt() {
    // The record is static and this class does not reset it before each test. The whole list of
    // messages is compared below, so a message from an earlier test would break the check.
    TMessageBox::ResetRecord();
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    fixture.Type("LineGridXTxt", "3");
    fixture.Type("LineGridYZTxt", "2001");

    fixture.Click("Next2Btn");

    QCOMPARE(TMessageBox::ShownTexts(),
             QStringList{"The grid cannot be built: the Y grid has 2001 nodes, more than 2000."});
    // Next2Btn is enabled in step 2 and disabled in step 3, which makes it the sign of whether the
    // window has moved on.
    QVERIFY(OwnEnabled(fixture.Find("Next2Btn")));
    QVERIFY(fixture.GridView().isHidden());

    fixture.Type("LineGridYZTxt", "2000");
    fixture.Click("Next2Btn");
    // Still the one message from the first try: 2000 is the last size allowed.
    QCOMPARE(TMessageBox::ShownTexts().size(), 1);
    QVERIFY(!OwnEnabled(fixture.Find("Next2Btn")));
}

void TMainWindowTest::step4ControlsComeFromDocument_data() {
    QTest::addColumn<float>("factor2");
    QTest::addColumn<float>("factor3");
    QTest::addColumn<int>("index2");
    QTest::addColumn<int>("index3");
    // The list index is the whole part of the factor minus 1: 2 gives 1 and 12 gives 11. Both 1
    // and 0 show the entry for a spacing that is not used.
    QTest::newRow("not used") << 1.0F << 0.0F << 0 << 0;
    QTest::newRow("2 and 12 x spacing") << 2.0F << 12.0F << 1 << 11;
    // 2.9 is cut to 2 and gives index 1. 13 would need index 12, but the list ends at 11, so
    // nothing is selected.
    QTest::newRow("2.9 truncated, 13 beyond the list") << 2.9F << 13.0F << 1 << -1;
}

void TMainWindowTest::step4ControlsComeFromDocument() {
    QFETCH(float, factor2);
    QFETCH(float, factor3);
    QFETCH(int, index2);
    QFETCH(int, index3);
    TMainWindowFixture fixture;
    TSequence& document = fixture.Document();
    document.ArrayType = 6;
    document.BoreholeArrayType = 1;
    SetFirstLevels(document.Spacings[0], 3);
    SetFirstLevels(document.Spacings[1], 5);
    // One level set far down the list must show as 1: the edit gives the number of levels set, not
    // the position of the deepest one.
    document.Spacings[2].Level[40] = 1;
    document.Spacings[1].Factor = factor2;
    document.Spacings[2].Factor = factor3;
    document.NbChannel = 7;
    // The spies are held by pointer because a QSignalSpy can be neither copied nor moved. They are
    // connected before the clicks, so that they see the lists being loaded on the way to step 4.
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (const char* list : {"ArrayTypeList", "BoreholeArrayTypeList", "Spacing2CB", "Spacing3CB"}) {
        changes.push_back(
            std::make_unique<QSignalSpy>(fixture.Find<QComboBox>(list), &QComboBox::currentIndexChanged));
    }
    ClickAll(fixture, {"Next1Btn", "Next2Btn", "New3Btn"});

    QCOMPARE(fixture.Find<QComboBox>("ArrayTypeList")->currentIndex(), 6);
    QCOMPARE(fixture.Find<QComboBox>("BoreholeArrayTypeList")->currentIndex(), 1);
    QCOMPARE(fixture.Find<QComboBox>("Spacing2CB")->currentIndex(), index2);
    QCOMPARE(fixture.Find<QComboBox>("Spacing3CB")->currentIndex(), index3);
    QCOMPARE(fixture.Text("DepthLevel1Txt"), QString("3"));
    QCOMPARE(fixture.Text("DepthLevel2Txt"), QString("5"));
    QCOMPARE(fixture.Text("DepthLevel3Txt"), QString("1"));
    QCOMPARE(fixture.Text("ChannelEdn"), QString("7"));
    for (const auto& spy : changes) {
        // Loading must not send change signals, or it would look as if the operator had picked an
        // entry.
        QCOMPARE(spy->count(), 0);
    }
}

void TMainWindowTest::step4ReloadsAfterGoingBack() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(SmallGrid(false));
    ClickAll(fixture, {"Next1Btn", "Next2Btn", "New3Btn", "Previous4Btn"});
    // These changes are made behind the window's back while it is in step 3. New3Btn then has to
    // read the channel and the array type again rather than show what step 4 held before.
    fixture.Document().NbChannel = 4;
    fixture.Document().ArrayType = 0;
    fixture.Document().Electrodes[1] = TElectrode{};
    fixture.Click("New3Btn");

    QCOMPARE(fixture.Text("ChannelEdn"), QString("4"));
    QCOMPARE(fixture.Find<QComboBox>("ArrayTypeList")->currentIndex(), 0);
    // Slot 1 was emptied in the document, but its number is still in the grid cell. The commit on
    // the way to step 4 puts it back, so the cells win over the document.
    QCOMPARE(fixture.Document().Electrodes[1].Number, 1);
    QCOMPARE(fixture.Document().NbNodes, 6);
}

// In steps 2 to 4 the survey type chosen looks as it did in step 1, and the other one is greyed.
void TMainWindowTest::chosenSurveyTypeStandsOutInLaterSteps() {
    TMainWindowFixture fixture;
    auto* borehole = fixture.Find<QRadioButton>("BoreholeRb");
    auto* surface = fixture.Find<QRadioButton>("SurfaceRb");
    fixture.Click("BoreholeRb");
    // The focus is moved off the radio buttons, since a focus frame would be part of the pictures
    // and make them differ for another reason than the step.
    fixture.Find("Next1Btn")->setFocus();
    const QImage boreholeShown = borehole->grab().toImage();
    const QImage surfaceShown = surface->grab().toImage();

    fixture.Click("Next1Btn");
    QCOMPARE(borehole->grab().toImage(), boreholeShown);
    // The surface button is now disabled and has to look different; any change in its pixels is
    // enough.
    QVERIFY(surface->grab().toImage() != surfaceShown);
    fixture.Click("Previous2Btn");
    // After going back the focus is placed as it was for the first pictures, or they could not be
    // equal.
    fixture.Find("Next1Btn")->setFocus();
    QCOMPARE(surface->grab().toImage(), surfaceShown);
}

// In step 4 the array panel does not set the window's least height, whatever the fonts: it scrolls
// in a window lower than it, so that the window fits a laptop's screen.
void TMainWindowTest::windowFitsLaptopScreen() {
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
    const QSize least = fixture.Window().minimumSizeHint();
    // If the panel set the least height, the window could not be lower than the panel's own hint.
    // On failure the message gives the least width and height.
    QVERIFY2(least.height() < fixture.Find("QuadripolePanel1")->sizeHint().height(),
             qPrintable(QString("%1 x %2").arg(least.width()).arg(least.height())));

    fixture.Window().resize(994, least.height());
    // The window system may carry out a resize later, so the height is polled instead of read
    // once.
    QTRY_COMPARE(fixture.Window().height(), least.height());
    auto* panel = fixture.Find("QuadripolePanel1");
    // A widget inside a QScrollArea has the viewport as its parent, and the viewport has the area;
    // hence two steps up.
    auto* area = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    QVERIFY(area != nullptr && area->isVisible());
    // A maximum above 0 means that part of the panel lies outside the view and can be scrolled to.
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    // The step-2 group keeps the width its controls need, on a wide window too.
    fixture.Window().resize(1366, least.height());
    QTRY_COMPARE(fixture.Window().size(), QSize(1366, least.height()));
    const QWidget* step2 = fixture.Find("ElectrodeLocationGb");
    // The hint can be smaller than a minimum set on the group, so the larger of the two is the
    // width expected; the rest of the 1366 goes elsewhere.
    QCOMPARE(step2->width(), std::max(step2->sizeHint().width(), step2->minimumWidth()));
}

VARANEL_UI_TEST_MAIN(TMainWindowTest)
#include "MainWindowTest.moc"
