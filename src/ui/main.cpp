#include "ui/Main.h"
#include "ui/Application.h"

#include <QTimer>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const QString fileName = application.DocumentArgument();
    try {
        TMainFrm mainFrm;
        mainFrm.show();
        mainFrm.activateWindow();
        // The file named is opened once the window is up, as File > Open opens it.
        if (!fileName.isEmpty()) {
            QTimer::singleShot(0, &mainFrm, [&mainFrm, fileName] { mainFrm.OpenDocumentFile(fileName); });
        }
        TApplication::exec();
    } catch (...) {
        TApplication::ShowCurrentException();
    }
    return 0;
}
