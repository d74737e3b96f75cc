// The File menu's Open and Save as and the "Save as" button of the array panel, with the file
// dialogs answered through their seam and the options dialog through its controls.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "files/SequenceFile.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// Drives the main window through its fixture and checks what opening and saving leave in the
// document, the edit fields, the remembered folder and the file on disk. A test first queues the
// name the file dialog will return and, for a save, how the options dialog is to be answered; only
// then does it trigger the command, because the dialogs run inside it. The message box and file
// dialog keep static records that outlive a window, so init clears them before each test. The
// helpers above the class build the input file, bring the grid into a state where steps 2 and 3
// disagree, and judge the outcome.
constexpr int TwelveElectrodes = 12;

// Electrodes 1 to 12 at X = 0, 2.5, ..., 27.5 and Y = 1.
QByteArray TwelveElectrodeFile() {
    QByteArray text = "#\tX\tY\tZ\r\n";
    for (int n = 1; n <= TwelveElectrodes; ++n) {
        // Two fixed decimals keep the rows uniform: n = 4 gives 2.5 * 3, written as 7.50, and n =
        // 12 gives 27.50.
        text += QByteArray::number(n) + '\t' + QByteArray::number(2.5 * (n - 1), 'f', 2) + "\t1.00\t0.00\r\n";
    }
    return text;
}

// Electrodes 1, 2 and 3 typed at X = 2, 3 and 4 on a line of ten nodes from X = 0, then back to
// step 1 and on to step 2, which infers a grid from X = 2 from them; the grid of step 3 stays as
// it was built.
void LeaveGridBuiltFromZero(TMainWindowFixture& fixture) {
    fixture.Click("Next1Btn");
    fixture.Type("XGridSpacingLblx", "1");
    fixture.Type("XGridOffsetLblx", "0");
    fixture.Type("LineGridXTxt", "10");
    fixture.Type("LineGridYZTxt", "1");
    fixture.Click("Next2Btn");
    for (int number = 1; number <= 3; ++number) {
        // Columns count from 1 and the line starts at X = 0 with spacing 1, so electrode 1 goes
        // into column 3, which is X = 2.
        fixture.TypeIntoCell(number + 2, 1, QString::number(number));
    }
    fixture.Click("Previous3Btn");
    fixture.Click("Previous2Btn");
    fixture.Click("Next1Btn");
}

// Electrodes is indexed by electrode number, hence 1 to 3. The exact float comparison holds
// because 2, 3 and 4 have exact float values, and the count rules out a stray fourth electrode.
bool ElectrodesAtTwoThreeFour(const TSequence& document) {
    return document.NbNodes == 3 && document.Electrodes[1].X == 2.0F && document.Electrodes[2].X == 3.0F &&
           document.Electrodes[3].X == 4.0F;
}

// The patterns of a filter as the platform's native dialogs take them: the last list in brackets.
QStringList NativePatterns(const QString& filter) {
    // The class without brackets and the end anchor pick the last list even when the caption has
    // brackets of its own: "Text (*.Txt) (*.txt *.TXT)" gives *.txt and *.TXT. A filter that does
    // not match gives an empty list.
    static const QRegularExpression patternList(R"(\(([^()]*)\)$)");
    return patternList.match(filter).captured(1).split(' ', Qt::SkipEmptyParts);
}

// Uses isHidden, which tells whether the widget itself was hidden, so the answer does not depend
// on the window being on screen.
bool InStep1(TMainWindowFixture& fixture) {
    return fixture.Find("TypeOfMeasurementGb")->isEnabled() && fixture.Find("Next1Btn")->isEnabled() &&
           fixture.Find("StringGrid")->isHidden() && fixture.Find("QuadripolePanel1")->isHidden();
}

} // namespace

class TMainFileTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before every test function and again before every data row. The tests
    // compare the whole list of shown texts, so one left by an earlier row would fail the next.
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
    }
    void openReadsElectrodesAndReturnsToStep1();
    void openCancelledStillReturnsToStep1();
    void openWithoutElectrodeHeaderIsReported();
    void openedGridTooLargeIsLeftToTheOperator();
    void saveWithBothBoxesClearedCreatesEmptyFile();
    void saveCompletesExtensionAndRemembersFolder();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void saveOverReadOnlyFileIsRefused();
    void saveAfterOpenKeepsElectrodesRead_data();
    void saveAfterOpenKeepsElectrodesRead();
    void commitOfGridBuiltEarlierMovesNoElectrode_data();
    void commitOfGridBuiltEarlierMovesNoElectrode();
    void textFileFilterShowsEveryCase_data();
    void textFileFilterShowsEveryCase();
};

void TMainFileTest::openReadsElectrodesAndReturnsToStep1() {
    // Declared before the fixture, so the window is destroyed first and the folder is removed with
    // its contents afterwards.
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("twelve.txt");
    WriteFile(fileName, TwelveElectrodeFile());
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    // Taken before Open, which moves LastDirectory to the folder of the file it read; the dialog
    // must still have been given the old one.
    const QString startFolder = fixture.Window().LastDirectory;
    TFileDialog::SetNextFileName(fileName);

    Trigger(fixture, "Open1");

    QVERIFY(InStep1(fixture));
    QCOMPARE(fixture.Text("NbNodesLblx"), "12");
    QCOMPARE(fixture.Document().NbNodes, TwelveElectrodes);
    QCOMPARE(fixture.Document().Electrodes[12].X, 27.5F);
    QCOMPARE(TFileDialog::LastRequest().Directory, startFolder);
    QCOMPARE(TFileDialog::LastRequest().Filter, "Text file (*.Txt)");
    QCOMPARE(fixture.Window().LastDirectory, folder.path() + '/');
    QVERIFY(TMessageBox::ShownTexts().isEmpty());

    // Going on to step 2 derives the grid from the electrodes just read: 0 to 27.5 in steps of 2.5
    // is 27.5 / 2.5 + 1 = 12 columns, in place of the five electrodes from before.
    fixture.Click("Next1Btn");
    QCOMPARE(fixture.Text("LineGridXTxt"), "12");
    QCOMPARE(fixture.Text("XGridSpacingLblx"), "2.50");
}

// The grid's numbers were committed on the way back; nothing is read.
void TMainFileTest::openCancelledStillReturnsToStep1() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    const QString startFolder = fixture.Window().LastDirectory;

    // No file name was queued, so the file dialog answers as if cancelled.
    Trigger(fixture, "Open1");

    QVERIFY(InStep1(fixture));
    QCOMPARE(fixture.Document().NbNodes, 5);
    QCOMPARE(fixture.Text("NbNodesLblx"), "5");
    QCOMPARE(fixture.Window().LastDirectory, startFolder);
}

void TMainFileTest::openWithoutElectrodeHeaderIsReported() {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("noheader.txt");
    // Both rows have the shape of electrode rows; only the line starting with # is absent, and
    // neither row may reach the document.
    WriteFile(fileName, "1\t0.00\t0.00\t0.00\r\n2\t1.00\t0.00\t0.00\r\n");
    TMainWindowFixture fixture;
    TFileDialog::SetNextFileName(fileName);

    Trigger(fixture, "Open1");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Coordinate file error"});
    QCOMPARE(fixture.Text("NbNodesLblx"), "0");
    QCOMPARE(fixture.Document().NbNodes, 0);
}

// Electrodes 0.002 apart and 2 km away would make a grid of two thousand million columns.
void TMainFileTest::openedGridTooLargeIsLeftToTheOperator() {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("tiny.txt");
    WriteFile(fileName,
              "#\tX\tY\tZ\r\n1\t0.00\t0.00\t0.00\r\n2\t0.002\t0.00\t0.00\r\n3\t2000000\t0.00\t0.00\r\n");
    TMainWindowFixture fixture;
    TFileDialog::SetNextFileName(fileName);
    Trigger(fixture, "Open1");
    // Opening accepts the file without a message; the grid is worked out, and refused, only on the
    // way to step 2.
    QVERIFY(TMessageBox::ShownTexts().isEmpty());

    fixture.Click("Next1Btn");

    QCOMPARE(TMessageBox::ShownTexts().size(), 1);
    QVERIFY2(
        TMessageBox::LastText().startsWith("The grid cannot be taken from the electrodes: the X grid has "
                                           "1999999873 nodes, more than 2000: electrodes 1 and 2 stand "
                                           "0.002 apart"),
        qPrintable(TMessageBox::LastText()));
    // The fields are left empty for the operator to fill in, while the electrodes read stay in the
    // document.
    for (const char* edit : {"XGridSpacingLblx", "YZGridSpacingLblx", "LineGridXTxt", "LineGridYZTxt"}) {
        QCOMPARE(fixture.Text(edit), "");
    }
    QCOMPARE(fixture.Document().NbNodes, 3);
}

void TMainFileTest::saveWithBothBoxesClearedCreatesEmptyFile() {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("empty.txt");
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    TFileDialog::SetNextFileName(fileName);
    // The boxes named here are the ones cleared before the options dialog is accepted.
    AcceptSaveOptions({"ElectodeCoordinateCb", "QuadripoleArrayCb"});

    fixture.Click("BitBtn1");

    // Existence is checked separately because QFileInfo also gives size 0 for a file that does not
    // exist.
    QVERIFY(QFileInfo::exists(fileName));
    QCOMPARE(QFileInfo(fileName).size(), 0);
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

void TMainFileTest::saveCompletesExtensionAndRemembersFolder() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    const QString startFolder = fixture.Window().LastDirectory;
    // The name has no extension; the save must write line.txt and leave no file called line beside
    // it.
    TFileDialog::SetNextFileName(folder.filePath("line"));
    AcceptSaveOptions({"QuadripoleArrayCb"});

    fixture.Click("BitBtn1");

    QFile saved(folder.filePath("line.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("#\tX\tY\tZ\r\n1\t0.00\t0.00\t0.00\r\n"));
    QVERIFY(!QFileInfo::exists(folder.filePath("line")));
    QCOMPARE(TFileDialog::LastRequest().Directory, startFolder);
    QCOMPARE(TFileDialog::LastRequest().Filter, "Text file (*.txt)");
    QCOMPARE(fixture.Window().LastDirectory, folder.path() + '/');
}

void TMainFileTest::saveFailureIsReported_data() {
    QTest::addColumn<QString>("relativeName");
    // plain.txt is written as a file, so the path treats it as a folder and cannot be created.
    QTest::newRow("under a regular file") << "plain.txt/line.txt";
    // Nothing creates this folder, and the save must not create it either.
    QTest::newRow("in a missing folder") << "missing/line.txt";
}

void TMainFileTest::saveFailureIsReported() {
    QFETCH(QString, relativeName);
    const QTemporaryDir folder;
    WriteFile(folder.filePath("plain.txt"), "plain");
    const QString fileName = folder.filePath(relativeName);
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    TFileDialog::SetNextFileName(fileName);
    AcceptSaveOptions();

    fixture.Click("BitBtn1");

    const QStringList shown = TMessageBox::ShownTexts();
    QCOMPARE(shown.size(), 1);
    // Only the start of the message is fixed, since the reason after the colon depends on the row
    // and the system.
    QVERIFY2(shown.first().startsWith("Cannot create \"" + fileName + "\": "), qPrintable(shown.first()));
    QVERIFY(!QFileInfo::exists(fileName));
}

void TMainFileTest::saveOverReadOnlyFileIsRefused() {
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("kept.txt");
    WriteFile(fileName, "kept");
    QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    TFileDialog::SetNextFileName(fileName);
    AcceptSaveOptions();

    fixture.Click("BitBtn1");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"Cannot write \"" + fileName + "\": Permission denied"});
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old content must survive, so the refusal has to come before the file is truncated.
    QCOMPARE(file.readAll(), "kept");
}

void TMainFileTest::saveAfterOpenKeepsElectrodesRead_data() {
    QTest::addColumn<bool>("gridBuiltBefore");
    QTest::newRow("grid never built") << false;
    QTest::newRow("grid built for other electrodes") << true;
}

// Save as straight after Open, from step 1, writes the electrodes just read, not the grid's cells.
void TMainFileTest::saveAfterOpenKeepsElectrodesRead() {
    QFETCH(bool, gridBuiltBefore);
    const QTemporaryDir folder;
    const QString openedName = folder.filePath("twelve.txt");
    const QString savedName = folder.filePath("saved.txt");
    WriteFile(openedName, TwelveElectrodeFile());
    TMainWindowFixture fixture;
    // Five electrodes in a built grid give the save something wrong to write: if that grid were
    // committed after Open, the document would hold its cells instead of the twelve electrodes.
    if (gridBuiltBefore) {
        GoToArrays(fixture, 5);
    }
    TFileDialog::SetNextFileName(openedName);
    Trigger(fixture, "Open1");
    // Queued only after Open has taken its own file name.
    TFileDialog::SetNextFileName(savedName);
    AcceptSaveOptions();

    Trigger(fixture, "Saveas1");

    QCOMPARE(fixture.Document().NbNodes, TwelveElectrodes);
    QCOMPARE(fixture.Text("NbNodesLblx"), "12");
    const auto reread = std::make_unique<TSequence>();
    // The saved file is read back into a fresh sequence, so the check rests on the file and not on
    // the document in memory. The reader takes a byte path, hence the encoded name.
    QCOMPARE(ReadSequenceFile(*reread, QFile::encodeName(savedName).toStdString()).Count, TwelveElectrodes);
    for (int32_t n = 1; n <= TwelveElectrodes; ++n) {
        const TElectrode& electrode = reread->Electrodes[static_cast<size_t>(n)];
        QCOMPARE(electrode.Number, n);
        QCOMPARE(electrode.X, 2.5F * static_cast<float>(n - 1));
        QCOMPARE(electrode.Y, 1.0F);
    }
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

void TMainFileTest::commitOfGridBuiltEarlierMovesNoElectrode_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("Open, then Cancel") << true;
    QTest::newRow("Save as") << false;
}

// The grid of step 3 was built from X = 0 while step 2 now shows a grid from X = 2: the commit on
// the way places each cell where the grid showed it.
void TMainFileTest::commitOfGridBuiltEarlierMovesNoElectrode() {
    QFETCH(bool, open);
    const QTemporaryDir folder;
    const QString savedName = folder.filePath("saved.txt");
    TMainWindowFixture fixture;
    LeaveGridBuiltFromZero(fixture);
    // Confirms the mismatch the test needs. A commit that used this offset for the old grid would
    // move electrode 1, in column 3, to 2 + 2 = 4.
    QCOMPARE(fixture.Text("XGridOffsetLblx"), "2.00");
    QVERIFY(ElectrodesAtTwoThreeFour(fixture.Document()));
    // An empty name stands for a cancelled dialog.
    TFileDialog::SetNextFileName(open ? QString() : savedName);
    if (open) {
        // The grid was edited: Open asks first, and goes on without saving.
        TMessageBox::SetNextAnswer(QMessageBox::Discard);
    } else {
        AcceptSaveOptions({"QuadripoleArrayCb"});
    }

    Trigger(fixture, open ? "Open1" : "Saveas1");

    QVERIFY(ElectrodesAtTwoThreeFour(fixture.Document()));
    if (!open) {
        const auto reread = std::make_unique<TSequence>();
        QCOMPARE(ReadSequenceFile(*reread, QFile::encodeName(savedName).toStdString()).Count, 3);
        QVERIFY(ElectrodesAtTwoThreeFour(*reread));
    }
    // Open shows its one question about the edited grid; Save as shows nothing.
    QCOMPARE(TMessageBox::ShownTexts().size(), open ? 1 : 0);
}

void TMainFileTest::textFileFilterShowsEveryCase_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Open") << "Open1"
                          << "Text file (*.Txt)";
    QTest::newRow("Save as") << "Saveas1"
                             << "Text file (*.txt)";
}

// The dialog is the real one, as the operator sees it: it shows the caption of the filter, whose
// patterns take a text file's name in any case.
void TMainFileTest::textFileFilterShowsEveryCase() {
    QFETCH(QString, command);
    QFETCH(QString, caption);
    const QTemporaryDir folder;
    const QStringList textFiles{"a.txt", "b.Txt", "c.TXT"};
    // The last two names must be left out; e.txt.bak catches a pattern that accepts .txt in the
    // middle of a name.
    for (const QString& name : textFiles + QStringList{"d.csv", "e.txt.bak"}) {
        WriteFile(folder.filePath(name), "");
    }
    TMainWindowFixture fixture;
    fixture.Window().LastDirectory = folder.path() + '/';
    QString shownCaption;
    QStringList patterns;
    // Registered before the command, which does not return while the dialog is open. The handler
    // copies what it needs and rejects the dialog, so no file is opened or saved.
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        shownCaption = dialog.findChild<QComboBox*>("fileTypeCombo")->currentText();
        patterns = NativePatterns(dialog.nameFilters().value(0));
        dialog.reject();
    });
    TFileDialog::SetUnattended(false);

    Trigger(fixture, command.toLatin1().constData());
    // Restored before the first check, because a failing QCOMPARE returns from the function and
    // would leave later tests facing a real dialog.
    TFileDialog::SetUnattended(true);

    QCOMPARE(shownCaption, caption);
    // QDir ignores case in name filters unless told otherwise, and a lone *.txt would then match
    // all three files. With CaseSensitive the patterns themselves must cover each spelling.
    QCOMPARE(QDir(folder.path()).entryList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name),
             textFiles);
}

VARANEL_UI_TEST_MAIN(TMainFileTest)
#include "MainFileTest.moc"
