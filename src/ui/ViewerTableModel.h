#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// A read-only table of the sequence viewer: captioned columns, a row header standing for the fixed
// first column, and cell texts worked out only when they are drawn.
class TViewerTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TViewerTableModel(QStringList headers, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  protected:
    // Called for rows and columns inside the table only.
    virtual QString CellText(int row, int column) const = 0;
    virtual QString RowHeader(int row) const = 0;

  private:
    QStringList Headers;
};
