#pragma once

#include "ui/ViewerTableModel.h"

#include <vector>

struct TSequence;

// The defined electrodes of a document for the sequence viewer: one row per electrode numbered 1 to
// 2000, in ascending order, with X, Y and Z in "#0.00". The row header holds the number.
// The document must not change while the model is in use.
class TElectrodeTableModel : public TViewerTableModel {
    Q_OBJECT
  public:
    explicit TElectrodeTableModel(const TSequence& sequence, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

  protected:
    QString CellText(int row, int column) const override;
    QString RowHeader(int row) const override;

  private:
    const TSequence& Sequence;
    // The slot of each row.
    std::vector<size_t> Slots;
};
