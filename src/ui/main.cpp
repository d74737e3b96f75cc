#include "ui/Main.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        TMainFrm mainFrm;
        mainFrm.show();
        mainFrm.activateWindow();
        TApplication::exec();
    } catch (...) {
        TApplication::ShowCurrentException();
    }
    return 0;
}
