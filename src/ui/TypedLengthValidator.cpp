/*
 * Judges an input by its length alone, against the limit and the box's own text; the box owns the
 * validator.
 */
#include "ui/TypedLengthValidator.h"

#include <QLineEdit>

TTypedLengthValidator::TTypedLengthValidator(QLineEdit* edit, int maxLength)
    : QValidator(edit), Edit(edit), MaxLength(maxLength) {}

QValidator::State TTypedLengthValidator::validate(QString& input, int& /*position*/) const {
    if (input.size() <= MaxLength || input.size() < Edit->text().size()) {
        return Acceptable;
    }
    return Invalid;
}
