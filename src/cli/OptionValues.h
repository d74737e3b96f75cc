#pragma once

#include "model/Sequence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The values the command-line options take, read from their text. Each answers nothing when the text
// is not accepted.

// A whole decimal number from low to high.
std::optional<int32_t> ParseIntegerIn(std::string_view text, int32_t low, int32_t high);

// A real-world coordinate (an offset, an origin) with a point as decimal separator, in double precision,
// at most LargestSurveyedCoordinate in size.
std::optional<double> ParseCoordinate(std::string_view text);

// Depth levels 1 to 64 as a comma-separated list of numbers and ranges, as in "1-6,8"; answers a
// spacing of factor 1 with exactly those levels selected.
std::optional<TSpacing> ParseLevelList(std::string_view text);

// The multiple-gradient array's separation factors, flag s - 1 for s.
using TGradientSeparations = std::array<uint8_t, GradientSeparationCount>;
// Separation factors 1 to 30 as a list like the levels, as in "4,8" or "1-6".
std::optional<TGradientSeparations> ParseSeparationList(std::string_view text);

// A second or third spacing as factor:levels, the factor from 2 to 12, as in "3:1-6,8".
std::optional<TSpacing> ParseSpacingOption(std::string_view text);

// An array of the surface or borehole catalogue, by index or by name (letter case ignored).
std::optional<int32_t> ParseArray(std::string_view text, bool borehole);
// The array of a new document: dipole-dipole, or the borehole equatorial dipole-dipole array.
int32_t DefaultArray(bool borehole);
// The name of an array of the catalogue; the index must be inside it.
std::string ArrayName(bool borehole, int32_t index);
// The names of the catalogue, comma-separated, for messages.
std::string ArrayNames(bool borehole);
// The number of arrays in the catalogue.
int32_t ArrayCount(bool borehole);
