#pragma once

#include "model/Sequence.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The depth-level dialog "Edit level": the 64 levels of one spacing, each shown as a multiple of the
// spacing's dipole length (n, or n/F when n is not a multiple of the factor F). There is no Cancel;
// OK is refused with "Select at least one level" while a spacing of factor 1 has no level checked.
// All and None check or clear every level; a Shift-click checks or clears a range.
class TEditLevelFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TEditLevelFrm(const TSpacing& spacing, QWidget* parent = nullptr);

    // F: the spacing's factor truncated to a whole number, 1 in place of 0.
    int32_t Factor() const { return LevelFactor; }
    // 1 for every checked level, 0 for the others.
    std::array<uint8_t, LevelCount> Levels() const;
    // Names the spacing edited under the caption: spacing k (0, 1 or 2) of the array panel.
    void ShowSpacing(int k);

  public slots:
    void BitBtn1Click();
    // The OK button's close runs its check first.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FillLevels(const TSpacing& spacing);
    void CheckAll(Qt::CheckState state);
    // A level checked or cleared with Shift held gives the levels from the one changed before to
    // it the same state.
    void LevelChanged(QListWidgetItem* item);

    int32_t LevelFactor;
    QLabel* SpacingLbl;
    QLabel* Label1;
    QListWidget* CheckListBox1;
    QPushButton* AllBtn;
    QPushButton* NoneBtn;
    QPushButton* BitBtn1;
    // The level changed last, and whether Shift was held when the mouse changed the next one.
    int RangeAnchor = -1;
    bool ShiftClick = false;
};
