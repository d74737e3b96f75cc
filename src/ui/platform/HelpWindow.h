#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// The window of the help manual. It stands on its own beside the main window, closes with the
// program, and reports a manual it cannot read in its own page.
class THelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Shows the manual at its top, in the help window already open or in a new one.
    static THelpWindow* Open(const QString& manual);

  private:
    THelpWindow();
    void Load(const QString& manual);

    QTextBrowser* Browser;
};
