#pragma once

#include "ui/ViewerTableModel.h"

#include <string>

struct TSequence;

// The quadripole table of a document for the sequence viewer: one row per quadripole with A, B, M, N
// and its geometric factor K, worked out when a row is drawn. The row header holds the sequence
// number. The document must not change while the model is in use.
class TQuadripoleTableModel : public TViewerTableModel {
    Q_OBJECT
  public:
    explicit TQuadripoleTableModel(const TSequence& sequence, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

  protected:
    QString CellText(int row, int column) const override;
    QString RowHeader(int row) const override;

  private:
    const TSequence& Sequence;
    int Rows;
    std::string DecimalSeparator;
};
