#pragma once

#include <QApplication>

// The application object of the desktop program: named "Varanel", with the program's icon. An
// exception that a handler lets escape is shown in a message box with its text, and the program
// carries on.
class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The file named on the command line ("varanel FILE"), or an empty text; --help and --version
    // are answered and end the program.
    QString DocumentArgument();

    // Shows the text of the exception being handled; call it inside a catch block.
    static void ShowCurrentException();
};
