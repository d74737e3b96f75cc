#pragma once

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QDialog;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

// A button of the OK kind: the default button, closing the dialog with the OK result.
QPushButton* MakeOkButton(QDialog* dialog, const char* name, const QString& caption = QStringLiteral("OK"));
// A button of the Cancel kind: closes the dialog with the Cancel result.
QPushButton* MakeCancelButton(QDialog* dialog, const char* name);
// The dialog's buttons in a row, pushed to the right.
QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// A box for one coordinate in metres, from -largest to largest with the decimals given.
QDoubleSpinBox* MakeCoordinateBox(QWidget* parent, const char* name, double largest, int decimals);
// A sunken static text showing a value.
QLabel* MakeStaticText(const char* name);
