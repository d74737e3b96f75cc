// Undo and redo of the electrode grid's changes, through the window's keys: typed numbers, fills,
// deletes, row and column moves and Clear, with the numbers in use following the cells.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/Incgrid.h"
#include "ui/RadioGroup.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

namespace {

enum class TEdit { Typed, Fill, Delete, RowMove, ColumnMove, Clear };

QStringList DataCells(TMainWindowFixture& fixture) {
    QStringList cells;
    TElectrodeGridModel& grid = fixture.Grid();
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (int col = 1; col < grid.ColCount(); ++col) {
            cells << grid.Cell(col, row);
        }
    }
    return cells;
}

// Electrodes 1 to 3 along the first row of a 4 x 2 grid, 4 at the start of the second.
void GridOfFour(TMainWindowFixture& fixture) {
    fixture.PlaceElectrodes({{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 3}, {0, 1, 0, 4}});
    fixture.Click("Next1Btn");
    for (const char* edit : {"XGridSpacingLblx", "YZGridSpacingLblx"}) {
        fixture.Type(edit, "1");
    }
    for (const char* edit : {"XGridOffsetLblx", "YZGridOffsetLblx"}) {
        fixture.Type(edit, "0");
    }
    fixture.Type("LineGridXTxt", "4");
    fixture.Type("LineGridYZTxt", "2");
    fixture.Click("Next2Btn");
}

// A range dragged over with the mouse, its grid function answered with Apply.
void DragRange(TMainWindowFixture& fixture, QPoint from, QPoint to, TGridFunction function) {
    auto* view = fixture.Find<QTableView>("StringGrid");
    const auto centre = [view](QPoint cell) {
        return view->visualRect(view->model()->index(cell.y() - 1, cell.x() - 1)).center();
    };
    WhenModal<TIncGridFrm>([function](TIncGridFrm& dialog) {
        Child<TRadioGroup>(dialog, "SelectionRg")->SetItemIndex(static_cast<int>(function));
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre(from));
    QTest::mouseMove(view->viewport(), centre(to));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre(to));
    fixture.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));
}

void MakeEdit(TMainWindowFixture& fixture, TEdit edit) {
    auto* view = fixture.Find<QTableView>("StringGrid");
    switch (edit) {
    case TEdit::Typed:
        fixture.TypeIntoCell(4, 1, "9");
        break;
    case TEdit::Fill:
        DragRange(fixture, {2, 2}, {4, 2}, TGridFunction::Increment);
        break;
    case TEdit::Delete:
        DragRange(fixture, {1, 1}, {2, 1}, TGridFunction::Delete);
        break;
    case TEdit::RowMove:
        view->verticalHeader()->moveSection(0, 1);
        break;
    case TEdit::ColumnMove:
        view->horizontalHeader()->moveSection(0, 3);
        break;
    case TEdit::Clear:
        fixture.Click("ClearBtn");
        break;
    }
    fixture.CloseGridStep();
}

void PressKeys(TMainWindowFixture& fixture, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &fixture.Window(), Qt::Key_Z, modifiers);
}

// Every number the cells hold is in use, and no other of 1 to 9.
void CheckNumbersInUse(TMainWindowFixture& fixture, const QStringList& cells) {
    for (int32_t number = 1; number <= 9; ++number) {
        const bool held = cells.contains(QString::number(number));
        QCOMPARE(fixture.Document().Electrodes[static_cast<size_t>(number)].Number, held ? number : 0);
    }
    QCOMPARE(fixture.Text("NbNodesLblx"), QString::number(cells.size() - cells.count(QString())));
}

} // namespace

Q_DECLARE_METATYPE(TEdit)

class TMainUndoTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TMessageBox::ResetRecord(); }
    void undoAndRedoEachGridEdit_data();
    void undoAndRedoEachGridEdit();
    void undoTakesEditsBackOneByOne();
    void undoLeavesGridAloneOutsideStep3();
    void correctedDuplicateIsOneStepWithItsEntry();
    void undoBackToSavedStateClearsModifiedMark();
};

void TMainUndoTest::undoAndRedoEachGridEdit_data() {
    QTest::addColumn<TEdit>("edit");
    QTest::addColumn<QStringList>("edited");
    QTest::newRow("typed number") << TEdit::Typed << QStringList{"1", "2", "3", "9", "4", "", "", ""};
    QTest::newRow("fill") << TEdit::Fill << QStringList{"1", "2", "3", "", "4", "5", "6", "7"};
    QTest::newRow("delete") << TEdit::Delete << QStringList{"", "", "3", "", "4", "", "", ""};
    QTest::newRow("row move") << TEdit::RowMove << QStringList{"4", "", "", "", "1", "2", "3", ""};
    QTest::newRow("column move") << TEdit::ColumnMove << QStringList{"2", "3", "", "1", "", "", "", "4"};
    QTest::newRow("clear") << TEdit::Clear << QStringList(8, QString());
}

void TMainUndoTest::undoAndRedoEachGridEdit() {
    QFETCH(TEdit, edit);
    QFETCH(QStringList, edited);
    TMainWindowFixture fixture;
    GridOfFour(fixture);
    const QStringList before = DataCells(fixture);
    MakeEdit(fixture, edit);
    QCOMPARE(DataCells(fixture), edited);
    QVERIFY(fixture.Window().findChild<QAction*>("Undo1")->isEnabled());

    PressKeys(fixture, Qt::ControlModifier);
    QCOMPARE(DataCells(fixture), before);
    CheckNumbersInUse(fixture, before);

    PressKeys(fixture, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(DataCells(fixture), edited);
    CheckNumbersInUse(fixture, edited);
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// After two numbers typed, the first Undo takes back the second alone; a number set free by Undo
// can be typed again without a duplicate.
void TMainUndoTest::undoTakesEditsBackOneByOne() {
    TMainWindowFixture fixture;
    GridOfFour(fixture);
    fixture.TypeIntoCell(4, 1, "8");
    fixture.CloseGridStep();
    fixture.TypeIntoCell(2, 2, "9");
    fixture.CloseGridStep();

    PressKeys(fixture, Qt::ControlModifier);
    QCOMPARE(DataCells(fixture), (QStringList{"1", "2", "3", "8", "4", "", "", ""}));
    fixture.TypeIntoCell(3, 2, "9");
    fixture.CloseGridStep();
    QCOMPARE(DataCells(fixture), (QStringList{"1", "2", "3", "8", "4", "", "9", ""}));
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// In step 4 the grid is committed and locked: the keys change nothing.
void TMainUndoTest::undoLeavesGridAloneOutsideStep3() {
    TMainWindowFixture fixture;
    GridOfFour(fixture);
    MakeEdit(fixture, TEdit::Typed);
    fixture.Click("New3Btn");
    const QStringList edited = DataCells(fixture);

    PressKeys(fixture, Qt::ControlModifier);
    QCOMPARE(DataCells(fixture), edited);
    QCOMPARE(fixture.Document().Electrodes[9].Number, 9);
}

// The press that leaves the typed cell and the release that opens the next editor come in turns
// of the event loop of their own, as from a person: the number typed and its correction are still
// one step.
void TMainUndoTest::correctedDuplicateIsOneStepWithItsEntry() {
    TMainWindowFixture fixture;
    GridOfFour(fixture);
    const QStringList before = DataCells(fixture);
    fixture.TypeIntoCell(4, 1, "2", false);
    auto* view = fixture.Find<QTableView>("StringGrid");
    const QPoint next = view->visualRect(view->model()->index(1, 1)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, next);
    fixture.CloseGridStep();
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, next);
    fixture.CloseGridStep();
    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Node < 2 > already defined !!!"});
    QCOMPARE(fixture.Grid().Cell(4, 1), QString("5"));

    PressKeys(fixture, Qt::ControlModifier);
    QCOMPARE(DataCells(fixture), before);
    QVERIFY(!fixture.Window().findChild<QAction*>("Undo1")->isEnabled());
}

void TMainUndoTest::undoBackToSavedStateClearsModifiedMark() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    TMainFrm& window = fixture.Window();
    GridOfFour(fixture);
    fixture.TypeIntoCell(4, 1, "8");
    fixture.CloseGridStep();
    TFileDialog::SetNextFileName(folder.filePath("saved.txt"));
    AcceptSaveOptions();
    window.findChild<QAction*>("Saveas1")->trigger();
    QVERIFY(!window.isWindowModified());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    fixture.TypeIntoCell(2, 2, "9");
    fixture.CloseGridStep();
    QVERIFY(window.isWindowModified());
    PressKeys(fixture, Qt::ControlModifier);
    QVERIFY(!window.isWindowModified());
    // Back before the save is unsaved work again, and so is forward past it.
    PressKeys(fixture, Qt::ControlModifier);
    QVERIFY(window.isWindowModified());
    PressKeys(fixture, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!window.isWindowModified());
    PressKeys(fixture, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(window.isWindowModified());
}

VARANEL_UI_TEST_MAIN(TMainUndoTest)
#include "MainUndoTest.moc"
