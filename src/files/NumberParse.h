#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A decimal integer with an optional sign and nothing else around it, within 32 bits.
std::optional<int32_t> ParseDecimalInteger(std::string_view text);

// A decimal real with an optional sign, a point as decimal separator and an optional exponent
// ("-1.5", "2.", ".25", "3e-2"), nothing else around it, rounded to the nearest float. Infinities,
// NaN, hexadecimal forms and values beyond the float range are not numbers.
std::optional<float> ParseDecimalReal(std::string_view text);

// The same in double precision, for coordinates of any magnitude (UTM northings).
std::optional<double> ParseDecimalDouble(std::string_view text);
