// Numbers as the operator sees and types them, in the locale the program runs in.
#include "UiTestMain.h"

#include "ui/LocaleNumbers.h"

#include <QLocale>
#include <QTest>

#include <optional>

// The data columns keep their values as Qt meta-types, so both optional types are declared before
// a table uses them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<float>)
Q_DECLARE_METATYPE(std::optional<int32_t>)

namespace {

// Language and country are both fixed, so the expected separators do not depend on the machine's
// settings.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale French(QLocale::French, QLocale::France);

} // namespace

class TLocaleNumbersTest : public QObject {
    Q_OBJECT
  private slots:
    void formatReal_data();
    void formatReal();
    void readReal_data();
    void readReal();
    void readInteger_data();
    void readInteger();
    // Runs after every data row. The default locale is global to the program, and readInteger sets
    // none, so the French left by the last readReal row would otherwise reach it.
    void cleanup() { QLocale::setDefault(English); }
};

void TLocaleNumbersTest::formatReal_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << English << 2.5 << "2.50";
    QTest::newRow("leading digit") << English << -0.25 << "-0.25";
    // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 0.12.
    QTest::newRow("half away from zero") << English << 0.125 << "0.13";
    QTest::newRow("no thousands separator") << English << 12345.0 << "12345.00";
    QTest::newRow("decimal comma") << French << -2.5 << "-2,50";
}

void TLocaleNumbersTest::formatReal() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    // FormatReal takes no locale, so the default has to be set before the call.
    QLocale::setDefault(locale);
    QCOMPARE(FormatReal(value), text);
}

void TLocaleNumbersTest::readReal_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<float>>("value");
    QTest::newRow("point") << English << "2.5" << std::optional<float>(2.5F);
    QTest::newRow("blanks and sign") << English << " -5 " << std::optional<float>(-5.0F);
    QTest::newRow("exponent") << English << "1e2" << std::optional<float>(100.0F);
    QTest::newRow("text") << English << "abc" << std::optional<float>();
    QTest::newRow("empty") << English << "" << std::optional<float>();
    // A group separator is refused outright, so "1,000" becomes neither 1000 nor 1. This matches
    // formatReal, which writes none.
    QTest::newRow("thousands separator") << English << "1,000" << std::optional<float>();
    // Refused although a float can hold an infinity.
    QTest::newRow("infinity") << English << "inf" << std::optional<float>();
    QTest::newRow("decimal comma") << French << "2,5" << std::optional<float>(2.5F);
    QTest::newRow("point under a decimal comma") << French << "2.5" << std::optional<float>();
}

void TLocaleNumbersTest::readReal() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<float>, value);
    QLocale::setDefault(locale);
    // Exact comparison works because 2.5, -5 and 100 have exact float values. An empty optional
    // equals only another empty one, so a refusal cannot pass as 0.
    QCOMPARE(ReadReal(text), value);
}

void TLocaleNumbersTest::readInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int32_t>>("value");
    QTest::newRow("number") << "2000" << std::optional<int32_t>(2000);
    QTest::newRow("negative") << "-999" << std::optional<int32_t>(-999);
    QTest::newRow("blanks") << " 12 " << std::optional<int32_t>(12);
    // A fraction is refused, not cut down to 1.
    QTest::newRow("real") << "1.5" << std::optional<int32_t>();
    QTest::newRow("text") << "ab" << std::optional<int32_t>();
    QTest::newRow("empty") << "" << std::optional<int32_t>();
}

void TLocaleNumbersTest::readInteger() {
    QFETCH(QString, text);
    QFETCH(std::optional<int32_t>, value);
    QCOMPARE(ReadInteger(text), value);
}

VARANEL_UI_TEST_MAIN(TLocaleNumbersTest)
#include "LocaleNumbersTest.moc"
