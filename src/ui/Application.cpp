#include "ui/Application.h"

#include "ui/platform/MessageBox.h"
#include "ui/platform/VersionInfo.h"

#include <QCommandLineParser>
#include <QIcon>

#include <exception>

// It has no display name apart from its name: Qt's platform windows would add one to the title of
// every window, and each window shows its own title alone.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Varanel");
    // The desktop entry installed with the program, by which desktops match its windows.
    setDesktopFileName("example.orvande.Varanel");
    const TVersion version = ProgramVersion();
    setApplicationVersion(QString("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Patch));
    setWindowIcon(QIcon(":/Varanel.png"));
}

QString TApplication::DocumentArgument() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Plans measurement sequences for multi-electrode resistivity surveys.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A sequence file to open, as File > Open does.", "[file]");
    parser.process(arguments());
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : files.first();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

void TApplication::ShowCurrentException() {
    QString text;
    try {
        throw;
    } catch (const std::exception& error) {
        text = QString::fromLocal8Bit(error.what());
    } catch (...) {
        text = "An unknown error occurred.";
    }
    TMessageBox::Show(activeWindow(), text, QMessageBox::Critical);
}
