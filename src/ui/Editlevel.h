#pragma once

#include "model/Sequence.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

// The depth-level dialog "Edit level": the 64 levels of one spacing, each shown as a multiple of the
// spacing's dipole length (n, or n/F when n is not a multiple of the factor F). There is no Cancel;
// OK is refused with "Select at least one level" while a spacing of factor 1 has no level checked.
class TEditLevelFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TEditLevelFrm(const TSpacing& spacing, QWidget* parent = nullptr);

    // F: the spacing's factor truncated to a whole number, 1 in place of 0.
    int32_t Factor() const { return LevelFactor; }
    // 1 for every checked level, 0 for the others.
    std::array<uint8_t, LevelCount> Levels() const;

  public slots:
    void BitBtn1Click();
    // The OK button's close runs its check first.
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FillLevels(const TSpacing& spacing);

    int32_t LevelFactor;
    QLabel* Label1;
    QListWidget* CheckListBox1;
    QPushButton* BitBtn1;
};
