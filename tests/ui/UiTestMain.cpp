/*
 * Prepares the process and runs one test object; the platform and configuration variables are set
 * before the application object is built, because Qt chooses its platform plugin during that
 * construction.
 */
#include "UiTestMain.h"

#include "ui/Application.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

int RunUiTest(int argc, char** argv, QObject& test) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TApplication application(argc, argv);
    TMessageBox::SetUnattended(true);
    TMessageBox::SetRecording(true);
    TFileDialog::SetUnattended(true);
    return QTest::qExec(&test, argc, argv);
}
