// What the window tells and how it is worked from the keyboard: the status bar's messages, the
// count of numbered cells, the detail of a file error, the shortcuts and the focus through the steps.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "ui/Editsequence.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/Picture.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/MessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Keys are sent to whichever widget holds the focus, as a user's would be, and the tests then read
// the status bar, the labels, the focus and the dialogs that opened. Since a modal dialog runs
// inside the key press or click that opens it, its handler and the file name it leads to are set
// up first. Results are collected in variables outside the handlers, so a dialog that never
// appears leaves them empty and fails the check.
QString Status(TMainWindowFixture& fixture) {
    return fixture.Window().statusBar()->currentMessage();
}

// Starts from the first step and ends on the grid step, with one line of nodes 1 m apart and no
// electrode number typed yet.
void GoToGrid(TMainWindowFixture& fixture, int cols) {
    fixture.Click("Next1Btn");
    fixture.Type("XGridSpacingLblx", "1");
    fixture.Type("XGridOffsetLblx", "0");
    fixture.Type("LineGridXTxt", QString::number(cols));
    fixture.Type("LineGridYZTxt", "1");
    fixture.Click("Next2Btn");
}

void PressKey(TMainWindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Without a focused widget the key goes to the window, so its shortcuts still get it.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &fixture.Window(), key, modifiers);
}

// Also closes the window it finds, so a second call returns false until help is opened again.
bool HelpWindowShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<THelpWindow*>(window) != nullptr && window->isVisible()) {
            window->close();
            return true;
        }
    }
    return false;
}

} // namespace

class TMainFeedbackTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
    }
    void computeKeyAndSaveAreTold();
    void channelCountOutOfRangeIsTold();
    void sequenceCutAtTheTableCapacityIsTold();
    void cellWithoutElectrodeNumberIsTold();
    void computeWithoutElectrodeShowsZeros();
    void coordinateFileErrorGivesReason();
    void nbNodesCountsNumberedCellsAtOnce();
    void fileAndHelpShortcuts();
    void focusGoesToFirstControlOfEachStep();
    void tabLeavesGridAndArrowsMoveInIt();
    void stepsAndCommandsAnswerTheirMnemonics();
};

// F5 computes in step 4 only; the statistics' OK saves, which the status bar tells.
void TMainFeedbackTest::computeKeyAndSaveAreTold() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 24);
    bool computed = false;
    WhenModal<TViewComputedFRm>([&computed](TViewComputedFRm& dialog) {
        computed = true;
        QTest::mouseClick(Child<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
    });
    // The file name and the save options are needed inside the key press below: OK in the
    // statistics goes straight on to saving.
    TFileDialog::SetNextFileName(folder.filePath("line24.txt"));
    AcceptSaveOptions();
    PressKey(fixture, Qt::Key_F5);

    QVERIFY(computed);
    QVERIFY(fixture.Document().QuadCount > 0);
    // The count is read from the document, so the test holds whatever the default array generates.
    QCOMPARE(Status(fixture),
             QString("Saved line24.txt: 24 electrodes, %1 quadripoles").arg(fixture.Document().QuadCount));
}

// Dipole-dipole, levels 1 to 20 on 45 x 44 electrodes asks for 56950 quadripoles.
void TMainFeedbackTest::sequenceCutAtTheTableCapacityIsTold() {
    TMainWindowFixture fixture;
    std::vector<TElectrode> grid;
    for (int32_t e = 1; e <= 45 * 44; ++e) {
        // Numbers run along X first: electrode 46 stands at X = 0, Y = 1. The grid has 1980
        // electrodes, within the 2000 allowed.
        grid.push_back(
            TElectrode{static_cast<float>((e - 1) % 45), static_cast<float>((e - 1) / 45), 0.0F, e});
    }
    fixture.PlaceElectrodes(grid);
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
    // A level n quadripole spans n + 3 electrodes and fits 43 - n times in a row of 45. Over 20
    // levels the 44 rows give 28600, and the 45 columns of 44 electrodes give 28350: 56950 in all.
    SetFirstLevels(fixture.Document().Spacings[0], 20);
    QString cut;
    WhenModal<TViewComputedFRm>([&cut](TViewComputedFRm& dialog) {
        cut = Child<QLabel>(dialog, "CutSequenceLbl")->text();
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");

    // 56950 asked for less the 16000 that the table holds leaves 40950. The dialog and the status
    // bar have to show the same sentence.
    const QString told("The sequence was cut at 16000 quadripoles: 40950 quadripoles of the request were not "
                       "generated.");
    QCOMPARE(fixture.Document().QuadCount, 16000);
    QCOMPARE(cut, told);
    QCOMPARE(Status(fixture), told);
}

void TMainFeedbackTest::channelCountOutOfRangeIsTold() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    fixture.Type("ChannelEdn", "0");
    // The typed count is checked when the focus leaves the box, so the test moves it on as Tab
    // would.
    fixture.Find("ArrayTypeList")->setFocus(Qt::TabFocusReason);

    // A count of 0 is replaced by the upper limit, 10, not by the nearest allowed value, 1.
    QCOMPARE(fixture.Text("ChannelEdn"), QString("10"));
    QCOMPARE(Status(fixture), QString("Channel count 0 is outside 1 to 10: 10 is used"));
}

void TMainFeedbackTest::cellWithoutElectrodeNumberIsTold() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, 3);
    fixture.TypeIntoCell(1, 1, "2500");

    QCOMPARE(Status(fixture), QString("2500 is not an electrode number (1 to 2000)"));
    // A wrong cell is told in the status bar only; no message box interrupts the typing.
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// Ctrl+Enter computes in step 4 only; with no electrode the statistics show an empty sequence.
void TMainFeedbackTest::computeWithoutElectrodeShowsZeros() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, 3);
    PressKey(fixture, Qt::Key_Return, Qt::ControlModifier);
    // The window is still on the grid step, so the key does nothing and leaves no message.
    QCOMPARE(Status(fixture), QString());
    fixture.Click("New3Btn");
    QStringList shown;
    WhenModal<TViewComputedFRm>([&shown](TViewComputedFRm& dialog) {
        for (const char* name :
             {"OriginalQuadMaxLblx", "OriginalInjectionLblx", "NumberOfChannelLblx", "OptimizedQuadMaxLblx",
              "OptimizedStepCountLblx", "OptimizedChanUsedLblx", "OptimizedQuadByStepRatioLblx"}) {
            shown << Child<QLabel>(dialog, name)->text();
        }
        dialog.reject();
    });
    PressKey(fixture, Qt::Key_Return, Qt::ControlModifier);

    // The last figure, quadripoles per step, stays blank because 0 by 0 has no quotient.
    QCOMPARE(shown, (QStringList{"0", "0", "1", "0", "0", "1", ""}));
    QCOMPARE(Status(fixture), QString("No electrode on the grid: the sequence is empty"));
    QCOMPARE(fixture.Document().QuadCount, 0);
    // An empty result is not work to lose, so the survey stays unmodified.
    QVERIFY(!fixture.Window().isWindowModified());
}

void TMainFeedbackTest::coordinateFileErrorGivesReason() {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("broken.txt");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#\tX\tY\tZ\r\n1\t0\t0\t0\r\n2\tone\t0\t0\r\n");
    file.close();
    TMainWindowFixture fixture;
    TFileDialog::SetNextFileName(fileName);
    PressKey(fixture, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(TMessageBox::LastText(), QString("Coordinate file error"));
    QVERIFY2(TMessageBox::LastDetail().contains("line 3"), qPrintable(TMessageBox::LastDetail()));
    // A file that cannot be read does not become the document's file, so the title gets no name.
    QCOMPARE(fixture.Window().windowTitle(), QString("Varanel"));
}

void TMainFeedbackTest::nbNodesCountsNumberedCellsAtOnce() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, 4);
    fixture.TypeIntoCell(1, 1, "3");
    // The label counts the cells that hold a number, not the highest one: 3 and then 7 give 1 and
    // 2.
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("1"));
    fixture.TypeIntoCell(3, 1, "7");
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("2"));
    // The numbers just typed are unsaved, so an answer is ready should clearing ask about them.
    TMessageBox::SetNextAnswer(QMessageBox::Discard);
    fixture.Click("ClearBtn");
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("0"));
}

void TMainFeedbackTest::fileAndHelpShortcuts() {
    TMainWindowFixture fixture;
    PressKey(fixture, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(TFileDialog::LastRequest().Caption, QString("Open"));
    PressKey(fixture, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(TFileDialog::LastRequest().Caption, QString("Save as"));
    PressKey(fixture, Qt::Key_F1);
    QVERIFY(HelpWindowShown());
    // Comes last because it closes the window that the other keys need.
    PressKey(fixture, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(fixture.Window().isHidden());
}

void TMainFeedbackTest::focusGoesToFirstControlOfEachStep() {
    TMainWindowFixture fixture;
    // A failing check inside the lambda returns from the lambda only: the failure is recorded and
    // the test goes on to the next step.
    const auto check = [&fixture](const char* button, const char* focused) {
        fixture.Click(button);
        QCOMPARE(QApplication::focusWidget(), fixture.Find(focused));
        // Qt sets this attribute when the focus moved by keyboard, and styles use it to draw the
        // focus mark; a mouse click alone would not set it.
        QVERIFY(fixture.Window().testAttribute(Qt::WA_KeyboardFocusChange));
    };
    // The borehole choice decides which array list gets the focus in the last step, and which
    // button gets it on the way back.
    fixture.Click("BoreholeRb");
    check("Next1Btn", "XGridSpacingLblx");
    check("Next2Btn", "StringGrid");
    check("New3Btn", "BoreholeArrayTypeList");
    // The checks form one walk, forward and then back, so each depends on the step where the
    // previous one ended.
    check("Previous4Btn", "StringGrid");
    check("Previous3Btn", "XGridSpacingLblx");
    check("Previous2Btn", "BoreholeRb");
}

// Tab and Shift+Tab pass through the grid as through any control, the arrow keys move between its
// cells, and Ctrl+Tab leaves an open cell editor with the number typed kept.
void TMainFeedbackTest::tabLeavesGridAndArrowsMoveInIt() {
    TMainWindowFixture fixture;
    GoToGrid(fixture, 3);
    auto* view = fixture.Find<QTableView>("StringGrid");
    const auto inGrid = [view] {
        // An open cell editor is a child of the view and holds the focus itself, so it has to
        // count as being in the grid.
        return QApplication::focusWidget() == view || view->isAncestorOf(QApplication::focusWidget());
    };
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    PressKey(fixture, Qt::Key_Right);
    QCOMPARE(view->currentIndex().column(), 1);
    // A QTableView moves from cell to cell on Tab by default; here the key has to leave it.
    PressKey(fixture, Qt::Key_Tab);
    QVERIFY(!inGrid());
    PressKey(fixture, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), view);

    // The last argument leaves the cell editor open, so that Ctrl+Tab is tried from inside it.
    fixture.TypeIntoCell(2, 1, "5", false);
    QVERIFY(inGrid());
    PressKey(fixture, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!inGrid());
    QCOMPARE(fixture.Grid().Cell(2, 1), QString("5"));
}

// Alt and the underlined letter press the step buttons and the commands of the last step (a button
// pressed from the keyboard clicks once its press is drawn).
void TMainFeedbackTest::stepsAndCommandsAnswerTheirMnemonics() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(ElectrodeLine(12));
    SetFirstLevels(fixture.Document().Spacings[0], 4);
    const auto alt = [&fixture](Qt::Key key) {
        // Shortcuts reach only the active window, and each dialog closed below has taken the
        // activation in between.
        fixture.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));
        QTest::keyClick(&fixture.Window(), key, Qt::AltModifier);
    };
    alt(Qt::Key_N);
    // The click follows the key press with a delay, so the state is polled instead of read once.
    QTRY_VERIFY(!fixture.Find("Next1Btn")->isEnabled());
    alt(Qt::Key_P);
    QTRY_VERIFY(fixture.Find("Next1Btn")->isEnabled());
    // The same Alt+N serves every step, so each one has to be reached before the key is sent
    // again; otherwise it could press the previous step's button.
    for (const char* nextStep : {"Next2Btn", "New3Btn", "ComputeBtn"}) {
        alt(Qt::Key_N);
        QTRY_VERIFY(fixture.Find(nextStep)->isVisible() && OwnEnabled(fixture.Find(nextStep)));
    }

    QStringList opened;
    WhenModal<TViewComputedFRm>([&opened](TViewComputedFRm& dialog) {
        opened << "statistics";
        dialog.reject();
    });
    alt(Qt::Key_C);
    // Waits until the handler has run before the next one is registered and the next key sent.
    QTRY_COMPARE(opened.size(), 1);
    WhenModal<TEditSequenceFrm>([&opened](TEditSequenceFrm& viewer) {
        opened << "viewer";
        viewer.reject();
    });
    alt(Qt::Key_V);
    QTRY_COMPARE(opened.size(), 2);
    WhenModal<TPictureFrm>([&opened](TPictureFrm& picture) {
        opened << "picture";
        picture.reject();
    });
    alt(Qt::Key_I);
    // Comparing the whole list also checks the order and that no dialog opened twice.
    QTRY_COMPARE(opened, (QStringList{"statistics", "viewer", "picture"}));
    alt(Qt::Key_P);
    QTRY_VERIFY(!fixture.Find("ComputeBtn")->isVisible());
}

VARANEL_UI_TEST_MAIN(TMainFeedbackTest)
#include "MainFeedbackTest.moc"
