#include "ui/ElectrodeGridView.h"

#include "ui/ElectrodeCellDelegate.h"
#include "ui/ElectrodeGridModel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>

#include <algorithm>

namespace {

constexpr int DefaultColumnWidth = 44;
constexpr int CornerMargin = 12;

} // namespace

TElectrodeGridView::TElectrodeGridView(TElectrodeGridModel* model, QWidget* parent)
    : QTableView(parent), Model(model), Corner(findChild<QAbstractButton*>()),
      EditingTriggers(AnyKeyPressed | EditKeyPressed) {
    setModel(model);
    setItemDelegate(new TElectrodeCellDelegate(
        [this](const QModelIndex& index, QString& text) { return EditorOpening(index, text); }, this));
    setEditTriggers(EditingTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Pressing a header cell starts a move of its row or column; it selects nothing.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
        header->setSectionsMovable(true);
        connect(header, &QHeaderView::sectionMoved, this, [this, header](int, int fromVisual, int toVisual) {
            SectionMoved(header, fromVisual, toVisual);
        });
    }
    if (Corner != nullptr) {
        Corner->installEventFilter(this);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &TElectrodeGridView::FitHeaders);
}

void TElectrodeGridView::CommitEditor() {
    QWidget* editor = indexWidget(currentIndex());
    if (editor != nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TElectrodeGridView::DiscardEditor() {
    QWidget* editor = indexWidget(currentIndex());
    if (editor != nullptr) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TElectrodeGridView::OpenEditor() {
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        edit(current, AllEditTriggers, nullptr);
    }
}

void TElectrodeGridView::SetEditing(bool editing) {
    setEditTriggers(editing ? EditingTriggers : NoEditTriggers);
}

bool TElectrodeGridView::Editing() const {
    return editTriggers() != NoEditTriggers;
}

QPoint TElectrodeGridView::CurrentCell() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? QPoint(current.column() + 1, current.row() + 1) : QPoint(0, 0);
}

QRect TElectrodeGridView::SelectionBounds() const {
    QRect bounds;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        bounds |= QRect(range.left() + 1, range.top() + 1, range.width(), range.height());
    }
    return bounds.isEmpty() ? QRect(CurrentCell(), QSize(1, 1)) : bounds;
}

QPoint TElectrodeGridView::SelectionStart() const {
    const QRect bounds = SelectionBounds();
    const QPoint anchor = Anchor.isValid() ? QPoint(Anchor.column() + 1, Anchor.row() + 1) : QPoint();
    const bool corner = (anchor.x() == bounds.left() || anchor.x() == bounds.right()) &&
                        (anchor.y() == bounds.top() || anchor.y() == bounds.bottom());
    return corner ? anchor : CurrentCell();
}

bool TElectrodeGridView::SingleCellSelected() const {
    return SelectionBounds().size() == QSize(1, 1);
}

void TElectrodeGridView::MakeCurrent(int32_t col, int32_t row) {
    const QModelIndex cell = model()->index(row - 1, col - 1);
    if (!cell.isValid()) {
        return;
    }
    setCurrentIndex(cell);
    Anchor = cell;
    // An editor about to open elsewhere opens here instead once its opening is abandoned.
    if (Editing() && !OpeningEditor) {
        edit(cell, AllEditTriggers, nullptr);
    }
}

// The receiver of GetEditText may move the current cell away from the cell about to be edited:
// then no editor opens there, and one opens on the new current cell when this opening is over.
// A key typed into a range selected from the keyboard edits its current cell alone, which the
// receiver then checks like any other.
bool TElectrodeGridView::EditorOpening(const QModelIndex& index, QString& text) {
    if (!SingleCellSelected()) {
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    }
    {
        const QScopedValueRollback opening(OpeningEditor, true);
        emit GetEditText(index.column() + 1, index.row() + 1, text);
    }
    if (currentIndex() == index) {
        return true;
    }
    ReopenOnCurrent = true;
    return false;
}

bool TElectrodeGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    if (!ReopenOnCurrent) {
        return opened;
    }
    ReopenOnCurrent = false;
    return QTableView::edit(currentIndex(), AllEditTriggers, nullptr);
}

// A move without Shift begins a new selection where it lands.
void TElectrodeGridView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    if (!event->modifiers().testFlag(Qt::ShiftModifier) && currentIndex() != before) {
        Anchor = currentIndex();
    }
}

void TElectrodeGridView::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        PressedIndex = indexAt(event->position().toPoint());
        if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
            Anchor = PressedIndex;
        }
    }
}

void TElectrodeGridView::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove();
    QTableView::mouseMoveEvent(event);
}

// A drag moves the current cell along; it goes back to where the selection began.
void TElectrodeGridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && PressedIndex.isValid()) {
        selectionModel()->setCurrentIndex(PressedIndex, QItemSelectionModel::NoUpdate);
        emit Click();
    }
    emit MouseUp();
}

void TElectrodeGridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) {
        emit KeyUp(event->key(), event->modifiers());
    }
}

// The header keeps its sections in their places, showing the positions; the cells move instead.
void TElectrodeGridView::SectionMoved(QHeaderView* header, int fromVisual, int toVisual) {
    if (RestoringSection) {
        return;
    }
    {
        const QScopedValueRollback restoring(RestoringSection, true);
        header->moveSection(toVisual, fromVisual);
    }
    CommitEditor();
    if (header == verticalHeader()) {
        Model->MoveRow(fromVisual + 1, toVisual + 1);
        emit RowMoved(fromVisual + 1, toVisual + 1);
    } else {
        Model->MoveColumn(fromVisual + 1, toVisual + 1);
        emit ColumnMoved(fromVisual + 1, toVisual + 1);
    }
}

void TElectrodeGridView::FitHeaders() {
    const int cornerWidth = fontMetrics().horizontalAdvance(Model->Cell(0, 0)) + CornerMargin;
    verticalHeader()->setMinimumWidth(cornerWidth);
    FitColumnWidth();
}

// Every column is as wide as the widest X in the header row, 44 pixels at least. The X grow or
// fall evenly along the row, so the widest is the first or the last.
void TElectrodeGridView::FitColumnWidth() {
    QHeaderView* header = horizontalHeader();
    int width = DefaultColumnWidth;
    const int lastColumn = Model->columnCount() - 1;
    if (lastColumn >= 0) {
        width = std::max({width, header->sectionSizeHint(0), header->sectionSizeHint(lastColumn)});
    }
    header->setDefaultSectionSize(width);
}

bool TElectrodeGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Corner && event->type() == QEvent::Paint) {
        PaintCorner();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// Drawn as a header section holding the corner text, the way the headers beside it are drawn.
void TElectrodeGridView::PaintCorner() {
    QStyleOptionHeader option;
    option.initFrom(Corner);
    option.rect = Corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = Model->Cell(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QPainter painter(Corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, Corner);
}
