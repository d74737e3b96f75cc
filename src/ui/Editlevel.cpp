/*
 * Lets the user check the depth levels of one spacing in a fixed grid of check boxes and hands
 * them back as an array of 0 and 1. The constructor reduces the factor to a nonzero whole number,
 * fills the list from the spacing and only then listens for changes. A mouse release passes the
 * event filter first, which notes Shift for LevelChanged to extend the change over a range. Each
 * way of accepting ends in BitBtn1Click, which may refuse; the spacing given is never written, so
 * the caller reads Levels() afterwards.
 */
#include "ui/Editlevel.h"

#include "ui/DialogParts.h"
#include "ui/NamedWidget.h"
#include "ui/platform/MessageBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int ItemHeight = 16;
constexpr int ColumnWidth = 72;
constexpr int Columns = 5;
// Rounded up so that each level has a cell: 64 levels in 5 columns give 68 / 5 = 13 rows, with one
// cell spare.
constexpr int RowsPerColumn = (LevelCount + Columns - 1) / Columns;

// The factor truncated towards zero; 1 in place of 0, and for a value no whole number can hold.
int32_t TruncatedFactor(float factor) {
    // The negated test also catches NaN, for which every comparison is false. Otherwise 2.7 gives
    // 2, -2.5 gives -2 and 0.4 gives 1, so LevelCaption never divides by zero.
    if (!(std::abs(factor) < 1.0e9F)) {
        return 1;
    }
    const auto truncated = static_cast<int32_t>(factor);
    return truncated == 0 ? 1 : truncated;
}

// Level n as a multiple of the dipole length: n / F when whole, "n/F" otherwise.
QString LevelCaption(int32_t n, int32_t factor) {
    // With factor 2, level 3 reads "3/2" and level 4 reads "2".
    return n % factor == 0 ? QString::number(n / factor) : QStringLiteral("%1/%2").arg(n).arg(factor);
}

QListWidget* MakeCheckList() {
    auto* list = MakeNamed<QListWidget>("CheckListBox1");
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setUniformItemSizes(true);
    list->setGridSize(QSize(ColumnWidth, ItemHeight));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The style may set the frame width, so it is applied before the width is read. With both
    // scroll bars off, the fixed size has to hold the whole grid.
    list->ensurePolished();
    const int frame = 2 * list->frameWidth();
    // The list starts a new column before an item would touch its last pixel row: one pixel of slack.
    list->setFixedSize(Columns * ColumnWidth + frame, RowsPerColumn * ItemHeight + 1 + frame);
    return list;
}
} // namespace

TEditLevelFrm::TEditLevelFrm(const TSpacing& spacing, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      LevelFactor(TruncatedFactor(spacing.Factor)) {
    setWindowTitle(QStringLiteral("Edit level"));
    SpacingLbl = MakeNamed<QLabel>("SpacingLbl");
    SpacingLbl->hide();
    QFont spacingFont = SpacingLbl->font();
    spacingFont.setBold(true);
    SpacingLbl->setFont(spacingFont);
    Label1 = MakeNamed<QLabel>("Label1", QStringLiteral("Depth level selection :"));
    CheckListBox1 = MakeCheckList();
    // Mouse events of a scroll area go to its viewport, so the filter is installed there and not
    // on the list.
    CheckListBox1->viewport()->installEventFilter(this);
    AllBtn = MakeNamed<QPushButton>("AllBtn", QStringLiteral("All"));
    NoneBtn = MakeNamed<QPushButton>("NoneBtn", QStringLiteral("None"));
    for (QPushButton* button : {AllBtn, NoneBtn}) {
        button->setAutoDefault(false);
    }
    BitBtn1 = MakeOkButton(this, "BitBtn1");
    // Filled before itemChanged is connected; otherwise each initial check state would run
    // LevelChanged and leave a range anchor the user never set.
    FillLevels(spacing);
    connect(AllBtn, &QPushButton::clicked, this, [this] { CheckAll(Qt::Checked); });
    connect(NoneBtn, &QPushButton::clicked, this, [this] { CheckAll(Qt::Unchecked); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, &TEditLevelFrm::LevelChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AllBtn);
    buttons->addWidget(NoneBtn);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SpacingLbl);
    layout->addWidget(Label1);
    layout->addWidget(CheckListBox1);
    layout->addLayout(buttons);
    // The window follows its layout's size, so it grows when ShowSpacing reveals the hidden label.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEditLevelFrm::ShowSpacing(int k) {
    const QString factor = QStringLiteral(" (%1 x spacing)").arg(LevelFactor);
    const std::array<QString, 3> names{QStringLiteral("First spacing"),
                                       QStringLiteral("Second spacing") + factor,
                                       QStringLiteral("Third spacing") + factor};
    // Any other k leaves the label as it is, hidden unless an earlier call showed it.
    if (k >= 0 && k < static_cast<int>(names.size())) {
        SpacingLbl->setText(names.at(static_cast<size_t>(k)));
        SpacingLbl->show();
    }
}

void TEditLevelFrm::CheckAll(Qt::CheckState state) {
    // Blocked so that LevelChanged does not run for each level and move the anchor.
    const QSignalBlocker quiet(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        CheckListBox1->item(i)->setCheckState(state);
    }
    CheckListBox1->viewport()->update();
    // With no anchor, the next Shift-click changes its own level only.
    RangeAnchor = -1;
}

void TEditLevelFrm::LevelChanged(QListWidgetItem* item) {
    const int changed = CheckListBox1->row(item);
    // The clicked item already has its new state. With the anchor at row 3 and a Shift-click
    // clearing row 7, rows 3 to 7 are cleared; min and max make it work upwards too. Signals are
    // blocked because each setCheckState would otherwise call this method again.
    if (ShiftClick && RangeAnchor >= 0) {
        const QSignalBlocker quiet(CheckListBox1);
        for (int i = std::min(RangeAnchor, changed); i <= std::max(RangeAnchor, changed); ++i) {
            CheckListBox1->item(i)->setCheckState(item->checkState());
        }
        CheckListBox1->viewport()->update();
    }
    // Cleared so that a later change from the keyboard is not taken for a range; the anchor moves
    // on every change, with or without Shift.
    ShiftClick = false;
    RangeAnchor = changed;
}

// The check box of a level changes on the mouse's release; whether Shift was held is noted first.
bool TEditLevelFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CheckListBox1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The viewport handles the release after this filter, so LevelChanged still sees the note;
        // the timer fires only once control is back in the event loop.
        ShiftClick = (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier) != 0;
        // A release beside the check boxes changes no level; the note does not outlive it.
        QTimer::singleShot(0, this, [this] { ShiftClick = false; });
    }
    return QDialog::eventFilter(watched, event);
}

void TEditLevelFrm::FillLevels(const TSpacing& spacing) {
    for (int32_t n = 1; n <= LevelCount; ++n) {
        auto* item = new QListWidgetItem(LevelCaption(n, LevelFactor), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Level n sits at index n - 1, which is also its row. Any nonzero value counts as checked,
        // and Levels() returns it as 1.
        item->setCheckState(spacing.Level[static_cast<size_t>(n - 1)] != 0 ? Qt::Checked : Qt::Unchecked);
    }
}

std::array<uint8_t, LevelCount> TEditLevelFrm::Levels() const {
    std::array<uint8_t, LevelCount> levels{};
    for (int i = 0; i < LevelCount; ++i) {
        levels[static_cast<size_t>(i)] = CheckListBox1->item(i)->checkState() == Qt::Checked ? 1 : 0;
    }
    return levels;
}

void TEditLevelFrm::BitBtn1Click() {
    const std::array<uint8_t, LevelCount> levels = Levels();
    const bool noLevel = std::find(levels.begin(), levels.end(), uint8_t{1}) == levels.end();
    // The test uses the truncated factor, so a spacing of 1.5 needs a level as well, while one of
    // factor 2 may be left empty.
    if (LevelFactor == 1 && noLevel) {
        TMessageBox::Show(this, QStringLiteral("Select at least one level"));
        return;
    }
    // The base version is named explicitly: a plain accept() would come back here through the
    // override without end.
    QDialog::accept();
}

void TEditLevelFrm::accept() {
    BitBtn1Click();
}

void TEditLevelFrm::keyPressEvent(QKeyEvent* event) {
    // Without a Cancel button, Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        // Marked as handled so that the key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TEditLevelFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred at each show within the screen area left free by task bars, using the size the
    // dialog has by then.
    move(screen()->availableGeometry().center() - rect().center());
}
