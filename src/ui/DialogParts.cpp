/*
 * Builds the small named widgets and the button row that dialogs share, and wires the OK and
 * Cancel buttons to the closing slots of the dialog given.
 */
#include "ui/DialogParts.h"

#include "ui/NamedWidget.h"
#include "ui/ThemeIcon.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QPushButton* MakeOkButton(QDialog* dialog, const char* name, const QString& caption) {
    auto* button = MakeNamed<QPushButton>(name, ThemeIcon("dialog-ok"), caption);
    button->setDefault(true);
    // QDialog::accept is virtual, so a dialog that overrides it receives the click in its own
    // version and can refuse to close.
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

QPushButton* MakeCancelButton(QDialog* dialog, const char* name) {
    auto* button = MakeNamed<QPushButton>(name, ThemeIcon("dialog-cancel"), QStringLiteral("Cancel"));
    // Without auto-default, Enter goes to the default button even while Cancel has the focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    // The stretch comes before the buttons, so it takes the spare width on their left.
    row->addStretch();
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

QDoubleSpinBox* MakeCoordinateBox(QWidget* parent, const char* name, double largest, int decimals) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(-largest, largest);
    box->setDecimals(decimals);
    return box;
}

QLabel* MakeStaticText(const char* name) {
    auto* text = MakeNamed<QLabel>(name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setMinimumWidth(80);
    return text;
}
