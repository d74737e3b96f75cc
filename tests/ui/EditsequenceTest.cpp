/*
 * Shows a small sequence in the viewer and reads its quadripole and electrode tables back as text,
 * mostly through the models behind the views. One document with known positions feeds nearly all
 * tests, so the K factors can be worked out by hand. The default locale is set to German once,
 * before the first test, and the expected numbers depend on it. Tests that measure widths or
 * scroll show the window first, the others need no window on screen.
 */
#include "ui/Editsequence.h"
#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "model/Sequence.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {
// Electrodes 1 to 4 at X = 0, 1, 2, 3 m on one line, then 2000 and 2047 off the line.
std::unique_ptr<TSequence> LineDocument() {
    auto sequence = std::make_unique<TSequence>();
    for (int32_t n = 1; n <= 4; ++n) {
        // An electrode is stored at the index equal to its number, so slot 0 stays free and
        // electrode n stands at X = n - 1.
        sequence->Electrodes[static_cast<size_t>(n)] = TElectrode{static_cast<float>(n - 1), 0.0F, 0.0F, n};
    }
    sequence->Electrodes[2000] = TElectrode{1.5F, -2.0F, 12.3F, 2000};
    // This one is defined like the others but lies above 2000, so the electrode page must leave it
    // out.
    sequence->Electrodes[2047] = TElectrode{9.0F, 9.0F, 9.0F, 2047};
    sequence->Quadripoles[0] = TQuadripole{1, 2, 3, 4};
    sequence->Quadripoles[1] = TQuadripole{1, 4, 2, 3};
    // The same four electrodes as in the first quadripole with M and N exchanged, which turns the
    // sign of K.
    sequence->Quadripoles[2] = TQuadripole{1, 2, 4, 3};
    sequence->QuadCount = 3;
    return sequence;
}

// Rows and columns count from 0 here, and the text is the one the model gives for display.
QString Cell(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

QString RowHeader(const QTableView* grid, int row) {
    return grid->model()->headerData(row, Qt::Vertical).toString();
}

QStringList ColumnHeaders(const QTableView* grid) {
    QStringList headers;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        headers << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    return headers;
}
} // namespace

class TEditsequenceTest : public QObject {
    Q_OBJECT

  private slots:
    // Real numbers must come out with the decimal comma of a German locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void QuadripolePageListsTheSequenceWithK() {
        // The sequence is declared before the viewer in these tests, so it is destroyed after it.
        const auto sequence = LineDocument();
        TEditSequenceFrm viewer(*sequence);
        const auto* grid = Child<QTableView>(viewer, "QuadripoleGd");
        QCOMPARE(ColumnHeaders(grid), (QStringList{"# Ca", "# Cb", "# Pm", "# Pn", "K factor"}));
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(RowHeader(grid, 0), QStringLiteral("1"));
        QCOMPARE(RowHeader(grid, 2), QStringLiteral("3"));
        QCOMPARE((QStringList{Cell(grid, 1, 0), Cell(grid, 1, 1), Cell(grid, 1, 2), Cell(grid, 1, 3)}),
                 (QStringList{"1", "4", "2", "3"}));
        // K is 2 pi / (1/AM - 1/BM - 1/AN + 1/BN). For 1, 2, 3, 4 the distances are 2, 1, 3 and 2
        // m, the sum is 1/2 - 1 - 1/3 + 1/2 = -1/3, and K is -6 pi.
        QCOMPARE(Cell(grid, 0, 4), QStringLiteral("-18,8495553597782"));
        // For 1, 4, 2, 3 the sum is 1 - 1/2 - 1/2 + 1 = 1, so K is 2 pi.
        QCOMPARE(Cell(grid, 1, 4), QStringLiteral("6,28318530717959"));
        QCOMPARE(Cell(grid, 2, 4), QStringLiteral("18,8495553597782"));
    }

    void ElectrodePageListsDefinedElectrodesUpTo2000() {
        const auto sequence = LineDocument();
        TEditSequenceFrm viewer(*sequence);
        const auto* grid = Child<QTableView>(viewer, "ElectrodeGd");
        QCOMPARE(ColumnHeaders(grid), (QStringList{"X (m)", "Y (m)", "Z (m)"}));
        // Six electrodes are defined, and 2047 gets no row.
        QCOMPARE(grid->model()->rowCount(), 5);
        QStringList numbers;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            numbers << RowHeader(grid, row);
        }
        // The row header carries the electrode's number and not its place in the table: the fifth
        // row is headed 2000.
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "2000"}));
        // Coordinates have two decimals, filled up with zeros, where K is shown to 15 significant
        // digits.
        QCOMPARE((QStringList{Cell(grid, 4, 0), Cell(grid, 4, 1), Cell(grid, 4, 2)}),
                 (QStringList{"1,50", "-2,00", "12,30"}));
        QCOMPARE(Cell(grid, 3, 0), QStringLiteral("3,00"));
    }

    void EmptyDocumentLeavesOnlyTheHeaders() {
        const auto sequence = std::make_unique<TSequence>();
        TEditSequenceFrm viewer(*sequence);
        QCOMPARE(Child<QTableView>(viewer, "QuadripoleGd")->model()->rowCount(), 0);
        QCOMPARE(Child<QTableView>(viewer, "ElectrodeGd")->model()->rowCount(), 0);
    }

    void PagesAndLayout() {
        const auto sequence = LineDocument();
        TEditSequenceFrm viewer(*sequence);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const auto* pages = Child<QTabWidget>(viewer, "PageControl1");
        QCOMPARE(pages->tabText(0), QStringLiteral("Quadripole"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Electrode"));
        QCOMPARE(pages->currentIndex(), 0);

        const auto* quadripoles = Child<QTableView>(viewer, "QuadripoleGd");
        const int width = quadripoles->width();
        // The four number columns take one sixth of the remaining width each and K takes two
        // sixths, every share rounded down by itself. At a width of 502 that is 429/6 = 71 and
        // 858/6 = 143, so K is not always exactly twice a number column.
        QCOMPARE(quadripoles->columnWidth(0), (width - 73) / 6);
        QCOMPARE(quadripoles->columnWidth(3), (width - 73) / 6);
        QCOMPARE(quadripoles->columnWidth(4), (2 * width - 146) / 6);
        QCOMPARE(quadripoles->verticalHeader()->width(), 48);
        QCOMPARE(quadripoles->verticalHeader()->sectionSize(0), 21);

        // A tab widget shows one page at a time, so the electrode page is brought to the front
        // before its columns are measured.
        Child<QTabWidget>(viewer, "PageControl1")->setCurrentIndex(1);
        const auto* electrodes = Child<QTableView>(viewer, "ElectrodeGd");
        QCOMPARE(electrodes->columnWidth(2), (electrodes->width() - 71) / 3);
    }

    void SixteenThousandQuadripolesOpenAtOnce() {
        auto sequence = LineDocument();
        // The loop overwrites the three quadripoles of the line but keeps its electrodes, so K can
        // still be computed for all rows.
        for (int i = 0; i < MaxQuadripoles; ++i) {
            sequence->Quadripoles[static_cast<size_t>(i)] = TQuadripole{1, 2, 3, 4};
        }
        sequence->QuadCount = MaxQuadripoles;
        TEditSequenceFrm viewer(*sequence);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto* grid = Child<QTableView>(viewer, "QuadripoleGd");
        QCOMPARE(grid->verticalHeader()->count(), MaxQuadripoles);
        // The last row is looked at after scrolling there, so a table that fills its rows in steps
        // would have to have reached the end.
        grid->scrollToBottom();
        QCOMPARE(RowHeader(grid, MaxQuadripoles - 1), QStringLiteral("16000"));
        QCOMPARE(Cell(grid, MaxQuadripoles - 1, 4), QStringLiteral("-18,8495553597782"));
    }

    void ModelsKeepTheItemModelRules() {
        const auto sequence = LineDocument();
        TEditSequenceFrm viewer(*sequence);
        for (const char* name : {"QuadripoleGd", "ElectrodeGd"}) {
            // The tester runs its checks on the model as it is constructed, and in this mode a
            // broken rule counts as a failure of the running test.
            QAbstractItemModelTester tester(Child<QTableView>(viewer, name)->model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
    }
};

VARANEL_UI_TEST_MAIN(TEditsequenceTest)
#include "EditsequenceTest.moc"
