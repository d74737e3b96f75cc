#pragma once

#include <string>

// The real number pattern "#0.00": at least one integer digit, exactly two decimals, a leading "-" for
// negative values and no thousands separators. The exact binary value is rounded to the nearest
// hundredth, half away from zero (0.125 gives 0.13; 2.675f, stored as 2.67499995..., gives 2.67; the
// double 0.015, stored as 0.01499999..., gives 0.01). A float passes through unchanged. A value that
// rounds to zero has no sign. Infinities and NaN give "INF", "-INF" and "NAN".
std::string FormatTwoDecimals(double value, char decimalSeparator);

// The shortest decimal text with a point that reads back to the same float ("2", "0.5", "1e+20"); a
// zero has no sign.
std::string FormatShortest(float value);
// The same for a double.
std::string FormatShortest(double value);
