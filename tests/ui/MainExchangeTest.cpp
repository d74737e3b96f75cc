// The File menu's imports and exports, with the file dialogs and message boxes answered through their
// seams and the statistics dialog through its controls.
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "ui/SnapTolerance.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// These tests put a small electrode grid in the window, run one import or export command, and
// compare the document or the exact bytes written with figures worked out by hand. Imports read
// lists written to a temporary folder, while exports start from a quadripole table placed straight
// into the document. The file name, the message answer and any dialog handler are set before the
// command, which runs to its end before the checks. Refusals are judged by the message text and by
// what stayed unchanged.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    return WriteFile(folder.filePath(name), bytes);
}

// Fills the table without computing a sequence. Only the first QuadCount entries count, so rows
// left over from a longer table need no clearing; the list has to fit in Quadripoles.
void SetTable(TSequence& sequence, const std::vector<TQuadripole>& quadripoles) {
    std::copy(quadripoles.begin(), quadripoles.end(), sequence.Quadripoles.begin());
    sequence.QuadCount = static_cast<int32_t>(quadripoles.size());
}

} // namespace

class TMainExchangeTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
    }
    void importSequenceShowsTheFiguresOfTheList();
    void importSequenceRefusesBeforeTheGridAndBadLists();
    void exportWritesTheChosenFormat();
    void exportRefusalIsShownBeforeTheDialog();
    void r3tExportWritesTheProtocolAndThePositionsBesideIt();
    void importElectrodesOffersAnOriginAndFitsTheGrid();
};

void TMainExchangeTest::importSequenceShowsTheFiguresOfTheList() {
    const QTemporaryDir folder;
    // This list uses semicolons, capital column names and CRLF, whereas the lists of the next test
    // use commas and plain line feeds: the import takes both.
    const QString list = WriteFile(folder, "list.csv", "A;B;M;N\r\n1;2;3;4\r\n1;2;4;5\r\n3;4;5;6\r\n");
    TMainWindowFixture fixture;
    GoToArrays(fixture, 8);
    TFileDialog::SetNextFileName(list);
    QStringList figures;
    WhenModal<TViewComputedFRm>([&figures](TViewComputedFRm& dialog) {
        for (const char* name : {"OriginalQuadMaxLblx", "OriginalInjectionLblx", "OptimizedStepCountLblx"}) {
            figures << Child<QLabel>(dialog, name)->text();
        }
        dialog.reject();
    });

    Trigger(fixture, "Importsequence1");

    // Three quadripoles use two injections, 1-2 for the first two rows and 3-4 for the last. With
    // several channels the first two are read in one step, so two steps remain.
    QCOMPARE(figures, (QStringList{"3", "2", "2"}));
    QCOMPARE(fixture.Document().QuadCount, 3);
    // Quadripoles counts from 0, unlike Electrodes, so index 2 is the last row of the list.
    QCOMPARE(fixture.Document().Quadripoles[2], (TQuadripole{3, 4, 5, 6}));
    QCOMPARE(TFileDialog::LastRequest().Caption, "Import sequence");
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

void TMainExchangeTest::importSequenceRefusesBeforeTheGridAndBadLists() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    // The window is still in its first step, where no grid exists to check the electrode numbers
    // against.
    Trigger(fixture, "Importsequence1");
    QCOMPARE(TMessageBox::LastText(),
             "Set up the electrode grid first: a sequence is imported at the array step.");

    GoToArrays(fixture, 8);
    TFileDialog::SetNextFileName(WriteFile(folder, "bad.csv", "a,b,m,n\n1,2,3,4\n1,2,3,49\n1,2,x,4\n"));
    Trigger(fixture, "Importsequence1");
    QCOMPARE(TMessageBox::LastText(), "The sequence cannot be imported:\nline 4: columns a, b, m and n hold "
                                      "electrode numbers (0 or more)");
    TFileDialog::SetNextFileName(WriteFile(folder, "unknown.csv", "a,b,m,n\n1,2,3,4\n1,2,3,49\n"));
    Trigger(fixture, "Importsequence1");
    QCOMPARE(TMessageBox::LastText(),
             "The sequence cannot be imported:\nline 3: electrode 49 is not defined");
    // The good first row of each list was not kept either: a refused list adds nothing.
    QCOMPARE(fixture.Document().QuadCount, 0);
}

void TMainExchangeTest::exportWritesTheChosenFormat() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 4);
    // 0 stands for a remote electrode, so the first quadripole is a pole-pole one; this format
    // writes the zeros as they are.
    SetTable(fixture.Document(), {{1, 0, 2, 0}, {1, 2, 3, 4}});
    const QString fileName = folder.filePath("survey.dat");
    TFileDialog::SetNextFileName(fileName);

    Trigger(fixture, "Pygimlidata1");

    QCOMPARE(ReadFile(fileName),
             "4\n# x y\n0\t0\n1\t0\n2\t0\n3\t0\n2\n# a b m n\n1\t0\t2\t0\n1\t2\t3\t4\n0\n");
    QCOMPARE(TFileDialog::LastRequest().Filter, "pyGIMLi unified data (*.dat *.ohm)");
    // An export also moves the folder in which the next file dialog starts.
    QCOMPARE(fixture.Window().LastDirectory, folder.path() + '/');
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

void TMainExchangeTest::exportRefusalIsShownBeforeTheDialog() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 4);
    SetTable(fixture.Document(), {{1, 0, 2, 0}});

    Trigger(fixture, "Resipyprotocol1");

    QCOMPARE(
        TMessageBox::LastText(),
        "The sequence cannot be exported: the r2 protocol has no remote electrode, and quadripole 1 "
        "uses one (a pole array); export a ResIPy sequence or an R3t protocol instead, which ask where the "
        "remote electrode stands.");
    // Still empty since init: the refusal comes before the user has to choose a file name.
    QCOMPARE(TFileDialog::LastRequest().Caption, QString());
}

// A line is one string of R3t; its electrodes are listed beside the protocol.
void TMainExchangeTest::r3tExportWritesTheProtocolAndThePositionsBesideIt() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 4);
    SetTable(fixture.Document(), {{1, 2, 3, 4}});
    TFileDialog::SetNextFileName(folder.filePath("survey.dat"));

    Trigger(fixture, "R3tprotocol1");

    // One quadripole, then its index followed by four pairs of string and electrode: 1 1, 1 2, 1 3
    // and 1 4.
    QCOMPARE(ReadFile(folder.filePath("survey.dat")), "1\n1\t1\t1\t1\t2\t1\t3\t1\t4\n");
    // The second file takes the protocol's base name with "-electrodes.csv" added. Only its header
    // and first electrode are compared.
    QVERIFY(ReadFile(folder.filePath("survey-electrodes.csv")).startsWith("x,y,z,line,number\n0,0,0,1,1\n"));
    QCOMPARE(TFileDialog::LastRequest().Filter, "R3t protocol (*.dat)");
    QVERIFY(TMessageBox::ShownTexts().isEmpty());

    // The protocol and its electrodes are one set: when the electrode file cannot be written, the
    // protocol keeps its old bytes.
    SetTable(fixture.Document(), {{1, 2, 3, 4}, {1, 3, 2, 4}});
    // A read-only electrode file makes the second half of the export fail while the protocol
    // itself could still be written.
    QVERIFY(QFile::setPermissions(folder.filePath("survey-electrodes.csv"), QFile::ReadOwner));
    TFileDialog::SetNextFileName(folder.filePath("survey.dat"));
    Trigger(fixture, "R3tprotocol1");
    QVERIFY(TMessageBox::LastText().contains("survey-electrodes.csv"));
    QCOMPARE(ReadFile(folder.filePath("survey.dat")), "1\n1\t1\t1\t1\t2\t1\t3\t1\t4\n");
}

void TMainExchangeTest::importElectrodesOffersAnOriginAndFitsTheGrid() {
    const QTemporaryDir folder;
    QByteArray table = "Point;East;North;Elevation\n";
    for (int k = 0; k < 5; ++k) {
        // The points stand 2 m apart except the fourth, at 500006.35 instead of 500006.10.
        const double east = 500000.10 + 2 * k + (k == 3 ? 0.25 : 0.0);
        table +=
            "P" + QByteArray::number(k + 1) + ';' + QByteArray::number(east, 'f', 2) + ";5123456.30;102.35\n";
    }
    TMainWindowFixture fixture;
    GoToArrays(fixture, 4);
    TFileDialog::SetNextFileName(WriteFile(folder, "gps.csv", table));
    // Yes accepts subtracting the origin.
    TMessageBox::SetNextAnswer(QMessageBox::Yes);
    // The snap tolerance is asked before the fit, the default kept.
    bool toleranceAsked = false;
    WhenModal<TSnapToleranceFrm>([&toleranceAsked](TSnapToleranceFrm& dialog) {
        toleranceAsked = true;
        dialog.accept();
    });

    Trigger(fixture, "Importelectrodes1");

    // The flag proves that the dialog was really shown; without it a fit made without asking would
    // pass unnoticed.
    QVERIFY(toleranceAsked);

    const QStringList shown = TMessageBox::ShownTexts();
    QCOMPARE(shown.size(), 2);
    // At a northing of 5123456.30 neighbouring float values lie 0.5 m apart, too coarse for these
    // positions.
    QVERIFY(shown[0].startsWith("The program holds coordinates in single precision"));
    // The origin is rounded, which leaves 0.10 m east and 56.30 m north; the heights near 102 m
    // keep an origin of 0.
    QVERIFY(shown[0].endsWith("Subtract the origin (500000.000, 5123400.000, 0.000) from every position?"));
    // Electrode 4 stands 0.25 m off: the grid is fitted, and the nodes go into the document.
    QCOMPARE(shown[1], "The grid was fitted to the electrode positions: a straight line of 5 nodes 2.025 m "
                       "apart, X at bearing 90.0 degrees.");
    QCOMPARE(fixture.Document().NbNodes, 5);
    QCOMPARE(fixture.Document().XGridSpacing, 2.025F);
    // The fifth electrode lies four spacings from the first, at 8.1 m and not at the 8 m measured:
    // the document holds the grid's nodes, not the surveyed points.
    QCOMPARE(fixture.Document().Electrodes[5].X, 4.0F * 2.025F);
    QCOMPARE(fixture.Document().Electrodes[5].Y, 0.0F);
    QCOMPARE(fixture.Text("NbNodesLblx"), "5");
    // The command was given at the array step; a new grid takes the window back to the first step.
    QVERIFY(fixture.Find("Next1Btn")->isEnabled());
}

VARANEL_UI_TEST_MAIN(TMainExchangeTest)
#include "MainExchangeTest.moc"
