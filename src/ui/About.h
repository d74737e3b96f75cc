#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The about box: the program's picture, name, version and comment lines, and the name of the
// operating system it runs on.
class TAboutBoxFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBoxFrm(QWidget* parent = nullptr);

  private:
    void BuildControls();
    void FormCreate();

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QPlainTextEdit* Memo1;
    QLabel* Image1;
    QLabel* WindowsLbl;
};
