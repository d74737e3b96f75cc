// Files read into the main window: position tables numbered by their point names, whatever survey
// type is selected; a file named that does not exist; and step 1 after File > New survey.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "ui/SnapTolerance.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

// A GPS table of a 48-electrode line 2.5 m apart at a 30 degree bearing in UTM, with surveying
// headers and point names; point 18 is missing and the rows stand in a scrambled order.
QByteArray GpsTableWithGap() {
    std::vector<QByteArray> rows;
    for (int k = 1; k <= 48; ++k) {
        if (k != 18) {
            const double along = 2.5 * (k - 1);
            rows.push_back("E" + QByteArray::number(k) + ',' +
                           QByteArray::number(512200.0 + along * 0.5, 'f', 3) + ',' +
                           QByteArray::number(5412200.0 + along * std::sqrt(0.75), 'f', 3) + ',' +
                           QByteArray::number(100.0 + 0.1 * k, 'f', 3) + '\n');
        }
    }
    QByteArray table = "Point ID,Easting,Northing,Ortho. Height\n";
    for (size_t k = 0; k < rows.size(); ++k) {
        table += rows[(k * 17) % rows.size()];
    }
    return table;
}

// Imports the table, taking the origin offered and the default snap tolerance.
void ImportGpsTable(TMainWindowFixture& fixture, const QTemporaryDir& folder) {
    TFileDialog::SetNextFileName(WriteFile(folder.filePath("gps.csv"), GpsTableWithGap()));
    TMessageBox::SetNextAnswer(QMessageBox::Yes);
    WhenModal<TSnapToleranceFrm>([](TSnapToleranceFrm& dialog) { dialog.accept(); });
    Trigger(fixture, "Importelectrodes1");
}

// The grid fields and the origin of step 1.
QStringList Step1Fields(TMainWindowFixture& fixture) {
    QStringList texts;
    for (const char* edit : {"XGridSpacingLblx", "YZGridSpacingLblx", "LineGridXTxt", "LineGridYZTxt",
                             "XGridOffsetLblx", "YZGridOffsetLblx"}) {
        texts << fixture.Text(edit);
    }
    texts << (fixture.Find("OriginLbl")->isVisible() ? fixture.Text("OriginLbl") : QString());
    return texts;
}

} // namespace

class TMainReadersTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
        TUserSettings::SetRecentFiles({});
    }
    void positionTableIsNumberedByPointNames_data();
    void positionTableIsNumberedByPointNames();
    void fileThatDoesNotExistIsNamed();
    void newSurveyShowsAFreshStep1();
};

void TMainReadersTest::positionTableIsNumberedByPointNames_data() {
    QTest::addColumn<bool>("borehole");
    QTest::newRow("surface selected") << false;
    QTest::newRow("borehole selected") << true;
}

// Each electrode stands on the node of its number; the node of the missing point is empty and named.
// A borehole survey selected gives way to a surface survey, and the operator is told.
void TMainReadersTest::positionTableIsNumberedByPointNames() {
    QFETCH(bool, borehole);
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    if (borehole) {
        fixture.Click("BoreholeRb");
    }

    ImportGpsTable(fixture, folder);

    const QStringList shown = TMessageBox::ShownTexts();
    QCOMPARE(shown.size(), borehole ? 3 : 2);
    if (borehole) {
        QCOMPARE(shown[1], "A position table holds a surface survey: the survey type is now Surface.");
    }
    QVERIFY2(shown.back().startsWith("The grid was fitted to the electrode positions: a straight line of 48 "
                                     "nodes 2.500 m apart"),
             qPrintable(shown.back()));
    QVERIFY2(shown.back().endsWith("\nnode 18 has no electrode"), qPrintable(shown.back()));
    QVERIFY(fixture.Find<QRadioButton>("SurfaceRb")->isChecked());
    const TSequence& document = fixture.Document();
    QCOMPARE(document.NbNodes, 47);
    QCOMPARE(document.XGridSize, 48);
    QCOMPARE(document.Electrodes[18].Number, 0);
    for (const int number : {1, 17, 19, 48}) {
        QCOMPARE(document.Electrodes[static_cast<size_t>(number)].X, 2.5F * static_cast<float>(number - 1));
    }
    fixture.Click("Next1Btn");
    QCOMPARE(fixture.Text("LineGridXTxt"), "48");
}

// The window says so, and neither the document nor the recent files change.
void TMainReadersTest::fileThatDoesNotExistIsNamed() {
    const QTemporaryDir folder;
    const QString kept = WriteFile(folder.filePath("kept.txt"), "#\tX\tY\tZ\r\n1\t0\t0\t0\r\n2\t1\t0\t0\r\n");
    TUserSettings::SetRecentFiles({kept});
    TMainWindowFixture fixture;
    const QString missing = folder.filePath("nosuch.txt");

    fixture.Window().OpenDocumentFile(missing);

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{missing + " cannot be opened: the file does not exist."});
    QCOMPARE(TUserSettings::RecentFiles(), QStringList{kept});
    QCOMPARE(fixture.Window().windowTitle(), "Varanel");
    QCOMPARE(fixture.Document().NbNodes, 0);
}

// The grid and origin of an imported survey do not outlive it: step 1 shows the empty document's.
void TMainReadersTest::newSurveyShowsAFreshStep1() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    const QStringList fresh{"1.00", "1.00", "1", "1", "0.00", "0.00", ""};
    ImportGpsTable(fixture, folder);
    fixture.Click("Next1Btn");
    fixture.Click("Previous2Btn");
    QVERIFY(Step1Fields(fixture) != fresh);
    TMessageBox::SetNextAnswer(QMessageBox::Discard);

    Trigger(fixture, "Newsurvey1");

    QCOMPARE(Step1Fields(fixture), fresh);
}

VARANEL_UI_TEST_MAIN(TMainReadersTest)
#include "MainReadersTest.moc"
