/*
 * Turns option text into checked values, answering nothing rather than a clamped or partial
 * result. The number and list helpers do the reading, and the limits are applied here. The spacing
 * parser is put together from the integer and level-list parsers. The array functions share one
 * catalogue picked by the borehole flag, so an index means something only together with the flag
 * it was parsed with.
 */
#include "cli/OptionValues.h"

#include "files/NumberList.h"
#include "files/NumberParse.h"
#include "generate/Compute.h"
#include "model/Origin.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

namespace {

// Factor 1 belongs to the plain level list, so an additional spacing starts at 2.
constexpr int32_t SmallestFactor = 2;
constexpr int32_t LargestFactor = 12;
// Surface catalogue indices.
constexpr int32_t DipoleDipoleArray = 2;
constexpr int32_t BoreholeEquatorialArray = 0;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal also compares the lengths, so a mere prefix of a name does
    // not match. The casts are needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::span<const TArrayEntry> Catalogue(bool borehole) {
    if (borehole) {
        return BoreholeArrays;
    }
    return SurfaceArrays;
}

} // namespace

std::optional<double> ParseCoordinate(std::string_view text) {
    const std::optional<double> value = ParseDecimalDouble(text);
    if (!value || std::fabs(*value) > LargestSurveyedCoordinate) {
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> ParseIntegerIn(std::string_view text, int32_t low, int32_t high) {
    const std::optional<int32_t> value = ParseDecimalInteger(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<TSpacing> ParseLevelList(std::string_view text) {
    TSpacing spacing{1.0F, {}};
    if (!SelectNumberList(text, spacing.Level)) {
        return std::nullopt;
    }
    return spacing;
}

std::optional<TGradientSeparations> ParseSeparationList(std::string_view text) {
    TGradientSeparations separations{};
    if (!SelectNumberList(text, separations)) {
        return std::nullopt;
    }
    return separations;
}

std::optional<TSpacing> ParseSpacingOption(std::string_view text) {
    // "3:1-6,8" splits into the factor "3" and the levels "1-6,8". The split is at the first
    // colon, so a later one stays in the level text.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int32_t> factor =
        ParseIntegerIn(text.substr(0, colon), SmallestFactor, LargestFactor);
    std::optional<TSpacing> spacing = ParseLevelList(text.substr(colon + 1));
    if (!factor || !spacing) {
        return std::nullopt;
    }
    spacing->Factor = static_cast<float>(*factor);
    return spacing;
}

std::optional<int32_t> ParseArray(std::string_view text, bool borehole) {
    const std::span<const TArrayEntry> catalogue = Catalogue(borehole);
    // The index is tried before the names. A number outside the catalogue is not refused here but
    // falls through to the name search.
    if (const auto index = ParseIntegerIn(text, 0, static_cast<int32_t>(catalogue.size()) - 1)) {
        return index;
    }
    const auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const TArrayEntry& entry) {
        return SameIgnoringCase(entry.Name, text);
    });
    if (found == catalogue.end()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(found - catalogue.begin());
}

std::string ArrayNames(bool borehole) {
    std::string names;
    for (const TArrayEntry& entry : Catalogue(borehole)) {
        names += names.empty() ? "" : ", ";
        names += entry.Name;
    }
    return names;
}

int32_t ArrayCount(bool borehole) {
    return static_cast<int32_t>(Catalogue(borehole).size());
}

std::string ArrayName(bool borehole, int32_t index) {
    // The index is not checked, so it must come from ParseArray or DefaultArray with the same
    // flag.
    return std::string(Catalogue(borehole)[static_cast<size_t>(index)].Name);
}

int32_t DefaultArray(bool borehole) {
    return borehole ? BoreholeEquatorialArray : DipoleDipoleArray;
}
