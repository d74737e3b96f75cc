// The electrode grid's cells: headers, corner, numbers from the electrodes, edits and reading.
#include "UiTestMain.h"

#include "model/Tcable.h"
#include "ui/ElectrodeGridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A cable with a grid of 3 columns from X = 1 by 0.5 and 2 rows from 10 by 2, and electrodes 4
// and 9 at nodes (1, 0) and (2, 1).
std::unique_ptr<TCable> SmallCable() {
    auto cable = std::make_unique<TCable>();
    cable->XGridOffset = 1.0F;
    cable->XGridSpacing = 0.5F;
    cable->YZGridOffset = 10.0F;
    cable->YZGridSpacing = 2.0F;
    cable->XGridSize = 3;
    cable->YZGridSize = 2;
    // Column 1 is at X = 1.0, so X = 1.5 is column 2; Y = 10 is row 1. Electrode 4 thus shows in
    // cell (2, 1), and electrode 9 at (2.0, 12.0) in cell (3, 2).
    cable->Electrodes[4] = TElectrode{1.5F, 10.0F, 0.0F, 4};
    cable->Electrodes[9] = TElectrode{2.0F, 12.0F, 0.0F, 9};
    cable->NbNodes = 2;
    return cable;
}

} // namespace

class TElectrodeGridModelTest : public QObject {
    Q_OBJECT
  private slots:
    void buildLaysOutHeadersAndNumbers();
    void cellsKeepTheirBuildWhenElectrodesChange();
    void editedCellsOverrideTheBuild();
    void cellNumbers_data();
    void cellNumbers();
    void outsideTheGridIsEmpty();
    void movedLinesCarryTheirCellsAndHeaders();
    void movesOutsideTheDataLinesAreIgnored();
    void largestGridBuildsWithoutStoringCells();
    void passesItemModelChecks();
};

void TElectrodeGridModelTest::buildLaysOutHeadersAndNumbers() {
    TElectrodeGridModel model;
    // The cable is a temporary that is gone after this statement, so the model must have taken
    // what it needs by the time Build returns.
    model.Build(*SmallCable(), false);

    // ColCount and RowCount include the header line, columnCount and rowCount do not.
    QCOMPARE(model.ColCount(), 4);
    QCOMPARE(model.RowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.rowCount(), 2);
    const QStringList row0{model.Cell(0, 0), model.Cell(1, 0), model.Cell(2, 0), model.Cell(3, 0)};
    QCOMPARE(row0, (QStringList{"  Y   |   X  >>", "1.00", "1.50", "2.00"}));
    QCOMPARE(model.Cell(0, 2), QString("12.00"));
    QCOMPARE(model.Cell(2, 1), QString("4"));
    QCOMPARE(model.Cell(3, 2), QString("9"));
    QCOMPARE(model.Cell(1, 1), QString());
    QCOMPARE(model.data(model.index(1, 2)).toString(), QString("9"));
    QCOMPARE(model.headerData(1, Qt::Vertical).toString(), QString("12.00"));

    QVERIFY(!model.Borehole());

    model.Build(*SmallCable(), true);
    QVERIFY(model.Borehole());
    QCOMPARE(model.Cell(0, 0), QString("  Z   |   X  >>"));
    // The rows now stand for Z. Electrode 4 has Z = 0, which is neither 10 nor 12, so its cell is
    // empty.
    QCOMPARE(model.Cell(2, 1), QString());
}

void TElectrodeGridModelTest::cellsKeepTheirBuildWhenElectrodesChange() {
    TElectrodeGridModel model;
    const std::unique_ptr<TCable> cable = SmallCable();
    model.Build(*cable, false);
    // The slot is cleared after the build, and the cell must go on showing 4 until the next Build.
    cable->Electrodes[4] = TElectrode{};
    cable->NbNodes = 0;
    QCOMPARE(model.Cell(2, 1), QString("4"));
    QCOMPARE(model.CellNumber(2, 1), 4);
}

void TElectrodeGridModelTest::editedCellsOverrideTheBuild() {
    TElectrodeGridModel model;
    model.Build(*SmallCable(), false);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headerChanges(&model, &QAbstractItemModel::headerDataChanged);

    QVERIFY(model.setData(model.index(0, 0), "17"));
    // An empty text is an edit like any other: it hides the built 4 and does not bring it back.
    model.SetCell(2, 1, QString());
    // Row 0 holds the column headers, so this write is announced as a header change. That leaves
    // two data changes and one header change for the three edits.
    model.SetCell(2, 0, "moved");
    QCOMPARE(model.Cell(1, 1), QString("17"));
    QCOMPARE(model.Cell(2, 1), QString());
    QCOMPARE(model.CellNumber(2, 1), 0);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("moved"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(headerChanges.count(), 1);

    // Building again drops the edits and shows the numbers of the electrodes.
    model.Build(*SmallCable(), false);
    QCOMPARE(model.Cell(1, 1), QString());
    QCOMPARE(model.Cell(2, 1), QString("4"));
}

void TElectrodeGridModelTest::cellNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("sign") << "+3" << 3;
    QTest::newRow("negative") << "-3" << 0;
    // 2000 is the last number a cell can stand for; from 2001 on the cell counts as 0, the answer
    // for no number.
    QTest::newRow("last electrode") << "2000" << 2000;
    QTest::newRow("beyond the table") << "2001" << 0;
    QTest::newRow("text") << "abc" << 0;
    QTest::newRow("real") << "1.5" << 0;
    QTest::newRow("empty") << "" << 0;
    // The value does not fit an int and must give 0, not some number left over from cutting it
    // down.
    QTest::newRow("beyond 32 bits") << "99999999999" << 0;
}

void TElectrodeGridModelTest::cellNumbers() {
    QFETCH(QString, text);
    QFETCH(int, number);
    TElectrodeGridModel model;
    model.Build(*SmallCable(), false);
    // No electrode stands at this cell, so the number can come from the typed text alone.
    model.SetCell(1, 2, text);
    QCOMPARE(model.CellNumber(1, 2), number);
}

void TElectrodeGridModelTest::outsideTheGridIsEmpty() {
    TElectrodeGridModel model;
    model.Build(*SmallCable(), false);
    // Column 4 is one past the last, as the grid has columns 0 to 3 with its header; the write is
    // dropped and the cell reads empty.
    model.SetCell(4, 1, "5");
    model.SetCell(-1, 0, "5");
    QCOMPARE(model.Cell(4, 1), QString());
    QCOMPARE(model.Cell(1, 3), QString());
    QCOMPARE(model.Cell(-1, 0), QString());
    QCOMPARE(model.CellNumber(4, 1), 0);
}

// Columns 1 to 3 hold (4 at row 1), (17 typed at row 1) and (9 at row 2) once column 1 moved to 3
// and row 2 to 1.
void TElectrodeGridModelTest::movedLinesCarryTheirCellsAndHeaders() {
    TElectrodeGridModel model;
    model.Build(*SmallCable(), false);
    model.SetCell(1, 1, "17");
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headerChanges(&model, &QAbstractItemModel::headerDataChanged);

    // Row 1 holds 17, 4 and blank, row 2 blank, blank and 9. Moving column 1 to 3 gives 4, blank,
    // 17 over blank, 9, blank; moving row 2 to 1 then swaps the two rows.
    model.MoveColumn(1, 3);
    model.MoveRow(2, 1);
    const QStringList row1{model.Cell(0, 1), model.Cell(1, 1), model.Cell(2, 1), model.Cell(3, 1)};
    const QStringList row2{model.Cell(0, 2), model.Cell(1, 2), model.Cell(2, 2), model.Cell(3, 2)};
    QCOMPARE(row1, (QStringList{"12.00", "", "9", ""}));
    QCOMPARE(row2, (QStringList{"10.00", "4", "", "17"}));
    QCOMPARE(model.Cell(3, 0), QString("1.00"));
    QCOMPARE(model.Cell(0, 0), QString("  Y   |   X  >>"));
    QCOMPARE(model.CellNumber(3, 2), 17);
    QCOMPARE(model.CellNumber(2, 1), 9);
    // Each move sends one data change and one header change. The first spans the whole grid, since
    // moving column 1 to 3 shifts all three columns.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(changes.at(0).at(1).value<QModelIndex>(), model.index(1, 2));
    QCOMPARE(headerChanges.count(), 2);

    // A moved cell is written where it stands now, and a header written back to the build's text.
    model.SetCell(1, 2, "5");
    model.SetCell(0, 1, "10.00");
    QCOMPARE(model.Cell(1, 2), QString("5"));
    QCOMPARE(model.Cell(2, 2), QString());
    QCOMPARE(model.Cell(0, 1), QString("10.00"));

    // A new build also puts moved lines back in their own order.
    model.Build(*SmallCable(), false);
    QCOMPARE(model.Cell(2, 1), QString("4"));
    QCOMPARE(model.Cell(0, 1), QString("10.00"));
}

void TElectrodeGridModelTest::movesOutsideTheDataLinesAreIgnored() {
    TElectrodeGridModel model;
    model.Build(*SmallCable(), false);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Row 0 is the header line and may not be moved. The calls below aim past the last row, at the
    // column's own place and from a negative column.
    model.MoveRow(0, 1);
    model.MoveRow(1, 3);
    model.MoveColumn(2, 2);
    model.MoveColumn(-1, 2);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(model.Cell(2, 1), QString("4"));
    QCOMPARE(model.Cell(0, 1), QString("10.00"));

    TElectrodeGridModel unbuilt;
    // A model that was never built already answers for its corner cell.
    QCOMPARE(unbuilt.Cell(0, 0), QString("  Y   |   X  >>"));
}

void TElectrodeGridModelTest::largestGridBuildsWithoutStoringCells() {
    const std::unique_ptr<TCable> cable = SmallCable();
    cable->XGridSize = 9999;
    cable->YZGridSize = 9999;
    // With no spacing, all columns lie at X = 1.5 and all rows at 10, which is where electrode 4
    // stands. Each of the nearly 100 million cells therefore has a known number, and the far
    // corner can be checked without filling the grid.
    cable->XGridSpacing = 0.0F;
    cable->YZGridSpacing = 0.0F;
    cable->XGridOffset = 1.5F;
    TElectrodeGridModel model;
    model.Build(*cable, false);

    QCOMPARE(model.columnCount(), 9999);
    QCOMPARE(model.rowCount(), 9999);
    QCOMPARE(model.Cell(9999, 9999), QString("4"));
    QCOMPARE(model.Cell(9999, 0), QString("1.50"));
}

void TElectrodeGridModelTest::passesItemModelChecks() {
    TElectrodeGridModel model;
    // The tester is attached before the first build, so it follows the signals of the builds, the
    // edit and both moves.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.Build(*SmallCable(), false);
    model.SetCell(1, 1, "3");
    model.MoveRow(1, 2);
    model.MoveColumn(3, 1);
    const std::unique_ptr<TCable> empty = std::make_unique<TCable>();
    // A grid without columns must keep the model's rules too, when it replaces one that had cells.
    empty->XGridSize = 0;
    model.Build(*empty, true);
}

VARANEL_UI_TEST_MAIN(TElectrodeGridModelTest)
#include "ElectrodeGridModelTest.moc"
