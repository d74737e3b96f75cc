/*
 * Asks whether the selected cells are to be incremented or deleted and turns the state of the
 * controls into enum values. The constructor sets the function choice beside the increment panel,
 * and PresetForSelection sets and locks the direction from the shape of the selection. The getters
 * read straight from the widgets, with no second copy to keep in step. Radio item indexes are cast
 * to and from the enums, so the order of the captions must match the enum values.
 */
#include "ui/Incgrid.h"

#include "ui/DialogParts.h"
#include "ui/NamedWidget.h"
#include "ui/RadioGroup.h"
#include "ui/TypedLengthValidator.h"
#include "ui/UpDown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int StepMaxTyped = 3;
constexpr int StepMin = -2000;
constexpr int StepMax = 2000;
constexpr int StepTxtWidth = 60;
} // namespace

TIncGridFrm::TIncGridFrm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setWindowTitle(QStringLiteral("Grid function"));
    SelectionRg = MakeNamed<TRadioGroup>(
        "SelectionRg", QString(),
        QStringList{QStringLiteral("Increment electrode value"), QStringLiteral("Delete all selection")});
    SelectionRg->SetItemIndex(static_cast<int>(TGridFunction::Increment));
    // The slot uses IncrementPanel, which has no value until MakeIncrementPanel runs below, so no
    // click may be delivered before then.
    connect(SelectionRg, &TRadioGroup::Clicked, this, &TIncGridFrm::SelectionRgClick);
    BitBtn1 = MakeOkButton(this, "BitBtn1", QStringLiteral("Apply"));
    BitBtn2 = MakeCancelButton(this, "BitBtn2");

    auto* choices = new QHBoxLayout;
    choices->addWidget(SelectionRg);
    choices->addWidget(MakeIncrementPanel());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(ButtonRow({BitBtn1, BitBtn2}));
    resize(484, 181);
}

QWidget* TIncGridFrm::MakeIncrementPanel() {
    IncrementPanel = MakeNamed<QWidget>("IncrementPanel");
    QSizePolicy keepPlace = IncrementPanel->sizePolicy();
    // The hidden panel still holds its place in the layout, so the function choice beside it does
    // not shift when Delete is picked.
    keepPlace.setRetainSizeWhenHidden(true);
    IncrementPanel->setSizePolicy(keepPlace);
    TypeOfIncrementRg = MakeNamed<TRadioGroup>("TypeOfIncrementRg", QStringLiteral("Increment in :"),
                                               QStringList{QStringLiteral("Row"), QStringLiteral("Column")});
    TypeOfIncrementRg->SetItemIndex(static_cast<int>(TIncrementIn::Row));
    StepLbl = MakeNamed<QLabel>("StepLbl", QStringLiteral("Step :"));
    StepTxt = MakeNamed<QLineEdit>("StepTxt", QStringLiteral("1"));
    StepTxt->setValidator(new TTypedLengthValidator(StepTxt, StepMaxTyped));
    StepUD = MakeNamed<TUpDown>("StepUD", StepTxt, StepMin, StepMax, 1, true);
    StepTxt->setFixedWidth(StepTxtWidth);
    StepUD->setFixedHeight(StepTxt->sizeHint().height());
    StepLbl->setBuddy(StepTxt);

    auto* step = new QHBoxLayout;
    step->addWidget(StepLbl);
    step->addWidget(StepTxt);
    step->addWidget(StepUD);
    step->addStretch();
    auto* layout = new QVBoxLayout(IncrementPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TypeOfIncrementRg);
    layout->addLayout(step);
    return IncrementPanel;
}

void TIncGridFrm::PresetForSelection(int columnCount, int rowCount) {
    const bool oneRow = rowCount == 1;
    // A single cell is both one row and one column, and the row wins: 1 by 1 gives Row, locked.
    // One column of 5 rows gives Column, locked; 3 columns by 4 rows gives Row, left free.
    const bool oneColumn = !oneRow && columnCount == 1;
    TypeOfIncrementRg->SetItemIndex(static_cast<int>(oneColumn ? TIncrementIn::Column : TIncrementIn::Row));
    TypeOfIncrementRg->setEnabled(!oneRow && !oneColumn);
}

// An index other than Delete's reads as Increment, so deletion is reported only when that item is
// the one selected.
TGridFunction TIncGridFrm::Function() const {
    return SelectionRg->ItemIndex() == static_cast<int>(TGridFunction::Delete) ? TGridFunction::Delete
                                                                               : TGridFunction::Increment;
}

TIncrementIn TIncGridFrm::IncrementIn() const {
    return TypeOfIncrementRg->ItemIndex() == static_cast<int>(TIncrementIn::Column) ? TIncrementIn::Column
                                                                                    : TIncrementIn::Row;
}

int32_t TIncGridFrm::Step() const {
    // An empty box therefore cannot be told from a typed 0.
    return StepTxt->text().toInt();
}

void TIncGridFrm::SelectionRgClick() {
    // Hiding leaves the direction and step as they were, so they reappear when the operator
    // returns to Increment.
    IncrementPanel->setVisible(Function() == TGridFunction::Increment);
}
