#pragma once

#include <QObject>

// Runs the Qt Test object the way every desktop test runs: on the offscreen platform (unless
// another is set), in a pinned English locale, with a temporary XDG configuration folder, inside
// the program's own application object, and with message boxes and file dialogs that answer
// themselves (OK, Cancel) unless a test queues answers.
int RunUiTest(int argc, char** argv, QObject& test);

#define VARANEL_UI_TEST_MAIN(TestClass)                                                                      \
    int main(int argc, char** argv) {                                                                        \
        TestClass test;                                                                                      \
        return RunUiTest(argc, argv, test);                                                                  \
    }
