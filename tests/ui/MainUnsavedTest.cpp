// No work is lost without a question: closing, Open and Clear ask before unsaved work goes, the
// title shows the file and its modified mark, and File > Open Recent brings the last files back.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

// The answer column of the test table passes its values through QVariant, which needs the button
// type declared as a metatype; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Questions() compares whole texts with this one, so a changed wording in the window makes the
// counts come out as 0.
const QString Question =
    QStringLiteral("The electrode grid or the computed sequence has not been saved.\nSave it first?");
constexpr auto NoQuestion = QMessageBox::NoButton;

// Electrodes 1 to 3 on a line, one metre apart.
QString WriteElectrodeFile(const QTemporaryDir& folder, const QString& name) {
    return WriteFile(folder.filePath(name), "#\tX\tY\tZ\r\n1\t0\t0\t0\r\n2\t1\t0\t0\r\n3\t2\t0\t0\r\n");
}

// An empty 4 x 1 grid in step 3, with a number typed into its first cell when `work` says so.
void GridInStep3(TMainWindowFixture& fixture, bool work) {
    // The spacing, offset and size edits are filled in step 2, between the two Next clicks; the
    // nodes then stand at X 0, 1, 2 and 3. Typing these values is not yet work to save: without
    // the cell entry no question is expected.
    fixture.Click("Next1Btn");
    fixture.Type("XGridSpacingLblx", "1");
    fixture.Type("XGridOffsetLblx", "0");
    fixture.Type("LineGridXTxt", "4");
    fixture.Type("LineGridYZTxt", "1");
    fixture.Click("Next2Btn");
    if (work) {
        fixture.TypeIntoCell(1, 1, "5");
    }
}

int Questions() {
    return static_cast<int>(TMessageBox::ShownTexts().count(Question));
}

} // namespace

class TMainUnsavedTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row. The records and the recent
    // files are reached through static calls and outlive a fixture, so without the reset one row
    // would count the questions of another.
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
        TUserSettings::SetRecentFiles({});
    }
    void closeOpenAndClearAskBeforeWorkIsLost_data();
    void closeOpenAndClearAskBeforeWorkIsLost();
    void computedSequenceIsWorkToSave();
    void titleShowsFileAndModifiedMark();
    void recentFilesKeepLastEightNewestFirst();
    void missingRecentFileIsDroppedWithMessage();
};

void TMainUnsavedTest::closeOpenAndClearAskBeforeWorkIsLost_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    for (const QString command : {"close", "open", "clear"}) {
        const QByteArray name = command.toLatin1();
        QTest::newRow(name + ", nothing to lose") << command << NoQuestion;
        QTest::newRow(name + ", Save") << command << QMessageBox::Save;
        QTest::newRow(name + ", Discard") << command << QMessageBox::Discard;
        QTest::newRow(name + ", Cancel") << command << QMessageBox::Cancel;
    }
}

// The answers are queued first, then the command runs, then the number of questions, the saved
// file and the outcome are checked. Save and Discard let the command go on; Cancel stops it.
void TMainUnsavedTest::closeOpenAndClearAskBeforeWorkIsLost() {
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, answer);
    const QTemporaryDir folder;
    const QString opened = WriteElectrodeFile(folder, "three.txt");
    const QString saved = folder.filePath("saved.txt");
    TMainWindowFixture fixture;
    const bool work = answer != NoQuestion;
    GridInStep3(fixture, work);
    if (work) {
        TMessageBox::SetNextAnswer(answer);
    }
    if (answer == QMessageBox::Save) {
        // The document has no file yet, so saving needs a name. With Open, two names are waiting
        // when the command runs: the save takes this one and the opening takes the one set later,
        // so their order matters.
        TFileDialog::SetNextFileName(saved);
        AcceptSaveOptions();
    }

    bool closed = false;
    if (command == "close") {
        closed = fixture.Window().close();
    } else if (command == "open") {
        TFileDialog::SetNextFileName(opened);
        Trigger(fixture, "Open1");
    } else {
        fixture.Click("ClearBtn");
    }

    QCOMPARE(Questions(), work ? 1 : 0);
    QCOMPARE(QFileInfo::exists(saved), answer == QMessageBox::Save);
    const bool goesOn = answer != QMessageBox::Cancel;
    if (command == "close") {
        QCOMPARE(closed, goesOn);
    } else if (command == "open") {
        // windowTitle() returns the text with the [*] placeholder still in it; Qt puts the
        // modified mark there on the screen.
        QCOMPARE(fixture.Window().windowTitle(), goesOn ? "three.txt[*] \u2014 Varanel" : "Varanel");
        QCOMPARE(fixture.Find("StringGrid")->isVisible(), !goesOn);
    } else {
        QCOMPARE(fixture.Grid().Cell(1, 1), goesOn ? QString() : QString("5"));
    }
}

// Statistics closed without saving: the sequence computed is work to lose.
void TMainUnsavedTest::computedSequenceIsWorkToSave() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    // The handler is set before the click, because the click does not return while the modal
    // dialog is open.
    WhenModal<TViewComputedFRm>([](TViewComputedFRm& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");

    TMessageBox::SetNextAnswer(QMessageBox::Cancel);
    QVERIFY(!fixture.Window().close());
    QCOMPARE(Questions(), 1);
}

void TMainUnsavedTest::titleShowsFileAndModifiedMark() {
    const QTemporaryDir folder;
    const QString opened = WriteElectrodeFile(folder, "three.txt");
    TMainWindowFixture fixture;
    TMainFrm& window = fixture.Window();
    TFileDialog::SetNextFileName(opened);
    Trigger(fixture, "Open1");
    QCOMPARE(window.windowTitle(), QString("three.txt[*] \u2014 Varanel"));
    QVERIFY(!window.isWindowModified());

    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    QVERIFY(!window.isWindowModified());
    // Column 3 stands at X 2, where the file puts electrode 3; the 7 takes its place.
    fixture.TypeIntoCell(3, 1, "7");
    QTRY_VERIFY(window.isWindowModified());

    // The name has no extension; the title checked below shows that saving adds .txt.
    TFileDialog::SetNextFileName(folder.filePath("copy"));
    AcceptSaveOptions();
    Trigger(fixture, "Saveas1");
    QCOMPARE(window.windowTitle(), QString("copy.txt[*] \u2014 Varanel"));
    QVERIFY(!window.isWindowModified());
}

void TMainUnsavedTest::recentFilesKeepLastEightNewestFirst() {
    const QTemporaryDir folder;
    QStringList files;
    for (int n = 1; n <= 9; ++n) {
        // Prepending makes files[0] file9.txt and files[8] file1.txt, so the reverse loop below
        // opens them from file1.txt to file9.txt.
        files.prepend(WriteElectrodeFile(folder, QString("file%1.txt").arg(n)));
    }
    TMainWindowFixture fixture;
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        TFileDialog::SetNextFileName(*file);
        Trigger(fixture, "Open1");
    }
    // The ninth file has pushed out file1.txt. Opening files[3], which is file6.txt, again moves
    // its entry to the front instead of adding a second one, so the list stays at eight.
    TFileDialog::SetNextFileName(files[3]);
    Trigger(fixture, "Open1");

    const QStringList expected{files[3], files[0], files[1], files[2],
                               files[4], files[5], files[6], files[7]};
    QCOMPARE(TUserSettings::RecentFiles(), expected);
    auto* recent = fixture.Find<QMenu>("OpenRecent1");
    QCOMPARE(recent->actions().size(), 8);
    QCOMPARE(recent->actions().first()->text(), QString("&1 file6.txt"));

    // Entry 2, counted from 0, is files[1] or file8.txt, which moves to the front in its turn.
    recent->actions().at(2)->trigger();
    QCOMPARE(fixture.Window().windowTitle(), QString("file8.txt[*] \u2014 Varanel"));
    QCOMPARE(TUserSettings::RecentFiles().first(), files[1]);
}

void TMainUnsavedTest::missingRecentFileIsDroppedWithMessage() {
    const QTemporaryDir folder;
    const QString kept = WriteElectrodeFile(folder, "kept.txt");
    const QString gone = folder.filePath("gone.txt");
    // The file gone.txt is never written. The list is set before the window is built, so that its
    // menu starts with both entries.
    TUserSettings::SetRecentFiles({gone, kept});
    TMainWindowFixture fixture;
    auto* recent = fixture.Find<QMenu>("OpenRecent1");
    QCOMPARE(recent->actions().size(), 2);

    recent->actions().first()->trigger();
    QCOMPARE(TMessageBox::LastText(), gone + " is not there any more: it is taken off the recent files.");
    QCOMPARE(TUserSettings::RecentFiles(), QStringList{kept});
    // The same menu loses the entry at once, and the title shows that no file was opened.
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(fixture.Window().windowTitle(), QString("Varanel"));
}

VARANEL_UI_TEST_MAIN(TMainUnsavedTest)
#include "MainUnsavedTest.moc"
