// The life of the survey document: what File > Import electrodes, Import sequence, New survey, Save
// and Save as do with unsaved work, the planning edits still pending, the file name and the folder
// they start in, Open Recent's captions and the file named on the command line.
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Compared as a whole with the texts shown, so the window's wording and line break have to match
// it exactly.
const QString Question =
    QStringLiteral("The electrode grid or the computed sequence has not been saved.\nSave it first?");

// Electrodes 1 to 8 on a line, one metre apart.
QString WriteLineFile(const QString& fileName) {
    // Tab-separated with CRLF line ends; electrode n stands at X = n - 1, so electrode 8 is at 7
    // m.
    QByteArray text = "#\tX\tY\tZ\r\n";
    for (int n = 1; n <= 8; ++n) {
        text += QByteArray::number(n) + '\t' + QByteArray::number(n - 1) + "\t0\t0\r\n";
    }
    return WriteFile(fileName, text);
}

// Closes the next statistics dialog without saving.
void CloseStatistics() {
    // Has to be called before the command that opens the dialog. Rejecting it leaves the imported
    // sequence in the document: the tests still find 3 quadripoles afterwards.
    WhenModal<TViewComputedFRm>([](TViewComputedFRm& dialog) { dialog.reject(); });
}

// The line file opened, walked to the array step, with a three-quadripole list imported over it:
// a sequence not saved yet.
void ImportedSequenceAtArrays(TMainWindowFixture& fixture, const QTemporaryDir& folder) {
    // The three "Next" clicks depend on the file opened here, since the import is refused before
    // the array step.
    TFileDialog::SetNextFileName(WriteLineFile(folder.filePath("line8.txt")));
    Trigger(fixture, "Open1");
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
    TFileDialog::SetNextFileName(
        WriteFile(folder.filePath("list.csv"), "a,b,m,n\n1,2,3,4\n1,2,4,5\n1,2,5,6\n"));
    CloseStatistics();
    Trigger(fixture, "Importsequence1");
}

// The visible array panel stands for the step the window is in; commands that restart the survey
// hide it.
bool AtArrays(TMainWindowFixture& fixture) {
    return fixture.Find("QuadripolePanel1")->isVisible();
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table whose rows the
// slot of the same name is run with.
class TMainDocumentTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before every test and every data row, so no queued answer or remembered
    // folder passes from one run to the next.
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
        TUserSettings::SetRecentFiles({});
        TUserSettings::SetLastFolder({});
    }
    void importElectrodesAsksAndCancelChangesNothing_data();
    void importElectrodesAsksAndCancelChangesNothing();
    void importSequenceAsksBeforeReplacingAnUnsavedSequence();
    void planningCommandsStoreTheChannelCountTyped_data();
    void planningCommandsStoreTheChannelCountTyped();
    void saveWritesToTheDocumentFileElseAsksForOne();
    void newSurveyAsksThenStartsEmpty_data();
    void newSurveyAsksThenStartsEmpty();
    void lastFolderOutlivesTheWindow();
    void recentFilesOfTheSameNameShowTheirFolder();
    void fileNamedOnTheCommandLineOpensAsOpenDoes();
};

void TMainDocumentTest::importElectrodesAsksAndCancelChangesNothing_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("chooseFile");
    // A file is offered in this row too: a window that went on after Cancel would import its 3
    // points and fail the checks.
    QTest::newRow("Cancel in the question") << QMessageBox::Cancel << true;
    // Without a file the test passes an empty name, which is how a cancelled file dialog answers.
    QTest::newRow("Discard, then Cancel in the file dialog") << QMessageBox::Discard << false;
    QTest::newRow("Discard, then a file") << QMessageBox::Discard << true;
}

// The imported sequence is work to lose; the title named the file opened before it.
void TMainDocumentTest::importElectrodesAsksAndCancelChangesNothing() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, chooseFile);
    // Declared before the window, so the window is destroyed first and the folder with its files
    // is removed after it.
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    ImportedSequenceAtArrays(fixture, folder);
    // Qt returns the title with its [*] placeholder unreplaced, so the modified state needs the
    // separate check that follows.
    QCOMPARE(fixture.Window().windowTitle(), "line8.txt[*] \u2014 Varanel");
    QVERIFY(fixture.Window().isWindowModified());
    // Drops what the preparation recorded, so that the count below concerns the tested command
    // alone.
    TMessageBox::ResetRecord();
    TMessageBox::SetNextAnswer(answer);
    TFileDialog::SetNextFileName(chooseFile
                                     ? WriteFile(folder.filePath("gps.csv"),
                                                 "Point;East;North;Elevation\nP1;0;0;0\nP2;2;0;0\nP3;4;0;0\n")
                                     : QString());

    Trigger(fixture, "Importelectrodes1");

    // The question is counted instead of comparing the whole list, because a successful import may
    // show messages of its own.
    QCOMPARE(TMessageBox::ShownTexts().count(Question), 1);
    const bool imported = answer == QMessageBox::Discard && chooseFile;
    QCOMPARE(AtArrays(fixture), !imported);
    QCOMPARE(fixture.Document().NbNodes, imported ? 3 : 8);
    // After an import the document no longer belongs to line8.txt, so the title falls back to the
    // bare program name.
    QCOMPARE(fixture.Window().windowTitle(), imported ? "Varanel" : "line8.txt[*] \u2014 Varanel");
    // The file dialog's record was not reset after the preparation: on Cancel its last request is
    // still the one from importing the sequence, which shows that no further dialog opened.
    QCOMPARE(TFileDialog::LastRequest().Caption,
             answer == QMessageBox::Cancel ? "Import sequence" : "Import electrodes");
}

void TMainDocumentTest::importSequenceAsksBeforeReplacingAnUnsavedSequence() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    ImportedSequenceAtArrays(fixture, folder);
    TMessageBox::ResetRecord();
    TFileDialog::ResetRecord();
    TMessageBox::SetNextAnswer(QMessageBox::Cancel);

    Trigger(fixture, "Importsequence1");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{Question});
    // The record was emptied above, so an empty caption means the file dialog was not reached.
    QCOMPARE(TFileDialog::LastRequest().Caption, QString());
    QCOMPARE(fixture.Document().QuadCount, 3);
}

void TMainDocumentTest::planningCommandsStoreTheChannelCountTyped_data() {
    QTest::addColumn<QString>("command");
    // Only the import row gets a file name; for the three others the stored count is all that is
    // checked.
    for (const char* command : {"Importsequence1", "Csvtable1", "Saveas1", "Save1"}) {
        QTest::newRow(command) << command;
    }
}

// "1" typed into the channel box, the focus still in it: the command plans (or writes) with one
// channel, as the box shows.
void TMainDocumentTest::planningCommandsStoreTheChannelCountTyped() {
    QFETCH(QString, command);
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 8);
    fixture.Type("ChannelEdn", "1");
    // If the focus had already left the box, the count could have been stored by that alone and
    // the test would prove nothing about the command.
    QVERIFY(fixture.Find("ChannelEdn")->hasFocus());
    QString injections;
    if (command == "Importsequence1") {
        TFileDialog::SetNextFileName(
            WriteFile(folder.filePath("list.csv"), "a,b,m,n\n1,2,3,4\n1,2,4,5\n1,2,5,6\n"));
        WhenModal<TViewComputedFRm>([&injections](TViewComputedFRm& dialog) {
            injections = Child<QLabel>(dialog, "OptimizedStepCountLblx")->text();
            dialog.reject();
        });
    }

    Trigger(fixture, command.toLatin1().constData());

    QCOMPARE(fixture.Document().NbChannel, 1);
    if (command == "Importsequence1") {
        // The three quadripoles share the injection 1-2, so several channels could read some of
        // them together; one channel needs 3 injections. The text is empty if the dialog never
        // opened, which fails here as well.
        QCOMPARE(injections, "3");
    }
}

void TMainDocumentTest::saveWritesToTheDocumentFileElseAsksForOne() {
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 4);
    const QString named = folder.filePath("named.txt");
    TFileDialog::SetNextFileName(named);
    AcceptSaveOptions({"QuadripoleArrayCb"});
    Trigger(fixture, "Save1");
    QCOMPARE(TFileDialog::LastRequest().Caption, "Save as");
    // Five line ends are the header and four electrodes, so no quadripole table was written.
    QCOMPARE(ReadFile(named).count('\n'), 5);

    // Save as proposes the file's name.
    Trigger(fixture, "Saveas1");
    // The request carries the full path of the document and not just its folder.
    QCOMPARE(TFileDialog::LastRequest().Directory, named);

    // Emptied so that a caption found after the next Save could only come from that Save.
    TFileDialog::ResetRecord();
    fixture.Click("Previous4Btn");
    fixture.Window().activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test waits for it before
    // typing into a cell.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));
    fixture.TypeIntoCell(4, 1, "9");
    Trigger(fixture, "Save1");
    QCOMPARE(TFileDialog::LastRequest().Caption, QString());
    const QByteArray saved = ReadFile(named);
    QVERIFY2(saved.contains("9\t3.00\t0.00\t0.00\r\n"), saved.constData());
    // The choice made at the first save still holds: again no second table follows the electrodes.
    QVERIFY(!saved.contains("#\tA"));
    QVERIFY(!fixture.Window().isWindowModified());
}

void TMainDocumentTest::newSurveyAsksThenStartsEmpty_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Cancel") << QMessageBox::Cancel;
    QTest::newRow("Discard") << QMessageBox::Discard;
}

void TMainDocumentTest::newSurveyAsksThenStartsEmpty() {
    QFETCH(QMessageBox::StandardButton, answer);
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    ImportedSequenceAtArrays(fixture, folder);
    TMessageBox::ResetRecord();
    TMessageBox::SetNextAnswer(answer);

    Trigger(fixture, "Newsurvey1");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{Question});
    const bool renewed = answer == QMessageBox::Discard;
    QCOMPARE(AtArrays(fixture), !renewed);
    QCOMPARE(fixture.Document().NbNodes, renewed ? 0 : 8);
    QCOMPARE(fixture.Document().QuadCount, renewed ? 0 : 3);
    // Electrodes counts from 1, so this is the first electrode; a renewed survey clears its number
    // to 0 as well as the counts.
    QCOMPARE(fixture.Document().Electrodes[1].Number, renewed ? 0 : 1);
    QCOMPARE(fixture.Window().windowTitle(), renewed ? "Varanel" : "line8.txt[*] \u2014 Varanel");
    if (renewed) {
        QVERIFY(fixture.Find("Next1Btn")->isEnabled());
        QCOMPARE(fixture.Text("NbNodesLblx"), "0");
        // close() returns false when the window refuses; an emptied survey has nothing left to
        // save and has to let it go.
        QVERIFY(fixture.Window().close());
    }
}

// The next window's dialogs start in the folder the last file was chosen in.
void TMainDocumentTest::lastFolderOutlivesTheWindow() {
    const QTemporaryDir folder;
    const QString fileName = WriteLineFile(folder.filePath("sub/line8.txt"));
    {
        // The inner block destroys the first window before the second is built, so the folder can
        // reach the second one only through the user settings.
        TMainWindowFixture fixture;
        TFileDialog::SetNextFileName(fileName);
        Trigger(fixture, "Open1");
    }
    TMainWindowFixture fixture;
    QCOMPARE(fixture.Window().LastDirectory, folder.filePath("sub") + '/');
    // A different command from the one that chose the file: the dialogs share one last folder.
    Trigger(fixture, "Importelectrodes1");
    QCOMPARE(TFileDialog::LastRequest().Directory, folder.filePath("sub") + '/');
}

void TMainDocumentTest::recentFilesOfTheSameNameShowTheirFolder() {
    const QTemporaryDir folder;
    const QString first = WriteLineFile(folder.filePath("a/line.txt"));
    const QString second = WriteLineFile(folder.filePath("b/line.txt"));
    const QString other = WriteLineFile(folder.filePath("b/other.txt"));
    // Set before the window is built, in the order the menu shows; two of the three files have the
    // same name.
    TUserSettings::SetRecentFiles({second, other, first});
    TMainWindowFixture fixture;

    const QList<QAction*> entries = fixture.Find<QMenu>("OpenRecent1")->actions();

    QStringList captions;
    for (const QAction* entry : entries) {
        captions << entry->text();
    }
    // Only the two line.txt entries need their folder to be told apart. Comparing the whole list
    // also proves that the menu holds nothing else.
    QCOMPARE(captions, (QStringList{"&1 line.txt (" + QDir::toNativeSeparators(folder.filePath("b")) + ')',
                                    "&2 other.txt",
                                    "&3 line.txt (" + QDir::toNativeSeparators(folder.filePath("a")) + ')'}));
    QCOMPARE(entries.at(2)->toolTip(), first);
}

// A path relative to the current folder, as a shell passes it.
void TMainDocumentTest::fileNamedOnTheCommandLineOpensAsOpenDoes() {
    const QTemporaryDir folder;
    WriteLineFile(folder.filePath("line8.txt"));
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder.path());
    TMainWindowFixture fixture;
    // The window is taken to the last step first, so the check on Next1Btn shows that opening a
    // file goes back to the first one.
    GoToArrays(fixture, 4);

    fixture.Window().OpenDocumentFile("line8.txt");
    // The current folder belongs to the whole process. It is restored before the checks because a
    // failing check returns at once and would leave later tests in a removed folder.
    QDir::setCurrent(current);

    QVERIFY(fixture.Find("Next1Btn")->isEnabled());
    QCOMPARE(fixture.Document().NbNodes, 8);
    QCOMPARE(fixture.Window().windowTitle(), "line8.txt[*] \u2014 Varanel");
    // The relative name is stored as a full path, so the entry still finds its file from another
    // current folder.
    QCOMPARE(TUserSettings::RecentFiles(), QStringList{folder.filePath("line8.txt")});
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included after it, as the next
// line does.
VARANEL_UI_TEST_MAIN(TMainDocumentTest)
#include "MainDocumentTest.moc"
