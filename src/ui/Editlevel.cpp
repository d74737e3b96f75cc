#include "ui/Editlevel.h"

#include "ui/DialogParts.h"
#include "ui/NamedWidget.h"
#include "ui/platform/MessageBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int ItemHeight = 16;
constexpr int ColumnWidth = 72;
constexpr int Columns = 5;
constexpr int RowsPerColumn = (LevelCount + Columns - 1) / Columns;

// The factor truncated towards zero; 1 in place of 0, and for a value no whole number can hold.
int32_t TruncatedFactor(float factor) {
    if (!(std::abs(factor) < 1.0e9F)) {
        return 1;
    }
    const auto truncated = static_cast<int32_t>(factor);
    return truncated == 0 ? 1 : truncated;
}

// Level n as a multiple of the dipole length: n / F when whole, "n/F" otherwise.
QString LevelCaption(int32_t n, int32_t factor) {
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
    Label1 = MakeNamed<QLabel>("Label1", QStringLiteral("Depth level selection :"));
    CheckListBox1 = MakeCheckList();
    BitBtn1 = MakeOkButton(this, "BitBtn1");
    FillLevels(spacing);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(CheckListBox1);
    layout->addLayout(ButtonRow({BitBtn1}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEditLevelFrm::FillLevels(const TSpacing& spacing) {
    for (int32_t n = 1; n <= LevelCount; ++n) {
        auto* item = new QListWidgetItem(LevelCaption(n, LevelFactor), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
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
    if (LevelFactor == 1 && noLevel) {
        TMessageBox::Show(this, QStringLiteral("Select at least one level"));
        return;
    }
    QDialog::accept();
}

void TEditLevelFrm::accept() {
    BitBtn1Click();
}

void TEditLevelFrm::keyPressEvent(QKeyEvent* event) {
    // Without a Cancel button, Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TEditLevelFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    move(screen()->availableGeometry().center() - rect().center());
}
