#pragma once

#include <QValidator>

class QLineEdit;

// Limits what the operator types into an edit box to MaxLength characters, while the program
// (an up-down for instance) may still put a longer text there and the operator may shorten it.
class TTypedLengthValidator : public QValidator {
    Q_OBJECT
  public:
    TTypedLengthValidator(QLineEdit* edit, int maxLength);

    State validate(QString& input, int& position) const override;

  private:
    QLineEdit* Edit;
    int MaxLength;
};
