/*
 * Answers a view's questions about columns, cells and captions from a fixed header list and from
 * texts the subclass works out on demand, turning away other roles and places outside the table.
 */
#include "ui/ViewerTableModel.h"

#include <utility>

TViewerTableModel::TViewerTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), Headers(std::move(headers)) {}

int TViewerTableModel::columnCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(Headers.size());
}

QVariant TViewerTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return CellText(index.row(), index.column());
}

QVariant TViewerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
    if (role != Qt::DisplayRole || section < 0 || section >= count) {
        return {};
    }
    return orientation == Qt::Horizontal ? Headers[section] : RowHeader(section);
}
