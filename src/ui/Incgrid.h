#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;
class TUpDown;

// What the grid-function dialog does to the selected range: the items of SelectionRg.
enum class TGridFunction { Increment = 0, Delete = 1 };
// Along what the increment runs: the items of TypeOfIncrementRg.
enum class TIncrementIn { Row = 0, Column = 1 };

// The grid-function dialog "Grid function", opened on a range of electrode-grid cells.
// It only collects the choice; the caller fills or clears the range.
class TIncGridFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TIncGridFrm(QWidget* parent = nullptr);

    // Presets "Increment in :" for a selection of that many columns and rows: several of both leave
    // it free on "Row", a single row fixes "Row", a single column fixes "Column".
    void PresetForSelection(int columnCount, int rowCount);

    TGridFunction Function() const;
    TIncrementIn IncrementIn() const;
    // The number in StepTxt, 0 when it is not an integer.
    int32_t Step() const;

  public slots:
    void SelectionRgClick();

  private:
    QWidget* MakeIncrementPanel();

    TRadioGroup* SelectionRg;
    QWidget* IncrementPanel;
    TRadioGroup* TypeOfIncrementRg;
    QLabel* StepLbl;
    QLineEdit* StepTxt;
    TUpDown* StepUD;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};
