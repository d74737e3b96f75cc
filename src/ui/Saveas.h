#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TRadioGroup;

// The save options dialog "Save as ": shows the chosen file name and asks for the field separator
// and the sections to write. A new dialog always opens on "Tabulation" with both sections checked.
class TSaveAsFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TSaveAsFrm(QWidget* parent = nullptr);

    // Shows the file name in FileLbl, its leading directories shortened to fit the label.
    void SetFileName(const QString& fileName);
    // Comma, space or tab, from the item of SeparatorRg.
    char Separator() const;
    // The sections to write: SaveCoordinates and SaveQuadripoles as their boxes are checked.
    int Options() const;

  private:
    QGroupBox* MakeSaveInFileRg();

    QLabel* FileLbl;
    TRadioGroup* SeparatorRg;
    QGroupBox* SaveInFileRg;
    QCheckBox* ElectodeCoordinateCb;
    QCheckBox* QuadripoleArrayCb;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};
