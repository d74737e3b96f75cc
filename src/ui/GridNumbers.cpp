/*
 * Reduces cell text to a usable electrode number: unreadable text, 0 and 2001 all give 0.
 */
#include "ui/GridNumbers.h"

#include "ui/LocaleNumbers.h"

int32_t GridElectrodeNumber(const QString& text) {
    const int32_t number = ReadInteger(text).value_or(0);
    return number >= 1 && number <= LastGridElectrode ? number : 0;
}
