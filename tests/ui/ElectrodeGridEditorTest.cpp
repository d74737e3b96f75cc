// The grid editor's checks and range functions on their own, with a grid that only records what
// the editor asks of it.
#include "UiTestMain.h"

#include "model/Tcable.h"
#include "ui/ElectrodeGridEditor.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/GridEditorSite.h"
#include "ui/Incgrid.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// Stands for the grid the editor talks to. It keeps what the editor asks for, and a test sets
// Single to choose the selection the editor sees. OnMakeCurrent may call back into the editor, as
// a real grid does when its current cell changes.
class TRecordingSite : public TGridEditorSite {
  public:
    bool SingleCellSelected() const override { return Single; }
    void MakeCurrent(int32_t col, int32_t row) override {
        // The cell is kept as a point with the column as x and the row as y, and it is stored
        // before the callback runs.
        Current = {col, row};
        if (OnMakeCurrent) {
            OnMakeCurrent(col, row);
        }
    }
    void ShowMessage(const QString& text) override { Messages << text; }
    void CorrectionFollows() override { ++Corrections; }

    bool Single = true;
    QPoint Current;
    QStringList Messages;
    int Corrections = 0;
    std::function<void(int32_t, int32_t)> OnMakeCurrent;
};

// An empty grid of 4 columns and 2 rows over a cable, with its editor.
struct TEditedGrid {
    // The grid sizes must be set before Build, which lays the model out from them.
    TEditedGrid() : Cable(std::make_unique<TCable>()) {
        Cable->XGridSize = 4;
        Cable->YZGridSize = 2;
        Model.Build(*Cable, false);
    }
    // Puts the numbers into row 1 from column 1 on and registers them.
    void Row1(const QStringList& cells) {
        for (int col = 1; col <= cells.size(); ++col) {
            Model.SetCell(col, 1, cells[col - 1]);
            // Text that is no number gives 0 and is not registered. Numbers outside 1 to 2000
            // reach the cell but not the electrode table, so a test can set up cells the table
            // knows nothing about.
            const int32_t number = cells[col - 1].toInt();
            if (number >= 1 && number <= 2000) {
                Cable->Electrodes[static_cast<size_t>(number)].Number = number;
            }
        }
    }
    QStringList Row1() const {
        return {Model.Cell(1, 1), Model.Cell(2, 1), Model.Cell(3, 1), Model.Cell(4, 1)};
    }
    bool InUse(int32_t number) const {
        // A number is in use when the slot at that index holds the number itself.
        return Cable->Electrodes[static_cast<size_t>(number)].Number == number;
    }
    int32_t NumbersInUse() const {
        int32_t count = 0;
        // Counts slots of the table and not cells, so a number standing in two cells counts once.
        for (int32_t number = 1; number <= 2000; ++number) {
            count += InUse(number) ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<TCable> Cable;
    TElectrodeGridModel Model;
    TRecordingSite Site;
    // The editor is built from the three members above it, so it must stay declared after them.
    TElectrodeGridEditor Editor{Model, *Cable, Site};
};

} // namespace

class TElectrodeGridEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void requestDuringDuplicateReportReturnsAtOnce();
    void rangeSelectionLeavesEditorAsItIs();
    void numbersOutsideRegisterAreNeverLookedUp();
    void fillOverNumberedCellsReleasesWhatItOverwrites();
};

// The grid asks for the editor text again when the checked cell becomes current.
void TElectrodeGridEditorTest::requestDuringDuplicateReportReturnsAtOnce() {
    TEditedGrid grid;
    grid.Row1({"7", "7"});
    // Marks the second 7 as the cell edited last, so asking for column 3 makes the editor check
    // column 2 first.
    grid.Editor.LastEditCol = 2;
    grid.Editor.LastEditRow = 1;
    QString innerText = "7";
    // The editor comes back in here in the middle of its check. A failing QCOMPARE leaves just
    // this function, and the test goes on after it.
    grid.Site.OnMakeCurrent = [&grid, &innerText](int32_t col, int32_t row) {
        QCOMPARE(grid.Editor.EditCheckBusy, 1);
        grid.Editor.GetEditText(col, row, innerText);
    };
    QString text;
    grid.Editor.GetEditText(3, 1, text);

    // The inner request changed nothing and reported nothing: its text is as before, and there is
    // one message, not two.
    QCOMPARE(innerText, QString("7"));
    QCOMPARE(grid.Site.Current, QPoint(2, 1));
    QCOMPARE(grid.Site.Messages, QStringList{"Node < 7 > already defined !!!"});
    // The duplicate becomes 8, and the outer call answers with this corrected cell instead of the
    // empty one it was asked for.
    QCOMPARE(text, QString("8"));
    QCOMPARE(grid.Row1(), (QStringList{"7", "8", "", ""}));
    QCOMPARE(grid.Site.Corrections, 1);
    QCOMPARE(grid.Editor.EditCheckBusy, 0);
    QCOMPARE(QPoint(grid.Editor.LastEditCol, grid.Editor.LastEditRow), QPoint(2, 1));
}

void TElectrodeGridEditorTest::rangeSelectionLeavesEditorAsItIs() {
    TEditedGrid grid;
    grid.Row1({"abc", "5"});
    grid.Editor.LastEditCol = 1;
    grid.Editor.LastEditRow = 1;
    grid.Site.Single = false;
    QString text;
    grid.Editor.GetEditText(2, 1, text);

    // With a range selected the editor neither answers the 5 nor checks the cell left behind, so
    // "abc" stays.
    QCOMPARE(text, QString());
    QCOMPARE(grid.Row1(), (QStringList{"abc", "5", "", ""}));
    QVERIFY(grid.InUse(5));
    QCOMPARE(QPoint(grid.Editor.LastEditCol, grid.Editor.LastEditRow), QPoint(1, 1));
}

// Slots 2001 to 2047 stand for no number; the cells are left (emptied) or edited (kept) without
// their numbers touching the electrode table.
void TElectrodeGridEditorTest::numbersOutsideRegisterAreNeverLookedUp() {
    TEditedGrid grid;
    // This slot looks as if it were in use, so a lookup or release of 2040 would show.
    grid.Cable->Electrodes[2040].Number = 2040;
    grid.Row1({"2040", "-2", "99999", "2001"});
    // Each request leaves the cell of the one before. The first three are therefore checked and
    // emptied, while 2001 is still being edited at the end and stays.
    for (int32_t col = 1; col <= 4; ++col) {
        QString text = grid.Model.Cell(col, 1);
        grid.Editor.GetEditText(col, 1, text);
    }

    QCOMPARE(grid.Row1(), (QStringList{"", "", "", "2001"}));
    QCOMPARE(grid.Cable->Electrodes[2040].Number, 2040);
    QVERIFY(grid.Site.Messages.isEmpty());
    QCOMPARE(grid.NumbersInUse(), 0);
}

void TElectrodeGridEditorTest::fillOverNumberedCellsReleasesWhatItOverwrites() {
    TEditedGrid grid;
    grid.Row1({"10", "3", "", "5"});
    // A QRect takes left, top, width and height: columns 1 to 4 of row 1.
    const QRect row1(1, 1, 4, 1);
    // The fill starts from the 10 in column 1 and adds 1 per column.
    grid.Editor.FillRange(row1, {1, 1}, TIncrementIn::Row, 1);

    QCOMPARE(grid.Row1(), (QStringList{"10", "11", "12", "13"}));
    QVERIFY(!grid.InUse(3));
    QVERIFY(!grid.InUse(5));
    QVERIFY(grid.InUse(12));
    // Four numbers remain, 10 to 13. Had 3 and 5 not been released, there would be six.
    QCOMPARE(grid.NumbersInUse(), 4);

    // Numbering the same cells again meets their own numbers, which are no duplicates.
    grid.Editor.FillRange(row1, {1, 1}, TIncrementIn::Row, 1);
    QVERIFY(grid.Site.Messages.isEmpty());
    QCOMPARE(grid.Row1(), (QStringList{"10", "11", "12", "13"}));
    QCOMPARE(grid.NumbersInUse(), 4);
}

VARANEL_UI_TEST_MAIN(TElectrodeGridEditorTest)
#include "ElectrodeGridEditorTest.moc"
