/*
 * Converts between numbers written in the locale's form and the point form used by the parsers and
 * formatters. FormatReal replaces the point on the way out, and WithDecimalPoint restores it for
 * ReadReal.
 */
#include "ui/LocaleNumbers.h"

#include "files/NumberParse.h"
#include "model/NumberFormat.h"

#include <QLocale>

std::string LocaleDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

QString FormatReal(double value) {
    const QString text = QString::fromStdString(FormatTwoDecimals(value, '.'));
    return QString(text).replace('.', QString::fromStdString(LocaleDecimalSeparator()));
}

std::optional<std::string> WithDecimalPoint(const QString& text) {
    const QString separator = QString::fromStdString(LocaleDecimalSeparator());
    QString number = text.trimmed();
    // With a comma as separator, "1,5" becomes "1.5" but a typed "1.5" is refused.
    if (separator != "." && number.contains('.')) {
        return std::nullopt;
    }
    return number.replace(separator, ".").toStdString();
}

std::optional<float> ReadReal(const QString& text) {
    const std::optional<std::string> number = WithDecimalPoint(text);
    return number ? ParseDecimalReal(*number) : std::nullopt;
}

std::optional<int32_t> ReadInteger(const QString& text) {
    return ParseDecimalInteger(text.trimmed().toStdString());
}
