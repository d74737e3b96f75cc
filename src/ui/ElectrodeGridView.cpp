#include "ui/ElectrodeGridView.h"

#include "ui/ElectrodeGridModel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

constexpr int DefaultColumnWidth = 44;
constexpr int CornerMargin = 12;

} // namespace

TElectrodeGridView::TElectrodeGridView(TElectrodeGridModel* model, QWidget* parent)
    : QTableView(parent), Model(model), Corner(findChild<QAbstractButton*>()) {
    setModel(model);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (Corner != nullptr) {
        Corner->installEventFilter(this);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &TElectrodeGridView::FitCornerText);
}

void TElectrodeGridView::CommitEditor() {
    QWidget* editor = indexWidget(currentIndex());
    if (editor != nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TElectrodeGridView::FitCornerText() {
    const int cornerWidth = fontMetrics().horizontalAdvance(Model->Cell(0, 0)) + CornerMargin;
    verticalHeader()->setMinimumWidth(cornerWidth);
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
