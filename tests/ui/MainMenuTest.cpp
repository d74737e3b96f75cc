// Start and close of the main window, its Help menu, and what happens to an exception a handler
// lets escape.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "ui/GuardedHandler.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/SettingsKey.h"
#include "ui/platform/VersionInfo.h"
#include "ui/platform/WebPages.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <stdexcept>

namespace {

// Throws from a handler, and from its event handler on a user event.
class TThrower : public QObject {
  public:
    void Throw() { throw std::runtime_error("The disk is full"); }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            Throw();
        }
        return QObject::event(event);
    }
};

// Records the addresses the desktop is asked to open instead of starting a browser.
class TUrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> Opened;

  public slots:
    void Open(const QUrl& url) { Opened.append(url); }
};

// Points the XDG configuration folder somewhere else for the life of the object.
class TConfigHome {
  public:
    explicit TConfigHome(const QString& path) : Saved(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
    }
    ~TConfigHome() { qputenv("XDG_CONFIG_HOME", Saved); }
    TConfigHome(const TConfigHome&) = delete;
    TConfigHome& operator=(const TConfigHome&) = delete;

  private:
    QByteArray Saved;
};

THelpWindow* ShownHelpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* help = qobject_cast<THelpWindow*>(window);
        if (help != nullptr && help->isVisible()) {
            return help;
        }
    }
    return nullptr;
}

} // namespace

class TMainMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TMessageBox::ResetRecord(); }
    void windowStartsWithItsTitleSizeAndFolders();
    void closeCreatesSettingsKey();
    void closeReportsSettingsKeyErrorAndStillCloses();
    void helpTopicsReportsMissingManual();
    void helpWindowOpensManualAtItsTop();
    void webCommandsOpenMakersPages_data();
    void webCommandsOpenMakersPages();
    void aboutBoxShowsProgramAndSystem();
    void exceptionInHandlerIsShownAndSurvived();
    void exceptionReachingEventLoopIsShownAndSurvived();
    void windowTitlesGetNothingAdded();
    void menusOpenFromKeyboard();
};

void TMainMenuTest::windowStartsWithItsTitleSizeAndFolders() {
    TMainWindowFixture fixture;
    QCOMPARE(fixture.Window().windowTitle(), QString("Varanel"));
    // 994 x 760 on a screen that has room for it, never larger than the screen; wider and taller
    // where the controls need more room to show in full.
    const QSize size = fixture.Window().size();
    const QSize wanted = QSize(994, 760).boundedTo(fixture.Window().screen()->availableGeometry().size());
    QVERIFY(size.height() >= wanted.height() && size.height() >= fixture.Window().minimumSize().height());
    QVERIFY(size.width() >= wanted.width() && size.width() >= fixture.Window().minimumSize().width());
    QCOMPARE(fixture.Window().LastDirectory, QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(fixture.Document().NbChannel, 10);
}

void TMainMenuTest::closeCreatesSettingsKey() {
    const QTemporaryDir folder;
    const TConfigHome home(folder.path());
    TMainWindowFixture fixture;
    QVERIFY(!QDir(TSettingsKey::Path()).exists());

    QVERIFY(fixture.Window().close());
    QCOMPARE(TSettingsKey::Path(), folder.path() + "/Orvande/Initialisation/Varanel");
    QVERIFY(QDir(TSettingsKey::Path()).exists());
    QVERIFY(QDir(TSettingsKey::Path()).isEmpty());
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

void TMainMenuTest::closeReportsSettingsKeyErrorAndStillCloses() {
    const QTemporaryDir folder;
    QFile blocker(folder.filePath("Orvande"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TConfigHome home(folder.path());
    TMainWindowFixture fixture;

    QVERIFY(fixture.Window().close());
    QVERIFY(fixture.Window().isHidden());
    QVERIFY(TMessageBox::LastText().startsWith("The settings key " + TSettingsKey::Path() +
                                               " cannot be created"));
}

void TMainMenuTest::helpTopicsReportsMissingManual() {
    TMainWindowFixture fixture;
    Trigger(fixture, "Rubriquedaide1");

    THelpWindow* help = ShownHelpWindow();
    QVERIFY(help != nullptr);
    const QString page = help->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY2(page.contains(QCoreApplication::applicationDirPath() + "/Varanel.html"), qPrintable(page));
    QVERIFY(page.contains("cannot be read"));
    help->close();
}

void TMainMenuTest::helpWindowOpensManualAtItsTop() {
    THelpWindow* help = THelpWindow::Open(VARANEL_HELP_MANUAL);
    auto* browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser->documentTitle().contains("Varanel"));
    QVERIFY(browser->toPlainText().contains("Multi-channel optimization"));
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());

    QCOMPARE(THelpWindow::Open(VARANEL_HELP_MANUAL), help);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    help->close();
}

void TMainMenuTest::webCommandsOpenMakersPages_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    QTest::newRow("home page") << "Homepage1"
                               << "";
    QTest::newRow("product support") << "Productsupport1"
                                     << "Support/support.html";
    QTest::newRow("last update") << "Lastupdate1"
                                 << "Support/Download/Download_geophy.html";
}

void TMainMenuTest::webCommandsOpenMakersPages() {
    QFETCH(QString, action);
    QFETCH(QString, page);
    TUrlRecorder recorder;
    const QString scheme = WebPageUrl(QString()).scheme();
    QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
    TMainWindowFixture fixture;
    Trigger(fixture, action.toLatin1().constData());
    QDesktopServices::unsetUrlHandler(scheme);

    QCOMPARE(recorder.Opened, QList<QUrl>{WebPageUrl(page)});
    QVERIFY(recorder.Opened.front().toString().endsWith("/" + page));
}

void TMainMenuTest::aboutBoxShowsProgramAndSystem() {
    TMainWindowFixture fixture;
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* about = QApplication::activeModalWidget();
        if (about == nullptr) {
            return;
        }
        shown << about->windowTitle() << about->findChild<QLabel*>("ProductName")->text()
              << about->findChild<QLabel*>("Version")->text()
              << about->findChild<QLabel*>("WindowsLbl")->text()
              << about->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        QTest::mouseClick(about->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    });
    Trigger(fixture, "Apropos1");

    QCOMPARE(shown, (QStringList{"About", "Varanel", VersionText(ProgramVersion()), OperatingSystemName(),
                                 ProgramComments().join('\n')}));
    QVERIFY(shown.value(2).startsWith("V"));
    QVERIFY(!shown.value(3).isEmpty());
}

// A handler of the program that throws, connected as the program connects its handlers.
void TMainMenuTest::exceptionInHandlerIsShownAndSurvived() {
    TMainWindowFixture fixture;
    TThrower thrower;
    ConnectHandler(fixture.Find<QPushButton>("VerifGridBtn"), &QPushButton::clicked, &thrower,
                   &TThrower::Throw);
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("VerifGridBtn");

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"The disk is full"});
    QVERIFY(fixture.Window().isVisible());
    fixture.Click("New3Btn");
    QVERIFY(fixture.Find("QuadripolePanel1")->isVisible());
}

// An exception that escapes an event handler reaches the event loop, which shows it too.
void TMainMenuTest::exceptionReachingEventLoopIsShownAndSurvived() {
    TMainWindowFixture fixture;
    TThrower thrower;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);

    QCOMPARE(TMessageBox::ShownTexts(), QStringList{"The disk is full"});
    fixture.Click("Next1Btn");
    QVERIFY(fixture.Find("Next2Btn")->isEnabled());
}

// Qt's platform windows add the application's display name, when one is set, to the title of every
// window. None is set (the display name follows the name), so that each window shows its own title
// alone: "Save as ", "Computed", "Edit level", "Grid function", "About".
void TMainMenuTest::windowTitlesGetNothingAdded() {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Probe");
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(displayName, QString("Probe"));
}

// F10 opens the first menu; every menu and every command of the menus the window builds has a
// mnemonic.
void TMainMenuTest::menusOpenFromKeyboard() {
    TMainWindowFixture fixture;
    auto* file = fixture.Find<QMenu>("File1");
    QTest::keyClick(&fixture.Window(), Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    file->close();
    for (const char* name : {"File1", "Edit1", "Voir1", "Orvandeontheweb1"}) {
        QVERIFY2(fixture.Find<QMenu>(name)->title().contains('&'), name);
    }
    for (const char* name : {"Open1", "Saveas1", "Quit1", "Undo1", "Redo1", "GridFunction1", "Rubriquedaide1",
                             "Homepage1", "Productsupport1", "Lastupdate1", "Apropos1"}) {
        QVERIFY2(fixture.Window().findChild<QAction*>(name)->text().contains('&'), name);
    }
}

VARANEL_UI_TEST_MAIN(TMainMenuTest)
#include "MainMenuTest.moc"
