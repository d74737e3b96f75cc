// The platform layer: version text, message box and file dialog seams, settings key, web pages.
#include "DialogTestSupport.h"
#include "UiTestMain.h"

#include "ui/platform/BuildConfig.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/ManualFile.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/SettingsKey.h"
#include "ui/platform/VersionInfo.h"
#include "ui/platform/WebPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <utility>

// Qt Test stores data columns through the meta-type system, so the button type is declared to it
// before askToSaveAnswersItsKeys_data() uses it as a column.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TPlatformTest : public QObject {
    Q_OBJECT
  private slots:
    void versionText_data();
    void versionText();
    void messageBoxesAnswerFromQueueThenDefault();
    void askToSaveAnswersItsKeys_data();
    void askToSaveAnswersItsKeys();
    void fileDialogsAnswerQueuedNamesThenCancel();
    void settingsKeyIsCreatedUnderConfigFolder();
    void settingsKeyThatCannotBeCreatedThrowsItsPath();
    void webPagesAreOnMakersSite();
    void manualIsFoundBesideOrInstalled_data();
    void manualIsFoundBesideOrInstalled();
    void cleanup();

  private:
    // Lives as long as the test object. The settings key test expects no key folder in it at the
    // start, so another test must not create one here first.
    QTemporaryDir ConfigHome;
};

// Qt Test calls this after each test function and after each data row. It drops leftover queued
// answers and turns unattended mode back on, which askToSaveAnswersItsKeys() switches off; without
// that, a later box would wait for a user who is not there.
void TPlatformTest::cleanup() {
    TMessageBox::ResetRecord();
    TMessageBox::SetUnattended(true);
    TFileDialog::ResetRecord();
    TFileDialog::SetUnattended(true);
}

void TPlatformTest::versionText_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("patch");
    QTest::addColumn<QString>("text");
    // The row names carry four numbers but only the first three are passed, so the fourth never
    // shows in the text. Each part is padded to two digits: 1, 5, 0 gives V01.05.00.
    QTest::newRow("1.5.0.1") << 1 << 5 << 0 << "V01.05.00";
    QTest::newRow("10.12.3.4") << 10 << 12 << 3 << "V10.12.03";
    // Two digits are a minimum, not a limit: 100 keeps all three.
    QTest::newRow("100.0.0.0") << 100 << 0 << 0 << "V100.00.00";
}

void TPlatformTest::versionText() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, patch);
    QFETCH(QString, text);
    QCOMPARE(VersionText(TVersion{major, minor, patch}), text);
}

void TPlatformTest::messageBoxesAnswerFromQueueThenDefault() {
    // Two answers are queued for the three question boxes below. They come out in the order they
    // went in, No and then Yes, and the third box finds the queue empty.
    TMessageBox::SetNextAnswer(QMessageBox::No);
    TMessageBox::SetNextAnswer(QMessageBox::Yes);
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    // The default button here is Yes and in the next call No, each the opposite of the queued
    // answer, so a box that ignored the queue would fail the comparison.
    QCOMPARE(TMessageBox::Show(nullptr, "first", QMessageBox::Question, yesNo, QMessageBox::Yes),
             QMessageBox::No);
    QCOMPARE(TMessageBox::Show(nullptr, "second", QMessageBox::Question, yesNo, QMessageBox::No),
             QMessageBox::Yes);
    // With nothing left in the queue, the box answers with its default button, No.
    QCOMPARE(TMessageBox::Show(nullptr, "third", QMessageBox::Question, yesNo, QMessageBox::No),
             QMessageBox::No);
    QCOMPARE(TMessageBox::Show(nullptr, "plain"), QMessageBox::Ok);
    QCOMPARE(TMessageBox::ShownTexts(), (QStringList{"first", "second", "third", "plain"}));
    QCOMPARE(TMessageBox::LastText(), QString("plain"));

    TMessageBox::ResetRecord();
    QVERIFY(TMessageBox::LastText().isEmpty());
    QVERIFY(TMessageBox::ShownTexts().isEmpty());

    // Outside tests the program keeps the last text alone, however many boxes it shows.
    TMessageBox::SetRecording(false);
    TMessageBox::Show(nullptr, "unrecorded");
    TMessageBox::Show(nullptr, "last");
    // cleanup() does not call SetRecording(), so recording is switched back on here for the tests
    // that follow.
    TMessageBox::SetRecording(true);
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
    QCOMPARE(TMessageBox::LastText(), QString("last"));
}

void TPlatformTest::askToSaveAnswersItsKeys_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Alt+S") << Qt::Key_S << Qt::KeyboardModifiers(Qt::AltModifier) << QMessageBox::Save;
    QTest::newRow("Alt+D") << Qt::Key_D << Qt::KeyboardModifiers(Qt::AltModifier) << QMessageBox::Discard;
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << QMessageBox::Cancel;
    // No button is named by this key; Enter presses the default button, which is therefore Save.
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers() << QMessageBox::Save;
}

// The question before work is thrown away is answered from the keyboard.
void TPlatformTest::askToSaveAnswersItsKeys() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QMessageBox::StandardButton, answer);
    // A real box has to open, since an unattended one would answer by itself and never see the
    // key.
    TMessageBox::SetUnattended(false);
    // Set up before the question is asked, because AskToSave() does not return until the box is
    // closed; the key has to come from code that runs while the box is open.
    WhenModal<QMessageBox>([key, modifiers](QMessageBox& box) {
        // Shortcuts such as Alt+S are matched only in the active window, so a key sent too early
        // would be lost.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, key, modifiers);
    });
    QCOMPARE(TMessageBox::AskToSave(nullptr, "Save the changes?"), answer);
}

// Open and save dialogs share one queue: the open call takes the first name and the save call the
// second, which is empty and reads as a cancel. The last call finds the queue empty and gives the
// same result.
void TPlatformTest::fileDialogsAnswerQueuedNamesThenCancel() {
    const TFileRequest request{"Open", "/data/", "Text file (*.Txt)", "Txt"};
    TFileDialog::SetNextFileName("/data/line.txt");
    TFileDialog::SetNextFileName(QString());
    QCOMPARE(TFileDialog::GetOpenFileName(nullptr, request), QString("/data/line.txt"));
    QCOMPARE(TFileDialog::GetSaveFileName(nullptr, request), QString());
    QCOMPARE(TFileDialog::GetOpenFileName(nullptr, request), QString());
    // The record holds the request as the caller passed it, so tests can check what a dialog would
    // have been opened with.
    const TFileRequest last = TFileDialog::LastRequest();
    QCOMPARE(last.Directory, QString("/data/"));
    QCOMPARE(last.Filter, QString("Text file (*.Txt)"));
    QCOMPARE(last.DefaultSuffix, QString("Txt"));

    TFileDialog::ResetRecord();
    QVERIFY(TFileDialog::LastRequest().Directory.isEmpty());
}

void TPlatformTest::settingsKeyIsCreatedUnderConfigFolder() {
    // Set before the first call to Path(), which has to follow the variable as it stands now and
    // not the folder that RunUiTest() chose.
    qputenv("XDG_CONFIG_HOME", ConfigHome.path().toLocal8Bit());
    const QString key = ConfigHome.path() + "/Orvande/Initialisation/Varanel";
    QCOMPARE(TSettingsKey::Path(), key);
    // Asking for the path must not create the folder; only Create() does.
    QVERIFY(!QDir(key).exists());
    TSettingsKey::Create();
    QVERIFY(QDir(key).exists());
    // Creating a key that is already there is no error, and it adds nothing to the folder.
    TSettingsKey::Create();
    QVERIFY(QDir(key).isEmpty());
}

void TPlatformTest::settingsKeyThatCannotBeCreatedThrowsItsPath() {
    const QTemporaryDir folder;
    // A plain file takes the name of the first folder in the key's path, so no folder can be made
    // below it.
    QFile blocker(folder.filePath("Orvande"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    try {
        TSettingsKey::Create();
        QFAIL("no error for a key below a file");
    } catch (const std::runtime_error& error) {
        // The message has to name the full path, so that a user can tell which folder could not be
        // made.
        QVERIFY2(QString(error.what()).contains(TSettingsKey::Path()), error.what());
    }
}

void TPlatformTest::webPagesAreOnMakersSite() {
    const QUrl home = WebPageUrl(QString());
    QVERIFY(home.isValid());
    // Page addresses are formed by putting the page name straight after the home address, so the
    // home address has to end in a slash.
    QVERIFY(home.toString().endsWith('/'));
    QCOMPARE(WebPageUrl("Support/support.html"), QUrl(home.toString() + "Support/support.html"));
}

void TPlatformTest::manualIsFoundBesideOrInstalled_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("expectInstalled");
    QTest::newRow("build folder") << true << false << false;
    QTest::newRow("installed") << false << true << true;
    QTest::newRow("both: the one beside") << true << true << false;
    // With no manual in either place, the result is still the path beside the program, so a caller
    // gets a file name to report and must not take it as proof that the file exists.
    QTest::newRow("neither: reported beside") << false << false << false;
}

// A prefix as `cmake --install` lays it out: the program in bin/, its data folder beside bin/.
void TPlatformTest::manualIsFoundBesideOrInstalled() {
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(bool, expectInstalled);
    const QTemporaryDir prefix;
    const QDir bin(prefix.filePath("bin"));
    const QDir data(bin.filePath(BuildConfig::ManualFolderFromProgram));
    QVERIFY(QDir().mkpath(bin.path()) && QDir().mkpath(data.path()));
    const QString besideFile = bin.filePath("Varanel.html");
    // The data folder is reached by stepping up out of bin/, so the path is cleaned of its ".."
    // parts before it is compared as text.
    const QString installedFile = QDir::cleanPath(data.filePath("Varanel.html"));
    for (const auto& [present, file] : {std::pair{beside, besideFile}, std::pair{installed, installedFile}}) {
        if (present) {
            QFile manual(file);
            QVERIFY(manual.open(QIODevice::WriteOnly));
        }
    }

    // The program folder is passed with its trailing slash. The file beside the program wins
    // whenever it exists; the installed one is used only when that is missing.
    QCOMPARE(ManualFile(bin.path() + '/'), expectInstalled ? installedFile : besideFile);
    // Guards the build setting itself: the relative folder has to lead from bin/ into share/ of
    // the same prefix.
    QVERIFY(installedFile.startsWith(prefix.path() + "/share/"));
}

VARANEL_UI_TEST_MAIN(TPlatformTest)
#include "PlatformTest.moc"
