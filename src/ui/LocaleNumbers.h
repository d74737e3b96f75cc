#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// Numbers as the operator sees and types them, with the decimal separator of the locale the program
// runs in: the system's, unless a test pins another with QLocale::setDefault.

// The decimal separator of the operator's regional settings, for the number formatters of the core.
std::string LocaleDecimalSeparator();

// The real number in the pattern "#0.00": at least one integer digit, exactly two decimals.
QString FormatReal(double value);

// The text without the blanks around it and with the locale's decimal separator written as a point,
// for the parsers of the core; nothing when it holds a point that is not the locale's separator.
std::optional<std::string> WithDecimalPoint(const QString& text);

// The text read as a real number (blanks around it allowed), or nothing when it is not one.
std::optional<float> ReadReal(const QString& text);

// The text read as a decimal integer (blanks around it allowed), or nothing when it is not one.
std::optional<int32_t> ReadInteger(const QString& text);
