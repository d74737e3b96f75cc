/*
 * Lays out one radio button per item and uses the item's index as its button id, so the button
 * group does the lookups.
 */
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), Buttons(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        Buttons->addButton(button, index);
        layout->addWidget(button);
    }
    connect(Buttons, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
}

int TRadioGroup::ItemIndex() const {
    return Buttons->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    // An index without a button, -1 included, is ignored and leaves the present choice checked.
    // Setting a button this way does not send Clicked.
    if (QRadioButton* button = Item(index)) {
        button->setChecked(true);
    }
}

QRadioButton* TRadioGroup::Item(int index) const {
    return static_cast<QRadioButton*>(Buttons->button(index));
}
