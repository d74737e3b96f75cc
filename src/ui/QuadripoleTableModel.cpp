/*
 * Supplies the sequence viewer's table with electrode numbers and geometric factors, read from the
 * sequence and formatted one cell at a time.
 */
#include "ui/QuadripoleTableModel.h"

#include "optimise/Statistics.h"
#include "ui/LocaleNumbers.h"

#include <algorithm>

namespace {
enum TQuadripoleColumn { ColumnA, ColumnB, ColumnM, ColumnN, ColumnK };
} // namespace

// The row count is taken once, held within 0 and MaxQuadripoles, so a negative QuadCount gives an
// empty table.
TQuadripoleTableModel::TQuadripoleTableModel(const TSequence& sequence, QObject* parent)
    : TViewerTableModel({QStringLiteral("# Ca"), QStringLiteral("# Cb"), QStringLiteral("# Pm"),
                         QStringLiteral("# Pn"), QStringLiteral("K factor")},
                        parent),
      Sequence(sequence), Rows(std::clamp(sequence.QuadCount, 0, MaxQuadripoles)),
      DecimalSeparator(LocaleDecimalSeparator()) {}

int TQuadripoleTableModel::rowCount(const QModelIndex& parent) const {
    // Qt may ask for the children of a cell; a flat table has none.
    return parent.isValid() ? 0 : Rows;
}

QString TQuadripoleTableModel::CellText(int row, int column) const {
    const TQuadripole& quadripole = Sequence.Quadripoles[static_cast<size_t>(row)];
    switch (column) {
    case ColumnA:
        return QString::number(quadripole.A);
    case ColumnB:
        return QString::number(quadripole.B);
    case ColumnM:
        return QString::number(quadripole.M);
    case ColumnN:
        return QString::number(quadripole.N);
    // ColumnK ends up here. The factor is not cached, and GeometricFactor takes the zero-based
    // row, not the number in the row header.
    default:
        return QString::fromStdString(
            FormatGeometricFactor(GeometricFactor(Sequence, row), DecimalSeparator));
    }
}

QString TQuadripoleTableModel::RowHeader(int row) const {
    return QString::number(row + 1);
}
