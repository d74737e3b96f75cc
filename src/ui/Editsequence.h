#pragma once

#include <QDialog>

struct TSequence;
class QTabWidget;
class QTableView;

// Gives the viewer's grids the document's quadripoles (with K) and its defined electrodes.
void FillSequenceGrids(const TSequence& sequence, QTableView* quadripoleGd, QTableView* electrodeGd);

// The sequence viewer: the quadripole table on the page "Quadripole" and the electrode table on the
// page "Electrode", read from the document given at creation, which the viewer does not own and
// which must not change while it is open.
class TEditSequenceFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TEditSequenceFrm(const TSequence& sequence, QWidget* parent = nullptr);

    // Shows the quadripole page with the row of quadripole `index` (from 0) selected and in view.
    void SelectQuadripole(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetColumnWidths(QTableView* grid);

    QTabWidget* PageControl1;
    QTableView* QuadripoleGd;
    QTableView* ElectrodeGd;
};
