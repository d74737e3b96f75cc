/*
 * Shows a sequence in two read-only tables on tab pages, one for quadripoles and one for
 * electrodes. FillSequenceGrids gives each grid a model built on the sequence. The viewer then
 * filters the grids' resize events and works out the column widths anew from each grid's current
 * width, so the user cannot drag them and no horizontal scroll bar is needed.
 */
#include "ui/Editsequence.h"

#include "ui/DialogParts.h"
#include "ui/ElectrodeTableModel.h"
#include "ui/NamedWidget.h"
#include "ui/QuadripoleTableModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int RowHeight = 21;
constexpr int FirstColumnWidth = 48;

QTableView* MakeGrid(const char* name) {
    auto* grid = MakeNamed<QTableView>(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::ClickFocus);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* rows = grid->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum is lifted first, so that it does not stand in the way of the row
    // height set next.
    rows->setMinimumSectionSize(0);
    rows->setDefaultSectionSize(RowHeight);
    rows->setFixedWidth(FirstColumnWidth);
    // Fixed mode stops the user from dragging columns, yet setColumnWidth still works from code.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return grid;
}

// A page of the viewer filled by its grid.
QWidget* MakePage(const char* name, QTableView* grid) {
    auto* page = MakeNamed<QWidget>(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return page;
}
} // namespace

void FillSequenceGrids(const TSequence& sequence, QTableView* quadripoleGd, QTableView* electrodeGd) {
    // A view does not own its model, so each model is made a child of its grid and is destroyed
    // with it.
    quadripoleGd->setModel(new TQuadripoleTableModel(sequence, quadripoleGd));
    electrodeGd->setModel(new TElectrodeTableModel(sequence, electrodeGd));
}

TEditSequenceFrm::TEditSequenceFrm(const TSequence& sequence, QWidget* parent) : QDialog(parent, Qt::Tool) {
    QuadripoleGd = MakeGrid("QuadripoleGd");
    ElectrodeGd = MakeGrid("ElectrodeGd");
    PageControl1 = MakeNamed<QTabWidget>("PageControl1");
    PageControl1->addTab(MakePage("QuadripoleTS", QuadripoleGd), QStringLiteral("Quadripole"));
    PageControl1->addTab(MakePage("ElectrodeTS", ElectrodeGd), QStringLiteral("Electrode"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    resize(602, 597);

    FillSequenceGrids(sequence, QuadripoleGd, ElectrodeGd);
    // The filters come after the models, so SetColumnWidths finds the columns it has to size.
    QuadripoleGd->installEventFilter(this);
    ElectrodeGd->installEventFilter(this);
}

void TEditSequenceFrm::SelectQuadripole(int index) {
    // Index 0 relies on the quadripole page being the first tab added.
    PageControl1->setCurrentIndex(0);
    const QModelIndex cell = QuadripoleGd->model()->index(index, 0);
    QuadripoleGd->setCurrentIndex(cell);
    // The grid selects single cells, so setCurrentIndex marks just one. Selecting through the
    // selection model afterwards widens that to the whole row; in the reverse order the row would
    // shrink back to a cell.
    QuadripoleGd->selectionModel()->select(cell,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QuadripoleGd->scrollTo(cell);
}

bool TEditSequenceFrm::eventFilter(QObject* watched, QEvent* event) {
    // The grid already has its new width when the event arrives. The event is not consumed, so the
    // grid still lays itself out.
    if (event->type() == QEvent::Resize && (watched == QuadripoleGd || watched == ElectrodeGd)) {
        SetColumnWidths(static_cast<QTableView*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

// The data columns share the grid's width W: four of (W - 73) / 6 and K of (2W - 146) / 6 for the
// quadripoles, three of (W - 71) / 3 for the electrodes.
void TEditSequenceFrm::SetColumnWidths(QTableView* grid) {
    const int width = grid->width();
    if (grid == QuadripoleGd) {
        // For a grid 602 wide, the four columns get 529 / 6 = 88 each and K gets 1058 / 6 = 176,
        // twice as much. With the row header of 48 that makes 576, within the width. A grid
        // narrower than 73 would give negative widths, hence the floor of 0.
        for (int column = 0; column < 4; ++column) {
            grid->setColumnWidth(column, std::max(0, (width - 73) / 6));
        }
        grid->setColumnWidth(4, std::max(0, (2 * width - 146) / 6));
    } else {
        for (int column = 0; column < 3; ++column) {
            // At the same width each electrode column gets 531 / 3 = 177.
            grid->setColumnWidth(column, std::max(0, (width - 71) / 3));
        }
    }
}
