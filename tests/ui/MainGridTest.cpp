// The electrode grid of step 3 as the operator works it: with the mouse and the keyboard on the
// grid, its headers and the grid-function dialog.
#include "MainWindowFixture.h"
#include "UiTestMain.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/Incgrid.h"
#include "ui/RadioGroup.h"
#include "ui/platform/MessageBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <map>
#include <optional>
#include <random>
#include <stdexcept>

Q_DECLARE_METATYPE(TGridFunction)
Q_DECLARE_METATYPE(TIncrementIn)

namespace {

// How the grid-function dialog was found, and what it is answered with.
struct TGridFunctionAnswer {
    TGridFunction Function = TGridFunction::Increment;
    QString Step = "1";
    bool Apply = true;
};
struct TGridFunctionPreset {
    TIncrementIn IncrementIn = TIncrementIn::Row;
    bool Free = true;
};

// Works the grid of a fixture in step 3 with real mouse and key events.
class TGridOperator {
  public:
    // Builds a grid from 0 with the spacings given.
    TGridOperator(TMainWindowFixture& fixture, int cols, int rows, const QString& xSpacing = "1",
                  const QString& yzSpacing = "1")
        : Fixture(fixture) {
        fixture.Click("Next1Btn");
        fixture.Type("XGridSpacingLblx", xSpacing);
        fixture.Type("YZGridSpacingLblx", yzSpacing);
        fixture.Type("XGridOffsetLblx", "0");
        fixture.Type("YZGridOffsetLblx", "0");
        fixture.Type("LineGridXTxt", QString::number(cols));
        fixture.Type("LineGridYZTxt", QString::number(rows));
        fixture.Click("Next2Btn");
        View = fixture.Find<QTableView>("StringGrid");
        View->setFocus();
        TMessageBox::ResetRecord();
    }

    QString Cell(int col, int row) { return Fixture.Grid().Cell(col, row); }
    QPoint CurrentCell() const { return {View->currentIndex().column() + 1, View->currentIndex().row() + 1}; }

    void Click(int col, int row) {
        QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Centre(col, row));
    }

    // Keys as typed into the cell editor open at the moment, or into the grid.
    void Type(const QString& text) {
        for (const QChar key : text) {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        }
    }
    // A key pressed and released, each going to the widget that has the focus at that moment.
    void Press(Qt::Key key) {
        QTest::keyPress(QApplication::focusWidget(), key);
        QTest::keyRelease(QApplication::focusWidget(), key);
    }

    // The text of the open cell editor; none when no editor is open.
    std::optional<QString> EditorText() const {
        auto* editor = qobject_cast<QLineEdit*>(View->indexWidget(View->currentIndex()));
        return editor == nullptr ? std::nullopt : std::optional<QString>(editor->text());
    }

    // Clicks a cell, types the text and presses Enter.
    void Enter(int col, int row, const QString& text) {
        Click(col, row);
        Type(text);
        Press(Qt::Key_Return);
    }

    // Presses on one cell, drags to another and releases there; the grid-function dialog that
    // opens then is answered, and its preset noted.
    void Drag(QPoint from, QPoint to, const TGridFunctionAnswer& answer = {}) {
        QTest::mousePress(View->viewport(), Qt::LeftButton, {}, Centre(from.x(), from.y()));
        QTest::mouseMove(View->viewport(), Centre(to.x(), to.y()));
        QTimer::singleShot(0, [this, answer] { AnswerGridFunction(answer); });
        QTest::mouseRelease(View->viewport(), Qt::LeftButton, {}, Centre(to.x(), to.y()));
        // The window the dialog came from is the active one again, as a window manager makes it.
        View->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(View->window())) {
            throw std::runtime_error("the main window does not become active again");
        }
    }

    // Drags the header cell of a row (or column) onto the header cell of another.
    void DragHeader(Qt::Orientation orientation, int from, int to) {
        QHeaderView* header = orientation == Qt::Vertical ? View->verticalHeader() : View->horizontalHeader();
        const auto inside = [header, orientation](int section) {
            // Past the middle of the target section, where the header drops a section onto it.
            const int position =
                header->sectionViewportPosition(section - 1) + header->sectionSize(section - 1) * 3 / 4;
            const int across = (orientation == Qt::Vertical ? header->width() : header->height()) / 2;
            return orientation == Qt::Vertical ? QPoint(across, position) : QPoint(position, across);
        };
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, inside(from));
        QTest::mouseMove(header->viewport(), inside((from + to) / 2));
        QTest::mouseMove(header->viewport(), inside(to));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, inside(to));
    }

    // The grid function run with Ctrl+G on the selection; its dialog is answered.
    void RunFromKeyboard(const TGridFunctionAnswer& answer = {}) {
        QTimer::singleShot(0, [this, answer] { AnswerGridFunction(answer); });
        QTest::keyClick(View, Qt::Key_G, Qt::ControlModifier);
        View->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(View->window())) {
            throw std::runtime_error("the main window does not become active again");
        }
    }

    std::optional<TGridFunctionPreset> Preset;

  private:
    // The cell is scrolled into sight first.
    QPoint Centre(int col, int row) const {
        const QModelIndex cell = View->model()->index(row - 1, col - 1);
        View->scrollTo(cell);
        return View->visualRect(cell).center();
    }

    void AnswerGridFunction(const TGridFunctionAnswer& answer) {
        auto* dialog = qobject_cast<TIncGridFrm*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        auto* direction = dialog->findChild<TRadioGroup*>("TypeOfIncrementRg");
        Preset = TGridFunctionPreset{dialog->IncrementIn(), direction->isEnabled()};
        auto* item = dialog->findChild<TRadioGroup*>("SelectionRg")->Item(static_cast<int>(answer.Function));
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
        auto* step = dialog->findChild<QLineEdit*>("StepTxt");
        step->selectAll();
        QTest::keyClicks(step, answer.Step);
        QTest::mouseClick(dialog->findChild<QPushButton*>(answer.Apply ? "BitBtn1" : "BitBtn2"),
                          Qt::LeftButton);
    }

    TMainWindowFixture& Fixture;
    QTableView* View = nullptr;
};

QStringList Line(TGridOperator& grid, bool row, int count) {
    QStringList cells;
    for (int index = 1; index <= count; ++index) {
        cells << (row ? grid.Cell(index, 1) : grid.Cell(1, index));
    }
    return cells;
}

const QString Refused = "Node already defined !!!";

// The numbers 1 to 2000 standing in the cells, with how many cells hold each.
std::map<int, int> CellNumbers(TMainWindowFixture& fixture) {
    std::map<int, int> counts;
    TElectrodeGridModel& model = fixture.Grid();
    for (int col = 1; col < model.ColCount(); ++col) {
        for (int row = 1; row < model.RowCount(); ++row) {
            const int number = model.CellNumber(col, row);
            if (number >= 1 && number <= 2000) {
                ++counts[number];
            }
        }
    }
    return counts;
}

// How far the register of numbers in use is from the cells, on a grid that holds every electrode
// of the document: every registered number stands in one cell, and every number in a cell is
// registered and stands in no other, but for the cell being edited (whose number is released
// while the operator may replace it). Answers the number of cells that break the second rule, or
// -1 when the first is broken.
int CellsOutsideRegister(TMainWindowFixture& fixture) {
    const std::map<int, int> counts = CellNumbers(fixture);
    int outside = 0;
    for (int number = 1; number <= 2000; ++number) {
        const bool registered = fixture.Document().Electrodes[static_cast<size_t>(number)].Number == number;
        const auto found = counts.find(number);
        const int cells = found == counts.end() ? 0 : found->second;
        if (registered && cells == 0) {
            return -1;
        }
        outside += cells - (registered ? 1 : 0);
    }
    return outside;
}

} // namespace

class TMainGridTest : public QObject {
    Q_OBJECT
  private slots:
    void clickProposesFirstFreeNumberAfterLastEdited_data();
    void clickProposesFirstFreeNumberAfterLastEdited();
    void duplicateSendsOperatorBackToCorrectedCell();
    void retypingOwnNumberIsNoDuplicate();
    void invalidTextIsEmptied_data();
    void invalidTextIsEmptied();
    void enterReportsDuplicateAtOnce();
    void commitRefusedAfterDuplicate();
    void fillNumbersLineAwayFromStartCell_data();
    void fillNumbersLineAwayFromStartCell();
    void cancelledFillChangesNothing();
    void deleteEmptiesRangeAndCountStaysAtLeastZero();
    void movedLineTakesItsNewPositionAtCommit_data();
    void movedLineTakesItsNewPositionAtCommit();
    void lastEditedCellFollowsItsMovedRow();
    void gridNumberedRowByRowWithFills();
    void countFollowsEveryFillAndDelete_data();
    void countFollowsEveryFillAndDelete();
    void countLeavesOutProposalsAndGridFunctionCountsItsCells();
    void gridFunctionFromKeyboardStartsWhereSelectionBegan();
    void numberTypedAfterGridFunctionIsChecked();
    void cellLeftBeforeGridFunctionIsNoDuplicate();
    void commitRefusesNumberInTwoCells();
    void randomEditingKeepsRegisterTrue();
};

void TMainGridTest::clickProposesFirstFreeNumberAfterLastEdited_data() {
    QTest::addColumn<QList<int>>("inUse");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("fresh grid") << QList<int>{} << ""
                                << "1";
    QTest::newRow("after 5") << QList<int>{} << "5"
                             << "6";
    QTest::newRow("skipping numbers in use") << QList<int>{6, 7, 9} << "5"
                                             << "8";
    QTest::newRow("1 in use on a fresh grid") << QList<int>{1, 2} << ""
                                              << "3";
}

// Numbers in use stand outside the grid; the first cell is typed into and left by a click.
void TMainGridTest::clickProposesFirstFreeNumberAfterLastEdited() {
    QFETCH(QList<int>, inUse);
    QFETCH(QString, typed);
    QFETCH(QString, proposal);
    TMainWindowFixture fixture;
    for (const int number : inUse) {
        fixture.PlaceElectrodes({{100.0F + static_cast<float>(number), 0.0F, 0.0F, number}});
    }
    TGridOperator grid(fixture, 4, 2);
    if (!typed.isEmpty()) {
        grid.Click(1, 1);
        grid.Type(typed);
    }
    grid.Click(2, 2);

    QCOMPARE(grid.EditorText(), proposal);
    // The cell typed into holds its number; the proposal is not in a cell yet, and the numbers
    // in use outside the grid are in no cell.
    QCOMPARE(fixture.Text("NbNodesLblx"), typed.isEmpty() ? QString("0") : QString("1"));

    grid.Click(3, 1);
    QCOMPARE(grid.Cell(2, 2), proposal);
    QCOMPARE(fixture.Document().Electrodes[static_cast<size_t>(proposal.toInt())].Number, proposal.toInt());
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// Electrode 3 stands on cell (3, 1) and 8 outside the grid.
void TMainGridTest::duplicateSendsOperatorBackToCorrectedCell() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes({{2.0F, 0.0F, 0.0F, 3}, {100.0F, 0.0F, 0.0F, 8}});
    TGridOperator grid(fixture, 5, 1);
    grid.Click(1, 1);
    grid.Type("7");
    grid.Click(2, 1);
    grid.Type("7");
    grid.Click(3, 1);

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Node < 7 > already defined !!!"});
    QCOMPARE(grid.CurrentCell(), QPoint(2, 1));
    QCOMPARE(grid.Cell(2, 1), QString("9"));
    QCOMPARE(grid.EditorText(), QString("9"));

    // Leaving the corrected cell registers its number; the cell clicked before keeps its own.
    grid.Click(4, 1);
    QCOMPARE(TMessageBox::ShownTexts().size(), 1);
    QCOMPARE(grid.Cell(3, 1), QString("3"));
    QCOMPARE(fixture.Document().Electrodes[9].Number, 9);
    QCOMPARE(grid.EditorText(), QString("10"));
}

// Electrode 4 stands on cell (1, 1).
void TMainGridTest::retypingOwnNumberIsNoDuplicate() {
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes({{0.0F, 0.0F, 0.0F, 4}});
    TGridOperator grid(fixture, 3, 1);
    grid.Click(1, 1);
    QCOMPARE(grid.EditorText(), QString("4"));
    grid.Type("4");
    grid.Click(2, 1);
    grid.Click(1, 1);
    grid.Type("4");
    grid.Press(Qt::Key_Return);

    QVERIFY(TMessageBox::ShownTexts().isEmpty());
    QCOMPARE(grid.Cell(1, 1), QString("4"));
    QCOMPARE(fixture.Document().Electrodes[4].Number, 4);
}

void TMainGridTest::invalidTextIsEmptied_data() {
    QTest::addColumn<QString>("typed");
    for (const char* text : {"abc", "0", "-3", "2001", "5000"}) {
        QTest::newRow(text) << text;
    }
}

void TMainGridTest::invalidTextIsEmptied() {
    QFETCH(QString, typed);
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 3, 1);
    grid.Click(1, 1);
    grid.Type(typed);
    grid.Click(2, 1);

    QCOMPARE(grid.Cell(1, 1), QString());
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
    QCOMPARE(grid.EditorText(), QString("1"));
}

void TMainGridTest::enterReportsDuplicateAtOnce() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 3, 1);
    grid.Enter(1, 1, "7");
    grid.Enter(2, 1, "7");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Node < 7 > already defined !!!"});
    QCOMPARE(grid.CurrentCell(), QPoint(2, 1));
    QCOMPARE(grid.Cell(2, 1), QString("8"));
    QCOMPARE(grid.EditorText(), QString("8"));
}

void TMainGridTest::commitRefusedAfterDuplicate() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 3, 1);
    grid.Click(1, 1);
    grid.Type("7");
    grid.Click(2, 1);
    grid.Type("7");
    fixture.Click("New3Btn");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Node < 7 > already defined !!!"});
    QVERIFY(fixture.Find("QuadripolePanel1")->isHidden());
    QCOMPARE(fixture.Document().NbNodes, 0);
    QCOMPARE(grid.Cell(2, 1), QString("8"));

    fixture.Click("New3Btn");
    QVERIFY(!fixture.Find("QuadripolePanel1")->isHidden());
    QCOMPARE(fixture.Document().NbNodes, 2);
    QCOMPARE(fixture.Document().Electrodes[8].X, 1.0F);
}

void TMainGridTest::fillNumbersLineAwayFromStartCell_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("alongRow");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TIncrementIn>("preset");
    QTest::addColumn<bool>("presetFree");
    const QStringList emptyLine(6, QString());
    const QStringList seed10{"10", "", "", "", "", ""};
    QTest::newRow("start cell holds the seed, step 2")
        << seed10 << true << QPoint(1, 1) << QPoint(4, 1) << "2"
        << QStringList{"10", "12", "14", "16", "", ""} << "" << TIncrementIn::Row << false;
    QTest::newRow("started on the right, towards the left")
        << QStringList{"", "", "", "10", "", ""} << true << QPoint(4, 1) << QPoint(1, 1) << "2"
        << QStringList{"16", "14", "12", "10", "", ""} << "" << TIncrementIn::Row << false;
    QTest::newRow("seed from the neighbour, step 1")
        << seed10 << true << QPoint(2, 1) << QPoint(5, 1) << "1"
        << QStringList{"10", "11", "12", "13", "14", ""} << "" << TIncrementIn::Row << false;
    QTest::newRow("seed from the neighbour above, down a column")
        << seed10 << false << QPoint(1, 2) << QPoint(1, 5) << "1"
        << QStringList{"10", "11", "12", "13", "14", ""} << "" << TIncrementIn::Column << false;
    QTest::newRow("row of a block, from its top left")
        << seed10 << true << QPoint(1, 1) << QPoint(3, 2) << "5" << QStringList{"10", "15", "20", "", "", ""}
        << "" << TIncrementIn::Row << true;
    QTest::newRow("header as neighbour reads 0")
        << emptyLine << true << QPoint(1, 1) << QPoint(3, 1) << "1" << QStringList{"1", "2", "3", "", "", ""}
        << "" << TIncrementIn::Row << false;
    QTest::newRow("last number 2001 is refused")
        << QStringList{"1997", "", "", "", "", ""} << true << QPoint(2, 1) << QPoint(5, 1) << "1"
        << QStringList{"1997", "", "", "", "", ""} << Refused << TIncrementIn::Row << false;
    QTest::newRow("number below 1 is refused")
        << QStringList{"2", "", "", "", "", ""} << true << QPoint(2, 1) << QPoint(5, 1) << "-1"
        << QStringList{"2", "", "", "", "", ""} << Refused << TIncrementIn::Row << false;
    QTest::newRow("stops at a number in use")
        << QStringList{"10", "", "", "", "", "13"} << true << QPoint(2, 1) << QPoint(5, 1) << "1"
        << QStringList{"10", "11", "12", "", "", "13"} << Refused << TIncrementIn::Row << false;
}

void TMainGridTest::fillNumbersLineAwayFromStartCell() {
    QFETCH(QStringList, before);
    QFETCH(bool, alongRow);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, step);
    QFETCH(QStringList, after);
    QFETCH(QString, message);
    QFETCH(TIncrementIn, preset);
    QFETCH(bool, presetFree);
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 6, 6);
    for (int index = 1; index <= before.size(); ++index) {
        if (!before[index - 1].isEmpty()) {
            grid.Enter(alongRow ? index : 1, alongRow ? 1 : index, before[index - 1]);
        }
    }
    grid.Drag(from, to, TGridFunctionAnswer{TGridFunction::Increment, step});

    QVERIFY(grid.Preset.has_value());
    QCOMPARE(grid.Preset->IncrementIn, preset);
    QCOMPARE(grid.Preset->Free, presetFree);
    QCOMPARE(Line(grid, alongRow, 6), after);
    QCOMPARE(TMessageBox::ShownTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // The start cell alone is selected, with its editor open when it holds a number; that number is
    // free while the operator may replace it, the others are in use.
    QCOMPARE(grid.CurrentCell(), from);
    QCOMPARE(fixture.GridView().selectionModel()->selectedIndexes().size(), 1);
    const QString startCell = grid.Cell(from.x(), from.y());
    QCOMPARE(grid.EditorText(), startCell.isEmpty() ? std::nullopt : std::optional<QString>(startCell));
    for (const QString& number : after) {
        if (!number.isEmpty()) {
            QCOMPARE(fixture.Document().Electrodes[static_cast<size_t>(number.toInt())].Number,
                     number == startCell ? 0 : number.toInt());
        }
    }
}

void TMainGridTest::cancelledFillChangesNothing() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 4, 1);
    grid.Enter(1, 1, "10");
    grid.Drag({1, 1}, {4, 1}, TGridFunctionAnswer{TGridFunction::Increment, "1", false});

    QCOMPARE(Line(grid, true, 4), (QStringList{"10", "", "", ""}));
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("1"));
}

// Electrodes 1 to 10 stand outside the grid, 15 and 16 inside the block.
void TMainGridTest::deleteEmptiesRangeAndCountStaysAtLeastZero() {
    TMainWindowFixture fixture;
    for (int32_t number = 1; number <= 10; ++number) {
        fixture.PlaceElectrodes({{100.0F + static_cast<float>(number), 0.0F, 0.0F, number}});
    }
    TGridOperator grid(fixture, 6, 6);
    grid.Enter(2, 2, "15");
    grid.Enter(3, 3, "16");
    grid.Click(6, 6);
    grid.Press(Qt::Key_Escape);
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("2"));

    const TGridFunctionAnswer deleteAll{TGridFunction::Delete};
    grid.Drag({1, 1}, {3, 3}, deleteAll);
    for (int col = 1; col <= 3; ++col) {
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(grid.Cell(col, row), QString());
        }
    }
    QCOMPARE(fixture.Document().Electrodes[15].Number, 0);
    QCOMPARE(fixture.Document().Electrodes[16].Number, 0);
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("0"));

    grid.Drag({1, 1}, {3, 3}, deleteAll);
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("0"));
}

void TMainGridTest::movedLineTakesItsNewPositionAtCommit_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("row 2 to 5") << Qt::Vertical;
    QTest::newRow("column 2 to 5") << Qt::Horizontal;
}

// Row (column) n holds electrodes 10 n + 1 and 10 n + 2; the grid starts at 0 with a spacing of 2.
void TMainGridTest::movedLineTakesItsNewPositionAtCommit() {
    QFETCH(Qt::Orientation, orientation);
    const bool rows = orientation == Qt::Vertical;
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, rows ? 2 : 6, rows ? 6 : 2, rows ? "1" : "2", rows ? "2" : "1");
    for (int line = 1; line <= 6; ++line) {
        for (int across = 1; across <= 2; ++across) {
            const QString number = QString::number(10 * line + across);
            grid.Enter(rows ? across : line, rows ? line : across, number);
        }
    }
    grid.DragHeader(orientation, 2, 5);

    const auto header = [&](int line) { return fixture.Grid().headerData(line - 1, orientation).toString(); };
    const QStringList headers{header(1), header(2), header(3), header(4), header(5), header(6)};
    QCOMPARE(headers, (QStringList{"0.00", "2.00", "4.00", "6.00", "8.00", "10.00"}));
    const QStringList moved{"11", "31", "41", "51", "21", "61"};
    QCOMPARE(Line(grid, !rows, 6), moved);
    fixture.Click("VerifGridBtn");

    const TElectrode& movedElectrode = fixture.Document().Electrodes[22];
    QCOMPARE(rows ? movedElectrode.Y : movedElectrode.X, 8.0F);
    const TElectrode& shifted = fixture.Document().Electrodes[52];
    QCOMPARE(rows ? shifted.Y : shifted.X, 6.0F);
    QCOMPARE(fixture.Document().NbNodes, 12);
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// The number typed last moves with its row before it is checked; the cell it left holds another
// row's number, which is no duplicate.
void TMainGridTest::lastEditedCellFollowsItsMovedRow() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 2, 4);
    grid.Enter(2, 3, "9");
    grid.Click(2, 2);
    grid.Type("7");
    grid.DragHeader(Qt::Vertical, 2, 4);
    QCOMPARE(fixture.GridView().selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(grid.Cell(2, 2), QString("9"));
    QCOMPARE(grid.Cell(2, 4), QString("7"));
    grid.Click(1, 1);

    QVERIFY(TMessageBox::ShownTexts().isEmpty());
    QCOMPARE(grid.Cell(2, 2), QString("9"));
    QCOMPARE(fixture.Document().Electrodes[7].Number, 7);
    QCOMPARE(grid.EditorText(), QString("8"));
}

// Each row: a click on its first cell takes the proposal, a drag along the row numbers the rest.
void TMainGridTest::gridNumberedRowByRowWithFills() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 6, 8);
    for (int row = 1; row <= 8; ++row) {
        grid.Click(1, row);
        QCOMPARE(grid.EditorText(), QString::number(6 * row - 5));
        grid.Press(Qt::Key_Return);
        grid.Drag({1, row}, {6, row});
    }
    fixture.Click("New3Btn");

    QVERIFY(TMessageBox::ShownTexts().isEmpty());
    QCOMPARE(fixture.Document().NbNodes, 48);
    QCOMPARE(grid.Cell(6, 8), QString("48"));
    QCOMPARE(fixture.Document().Electrodes[48].Y, 7.0F);
}

void TMainGridTest::countFollowsEveryFillAndDelete_data() {
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("borehole");
    QTest::newRow("21 cells") << 7 << 3 << false;
    QTest::newRow("6 x 4") << 6 << 4 << false;
    QTest::newRow("6 x 8") << 6 << 8 << false;
    QTest::newRow("full borehole 4 x 16") << 4 << 16 << true;
}

// Nb Nodes is the number of numbered cells after each click, Enter and fill, and after a delete of
// 2 x 3 cells; the start cell of the delete, now empty, gets no editor.
void TMainGridTest::countFollowsEveryFillAndDelete() {
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(bool, borehole);
    TMainWindowFixture fixture;
    if (borehole) {
        fixture.Click("BoreholeRb");
    }
    TGridOperator grid(fixture, cols, rows);
    for (int row = 1; row <= rows; ++row) {
        grid.Click(1, row);
        grid.Press(Qt::Key_Return);
        QCOMPARE(fixture.Text("NbNodesLblx"), QString::number(cols * (row - 1) + 1));
        grid.Drag({1, row}, {cols, row});
        QCOMPARE(fixture.Text("NbNodesLblx"), QString::number(cols * row));
    }
    grid.Drag({1, 1}, {2, 3}, TGridFunctionAnswer{TGridFunction::Delete});
    QCOMPARE(fixture.Text("NbNodesLblx"), QString::number(cols * rows - 6));
    QCOMPARE(grid.EditorText(), std::nullopt);
    fixture.Click("New3Btn");
    QCOMPARE(fixture.Document().NbNodes, cols * rows - 6);
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// A proposal taken back with Escape is in no cell; a grid function that numbers 4 empty cells
// adds 4.
void TMainGridTest::countLeavesOutProposalsAndGridFunctionCountsItsCells() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 6, 2);
    grid.Drag({1, 1}, {4, 1});
    QCOMPARE(Line(grid, true, 6), (QStringList{"1", "2", "3", "4", "", ""}));
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("4"));

    grid.Click(1, 2);
    QCOMPARE(grid.EditorText(), QString("5"));
    grid.Press(Qt::Key_Escape);
    QCOMPARE(grid.Cell(1, 2), QString());
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("4"));
}

// Shift and the arrow keys select from the cell typed into; Ctrl+G fills away from it.
void TMainGridTest::gridFunctionFromKeyboardStartsWhereSelectionBegan() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 4, 2);
    grid.Enter(4, 1, "10");
    for (int left = 0; left < 3; ++left) {
        QTest::keyClick(&fixture.GridView(), Qt::Key_Left, Qt::ShiftModifier);
    }
    grid.RunFromKeyboard();

    QCOMPARE(grid.Preset->IncrementIn, TIncrementIn::Row);
    QCOMPARE(Line(grid, true, 4), (QStringList{"13", "12", "11", "10"}));
    QCOMPARE(fixture.Text("NbNodesLblx"), QString("4"));
    QCOMPARE(grid.CurrentCell(), QPoint(4, 1));
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

// After Apply the start cell alone is selected and edited: a number typed there that another cell
// holds is reported when the operator moves on, and never reaches the document.
void TMainGridTest::numberTypedAfterGridFunctionIsChecked() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 6, 1);
    grid.Enter(5, 1, "3");
    grid.Drag({1, 1}, {2, 1});
    QCOMPARE(Line(grid, true, 6), (QStringList{"1", "2", "", "", "3", ""}));
    QCOMPARE(fixture.GridView().selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(grid.EditorText(), QString("1"));
    grid.Type("3");
    fixture.Click("New3Btn");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Node < 3 > already defined !!!"});
    QVERIFY(fixture.Find("QuadripolePanel1")->isHidden());
    QCOMPARE(grid.Cell(1, 1), QString("4"));

    fixture.Click("New3Btn");
    QVERIFY(!fixture.Find("QuadripolePanel1")->isHidden());
    QCOMPARE(fixture.Document().NbNodes, 3);
    QCOMPARE(fixture.Document().Electrodes[4].X, 0.0F);
    QCOMPARE(fixture.Document().Electrodes[3].X, 4.0F);
}

// The cell clicked last takes the proposal 1 and is left by a drag: it is settled before the fill,
// which then stops at 1; no cell is reported later for a number it never held.
void TMainGridTest::cellLeftBeforeGridFunctionIsNoDuplicate() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 6, 1);
    grid.Click(3, 1);
    grid.Drag({1, 1}, {3, 1});
    grid.Click(5, 1);

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{Refused});
    QCOMPARE(Line(grid, true, 6), (QStringList{"", "", "1", "", "", ""}));
    QCOMPARE(fixture.Document().Electrodes[1].Number, 1);
    QCOMPARE(grid.EditorText(), QString("2"));
    fixture.Click("VerifGridBtn");
    QCOMPARE(TMessageBox::ShownTexts().size(), 1);
    QCOMPARE(fixture.Document().NbNodes, 2);
}

// A number in two cells that reaches the grid by any way is refused by the commit, which names
// both cells; nothing is committed.
void TMainGridTest::commitRefusesNumberInTwoCells() {
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, 4, 2, "2", "1");
    fixture.Grid().SetCell(2, 1, "6");
    fixture.Grid().SetCell(4, 2, "6");
    fixture.Click("VerifGridBtn");

    QCOMPARE(TMessageBox::ShownTexts(),
             QStringList{"Node < 6 > stands in two cells: X = 2.00, Y = 0.00 and X = 6.00, Y = 1.00"});
    QCOMPARE(fixture.Document().NbNodes, 0);
    QCOMPARE(fixture.Document().Electrodes[6].Number, 0);
}

// Random clicks, typed numbers (duplicates, numbers beyond 2000 and text among them), Enter, fills,
// deletes, moves and Refresh on a small grid. After every step the register matches the cells; a
// commit leaves no cell being edited and no number in two cells, and the document holds each
// number once, at its cell.
void TMainGridTest::randomEditingKeepsRegisterTrue() {
    constexpr int Cols = 4;
    constexpr int Rows = 3;
    constexpr int Steps = 160;
    TMainWindowFixture fixture;
    TGridOperator grid(fixture, Cols, Rows);
    std::mt19937 random(20261215);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto anyCell = [&pick] { return QPoint(pick(1, Cols), pick(1, Rows)); };
    const QStringList typed{"1", "2", "3", "4", "5", "6", "7", "8", "2001", "2050", "x"};
    for (int step = 0; step < Steps; ++step) {
        const qsizetype messagesBefore = TMessageBox::ShownTexts().size();
        const int action = pick(0, 9);
        QString done;
        if (action <= 2) {
            const QPoint cell = anyCell();
            grid.Click(cell.x(), cell.y());
            done = QString("click %1,%2").arg(cell.x()).arg(cell.y());
        } else if (action <= 4) {
            done = "type " + typed[pick(0, static_cast<int>(typed.size()) - 1)];
            grid.Type(done.mid(5));
        } else if (action == 5) {
            grid.Press(Qt::Key_Return);
            done = "enter";
        } else if (action == 6) {
            QPoint from = anyCell();
            QPoint to = anyCell();
            if (from == to) {
                to = QPoint(from.x() % Cols + 1, from.y());
            }
            const bool remove = pick(0, 3) == 0;
            const TGridFunctionAnswer answer{remove ? TGridFunction::Delete : TGridFunction::Increment,
                                             QString::number(pick(-1, 2)), pick(0, 5) != 0};
            grid.Drag(from, to, answer);
            done = QString("%1 %2,%3 to %4,%5 step %6%7")
                       .arg(remove ? "delete" : "fill")
                       .arg(from.x())
                       .arg(from.y())
                       .arg(to.x())
                       .arg(to.y())
                       .arg(answer.Step, answer.Apply ? "" : " cancelled");
        } else if (action == 7) {
            const bool rows = pick(0, 1) == 0;
            const int lines = rows ? Rows : Cols;
            const int from = pick(1, lines);
            const int to = from % lines + 1;
            grid.DragHeader(rows ? Qt::Vertical : Qt::Horizontal, from, to);
            done = QString("move %1 %2 to %3").arg(rows ? "row" : "column").arg(from).arg(to);
        } else {
            fixture.Click("VerifGridBtn");
            done = "refresh";
        }
        const QByteArray where = QString("step %1: %2").arg(step).arg(done).toUtf8();
        const int outside = CellsOutsideRegister(fixture);
        QVERIFY2(outside == 0 || outside == 1, where.constData());
        if (done == "refresh" && TMessageBox::ShownTexts().size() == messagesBefore) {
            QVERIFY2(outside == 0, where.constData());
            const std::map<int, int> counts = CellNumbers(fixture);
            QVERIFY2(fixture.Document().NbNodes == static_cast<int>(counts.size()), where.constData());
            for (int col = 1; col <= Cols; ++col) {
                for (int row = 1; row <= Rows; ++row) {
                    const int number = fixture.Grid().CellNumber(col, row);
                    if (counts.contains(number)) {
                        const TElectrode& electrode =
                            fixture.Document().Electrodes[static_cast<size_t>(number)];
                        QVERIFY2(electrode.X == static_cast<float>(col - 1), where.constData());
                        QVERIFY2(electrode.Y == static_cast<float>(row - 1), where.constData());
                    }
                }
            }
        }
    }
}

VARANEL_UI_TEST_MAIN(TMainGridTest)
#include "MainGridTest.moc"
