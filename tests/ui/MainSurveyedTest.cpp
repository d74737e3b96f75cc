#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "files/QuadripoleList.h"
#include "generate/Compute.h"
#include "optimise/Statistics.h"
#include "ui/Editsequence.h"
#include "ui/RemotePosition.h"
#include "ui/RollAlongControls.h"
#include "ui/SnapTolerance.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>
#include <set>
#include <tuple>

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

// Where the electrodes of the imported line stand: 12 electrodes 2.5 m apart at 30 degrees, a few
// millimetres to 2 cm off their nodes, over a slope; electrode 7 stands 0.5 m off the line.
TElectrode SurveyedElectrode(int32_t n) {
    const double along = 2.5 * (n - 1);
    const double across = n == 7 ? 0.5 : ((n * 37) % 9 - 4) * 0.005;
    const double bearing = 0.5236;
    return TElectrode{static_cast<float>(10.0 + along * std::cos(bearing) - across * std::sin(bearing)),
                      static_cast<float>(20.0 + along * std::sin(bearing) + across * std::cos(bearing)),
                      static_cast<float>(100.0 + 0.3 * n), n};
}

QString WritePositions(const QTemporaryDir& folder) {
    QByteArray table = "Point,East,North,Elevation\n";
    for (int32_t n = 1; n <= 12; ++n) {
        const TElectrode e = SurveyedElectrode(n);
        table += QByteArray::number(n) + ',' + QByteArray::number(e.X, 'f', 4) + ',' +
                 QByteArray::number(e.Y, 'f', 4) + ',' + QByteArray::number(e.Z, 'f', 4) + '\n';
    }
    return WriteFile(folder.filePath("gps.csv"), table);
}

// Imports the surveyed line with the snap tolerance typed into the import dialog; answers what the
// dialog showed at the default tolerance and at the one typed.
QStringList ImportLine(TMainWindowFixture& fixture, const QTemporaryDir& folder, double tolerance) {
    QStringList previews;
    WhenModal<TSnapToleranceFrm>([&previews, tolerance](TSnapToleranceFrm& dialog) {
        auto* box = dialog.findChild<QDoubleSpinBox*>("SnapToleranceEdn");
        previews << dialog.findChild<QLabel*>("FittedGridLbl")->text();
        box->setValue(tolerance);
        previews << dialog.findChild<QLabel*>("FittedGridLbl")->text();
        QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
    });
    TFileDialog::SetNextFileName(WritePositions(folder));
    Trigger(fixture, "Importelectrodes1");
    return previews;
}

// The imported line at the array panel, with the quadripole table given.
void ImportLineToArrays(TMainWindowFixture& fixture, const QTemporaryDir& folder,
                        const std::vector<TQuadripole>& quadripoles) {
    ImportLine(fixture, folder, 0.25);
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
    std::copy(quadripoles.begin(), quadripoles.end(), fixture.Document().Quadripoles.begin());
    fixture.Document().QuadCount = static_cast<int32_t>(quadripoles.size());
}

} // namespace

class TMainSurveyedTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TMessageBox::ResetRecord(); }
    void scatteredElectrodesGetAFittedGrid();
    void electrodesOffTheTypedGridAreReported();
    void importToleranceLeavesElectrodesOutAndSaysSo();
    void viewerShowsKOfTheSurveyedPositions();
    void resipyExportWritesProfileAndRemotePositions();
    void rollAlongWritesEachQuadripoleWithinOneCableOnce();
    void savedPositionsReopenToTheSameExports();
    void positionsOfAnotherSurveyAreRefused();
    void rollAlongSavesEveryRollOrNone();
    void rollAlongRefusesAGridOfSeveralRows();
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
    // Where the electrodes stand is kept beside the nominal nodes.
    const TSurveyViews views = fixture.Window().SurveyDocument->Views(false);
    QVERIFY(views.Surveyed());
    QCOMPARE(views.Standing().Electrodes[12].X, ScatteredLine()[11].X);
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

// The dialog shows what the tolerance typed leaves out; the report after the import names it.
void TMainSurveyedTest::importToleranceLeavesElectrodesOutAndSaysSo() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;

    const QStringList previews = ImportLine(fixture, folder, 0.15);

    QCOMPARE(previews.size(), 2);
    QVERIFY(previews[0].startsWith("A straight line of 12 nodes 2.500 m apart"));
    QVERIFY(previews[0].endsWith("; no electrode is left out."));
    QVERIFY(previews[1].endsWith("; 1 electrode is left out."));
    const QString report = TMessageBox::LastText();
    QVERIFY(report.startsWith("The grid was fitted to the electrode positions: a straight line of 12 nodes"));
    QVERIFY(report.contains("electrode 7 is 0.504 m from its node (7, 1), more than the 0.375 m allowed; "
                            "the arrays leave it out"));
    QCOMPARE(fixture.Document().NbNodes, 11);
    QCOMPARE(fixture.Document().Electrodes[7].Number, 0);
    QVERIFY(TMessageBox::LastDetail().contains("electrode 12 is 0.0"));
}

// The arrays run on the nominal nodes; the viewer's K is that of the positions surveyed.
void TMainSurveyedTest::viewerShowsKOfTheSurveyedPositions() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    ImportLineToArrays(fixture, folder, {{1, 4, 2, 3}});
    QCOMPARE(fixture.Document().Electrodes[4].X, 7.5F);
    auto surveyed = std::make_unique<TSequence>(fixture.Document());
    for (int32_t n = 1; n <= 4; ++n) {
        surveyed->Electrodes[static_cast<size_t>(n)] = SurveyedElectrode(n);
    }
    const double expected = GeometricFactor(*surveyed, 0);
    QVERIFY(std::abs(expected - GeometricFactor(fixture.Document(), 0)) > 0.01);

    QString shown;
    WhenModal<TEditSequenceFrm>([&shown](TEditSequenceFrm& viewer) {
        const QAbstractItemModel* table = viewer.findChild<QTableView*>("QuadripoleGd")->model();
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->headerData(column, Qt::Horizontal).toString() == "K factor") {
                shown = table->index(0, column).data().toString();
            }
        }
        viewer.reject();
    });
    fixture.Click("ViewBtn");

    QVERIFY(std::abs(shown.toDouble() - expected) < 1e-3 * std::abs(expected));
}

// The ResIPy CSV numbers the electrodes along the line; the positions beside it give the profile
// distance and the elevation, then the remote electrodes where the operator put them.
void TMainSurveyedTest::resipyExportWritesProfileAndRemotePositions() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    ImportLineToArrays(fixture, folder, {{1, 0, 2, 0}, {1, 4, 2, 3}});
    WhenModal<TRemotePositionFrm>([](TRemotePositionFrm& dialog) {
        dialog.findChild<QDoubleSpinBox*>("RemoteXEdn")->setValue(-200.0);
        QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
    });
    TFileDialog::SetNextFileName(folder.filePath("line.csv"));

    Trigger(fixture, "Resipycsv1");

    QCOMPARE(ReadFile(folder.filePath("line.csv")), "a,b,m,n\n1,13,2,14\n1,4,2,3\n");
    const QList<QByteArray> positions = ReadFile(folder.filePath("line-electrodes.csv")).split('\n');
    QCOMPARE(positions.size(), 16);
    const TElectrode first = SurveyedElectrode(1);
    const TElectrode second = SurveyedElectrode(2);
    const QList<QByteArray> secondFields = positions[2].split(',');
    QVERIFY(std::abs(secondFields[0].toDouble() - std::hypot(second.X - first.X, second.Y - first.Y)) < 1e-4);
    QVERIFY(std::abs(secondFields[2].toDouble() - second.Z) < 1e-4);
    QVERIFY(positions[13].startsWith("-200,"));
    QVERIFY(positions[14].startsWith("200,"));
}

// The CSV table of the survey at the array panel, with this quadripole table.
QByteArray ExportCsv(TMainWindowFixture& fixture, const QString& fileName) {
    TFileDialog::SetNextFileName(fileName);
    Trigger(fixture, "Csvtable1");
    return ReadFile(fileName);
}

// Opens the sequence file and goes to the array panel with the quadripole table given; answers what
// the status bar said after Open.
QString OpenToArrays(TMainWindowFixture& fixture, const QString& fileName,
                     const std::vector<TQuadripole>& quadripoles) {
    TFileDialog::SetNextFileName(fileName);
    Trigger(fixture, "Open1");
    const QString opened = fixture.Window().statusBar()->currentMessage();
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
    std::copy(quadripoles.begin(), quadripoles.end(), fixture.Document().Quadripoles.begin());
    fixture.Document().QuadCount = static_cast<int32_t>(quadripoles.size());
    return opened;
}

// Save as writes the surveyed positions beside the sequence file; Open reads them back and says so,
// and the survey exports as before.
void TMainSurveyedTest::savedPositionsReopenToTheSameExports() {
    const QTemporaryDir folder;
    const std::vector<TQuadripole> table{{1, 4, 2, 3}, {5, 8, 6, 7}, {1, 10, 4, 7}};
    TMainWindowFixture fixture;
    ImportLineToArrays(fixture, folder, table);
    const QByteArray before = ExportCsv(fixture, folder.filePath("before.csv"));
    QVERIFY(before.contains("distance_A"));
    TFileDialog::SetNextFileName(folder.filePath("line.txt"));
    AcceptSaveOptions();
    Trigger(fixture, "Saveas1");
    const QByteArray positions = ReadFile(folder.filePath("line-positions.csv"));
    QVERIFY2(positions.startsWith("# origin,0,0,0\nelectrode,E,N,H\n1,"), positions.constData());
    QCOMPARE(positions.count('\n'), 14);

    TMainWindowFixture reopened;
    const QString opened = OpenToArrays(reopened, folder.filePath("line.txt"), table);

    QCOMPARE(opened, "Opened line.txt: 12 electrodes, surveyed positions from line-positions.csv");
    QCOMPARE(ExportCsv(reopened, folder.filePath("after.csv")), before);
}

// Positions beside the file that name an electrode it does not have are refused with the reason; the
// file opens with its nominal nodes.
void TMainSurveyedTest::positionsOfAnotherSurveyAreRefused() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 6);
    TFileDialog::SetNextFileName(folder.filePath("line.txt"));
    AcceptSaveOptions();
    Trigger(fixture, "Saveas1");
    QVERIFY(!QFile::exists(folder.filePath("line-positions.csv")));
    WriteFile(folder.filePath("line-positions.csv"), "# origin,0,0,0\nelectrode,E,N,H\n1,0,0,0\n40,3,0,0\n");

    TMainWindowFixture reopened;
    TFileDialog::SetNextFileName(folder.filePath("line.txt"));
    Trigger(reopened, "Open1");

    QCOMPARE(TMessageBox::LastText(),
             "The surveyed positions in line-positions.csv are not used: it places "
             "electrode 40, which the sequence file does not have; the electrodes stand "
             "on their nominal nodes.");
    QVERIFY(!reopened.Window().SurveyDocument->Views(false).Surveyed());
    QCOMPARE(reopened.Document().NbNodes, 6);
}

// Each roll's file holds the cable's own numbers; put back on the line, the rolls hold every
// quadripole of the line that fits in one cable, once.
void TMainSurveyedTest::rollAlongWritesEachQuadripoleWithinOneCableOnce() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 20);
    QString summary;
    WhenModal<TRollAlongFrm>([&summary, &folder](TRollAlongFrm& dialog) {
        dialog.findChild<QSpinBox*>("CableEdn")->setValue(8);
        dialog.findChild<QSpinBox*>("RollEdn")->setValue(4);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ComputeRollsBtn"), Qt::LeftButton);
        TFileDialog::SetNextFileName(folder.filePath("line.txt"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("SaveRollsBtn"), Qt::LeftButton);
        summary = dialog.findChild<QPlainTextEdit*>("RollSummaryTxt")->toPlainText();
        dialog.reject();
    });

    fixture.Click("RollAlongBtn");

    QVERIFY(
        summary.startsWith("Roll-along: 4 rolls of 8 electrodes moved by 4\nRoll 1: electrodes 1 to 8, "));
    QVERIFY(summary.contains(", line-roll04.txt\n"));
    auto line = std::make_unique<TSequence>(fixture.Document());
    GenerateQuadripoles(*line, false);
    std::multiset<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected;
    for (int32_t k = 0; k < line->QuadCount; ++k) {
        const TQuadripole& q = line->Quadripoles[static_cast<size_t>(k)];
        const auto [low, high] = std::minmax({q.A, q.B, q.M, q.N});
        // The cables lie on electrodes 1 to 8, 5 to 12, 9 to 16 and 13 to 20: the last one that
        // starts at or before the lowest electrode must reach the highest.
        const int32_t cable = std::min((low - 1) / 4, 3);
        if (high <= 8 + 4 * cable) {
            expected.emplace(q.A, q.B, q.M, q.N);
        }
    }
    std::multiset<std::tuple<int32_t, int32_t, int32_t, int32_t>> measured;
    for (int32_t roll = 0; roll < 4; ++roll) {
        const TListRead read = ReadQuadripoleListFile(
            folder.filePath(QStringLiteral("line-roll0%1.txt").arg(roll + 1)).toStdString());
        QVERIFY(read.Problems.empty());
        for (const TQuadripole& q : read.List.Quadripoles) {
            const int32_t shift = 4 * roll;
            measured.emplace(q.A + shift, q.B + shift, q.M + shift, q.N + shift);
        }
    }
    QVERIFY(!expected.empty());
    QVERIFY(measured == expected);
}

// The rolls are saved as one set: a roll file that cannot be written leaves every roll file as it was;
// roll files of an earlier plan of more rolls are named in the summary and left alone.
void TMainSurveyedTest::rollAlongSavesEveryRollOrNone() {
    const QTemporaryDir folder;
    QStringList rolls;
    for (int roll = 1; roll <= 5; ++roll) {
        rolls << WriteFile(folder.filePath(QStringLiteral("line-roll0%1.txt").arg(roll)), "old");
    }
    QFile::setPermissions(rolls[2], QFileDevice::ReadOwner);
    TMainWindowFixture fixture;
    GoToArrays(fixture, 20);
    QString failed;
    QString saved;
    WhenModal<TRollAlongFrm>([&](TRollAlongFrm& dialog) {
        dialog.findChild<QSpinBox*>("CableEdn")->setValue(8);
        dialog.findChild<QSpinBox*>("RollEdn")->setValue(4);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ComputeRollsBtn"), Qt::LeftButton);
        TFileDialog::SetNextFileName(folder.filePath("line.txt"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("SaveRollsBtn"), Qt::LeftButton);
        failed = TMessageBox::LastText();
        for (const QString& roll : rolls) {
            QCOMPARE(ReadFile(roll), QByteArray("old"));
        }
        QFile::setPermissions(rolls[2], QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TFileDialog::SetNextFileName(folder.filePath("line.txt"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("SaveRollsBtn"), Qt::LeftButton);
        saved = dialog.findChild<QPlainTextEdit*>("RollSummaryTxt")->toPlainText();
        dialog.reject();
    });

    fixture.Click("RollAlongBtn");

    QVERIFY2(failed.contains("Cannot write") && failed.contains("line-roll03.txt"), qPrintable(failed));
    QVERIFY2(saved.contains(", line-roll04.txt\n") && saved.contains("left as they are: line-roll05.txt"),
             qPrintable(saved));
    QVERIFY(ReadFile(rolls[2]) != "old");
    QCOMPARE(ReadFile(rolls[4]), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

void TMainSurveyedTest::rollAlongRefusesAGridOfSeveralRows() {
    TMainWindowFixture fixture;
    std::vector<TElectrode> grid = ElectrodeLine(10);
    for (int32_t n = 11; n <= 20; ++n) {
        grid.push_back(TElectrode{static_cast<float>(n - 11), 1.0F, 0.0F, n});
    }
    fixture.PlaceElectrodes(grid);
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");

    fixture.Click("RollAlongBtn");

    QVERIFY2(TMessageBox::LastText().contains("this survey has 2 rows"), qPrintable(TMessageBox::LastText()));
}

VARANEL_UI_TEST_MAIN(TMainSurveyedTest)
#include "MainSurveyedTest.moc"
