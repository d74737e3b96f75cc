/*
 * Turns a typed list such as "1-3,8" into flags, and flags back into such a list. SelectNumberList
 * cuts the text at its commas and hands each piece to SelectItem, which has both bounds checked by
 * NumberIn before it touches a flag. NumberListText goes the other way by scanning for runs of set
 * flags.
 */
#include "files/NumberList.h"

#include "files/NumberParse.h"

#include <optional>

namespace {

std::optional<int32_t> NumberIn(std::string_view text, int32_t high) {
    const std::optional<int32_t> value = ParseDecimalInteger(text);
    return value && *value >= 1 && *value <= high ? value : std::nullopt;
}

// Sets the flags of one item: "n" or "first-last".
bool SelectItem(std::string_view item, std::span<uint8_t> flags) {
    const auto high = static_cast<int32_t>(flags.size());
    const size_t dash = item.find('-');
    const std::optional<int32_t> first = NumberIn(item.substr(0, dash), high);
    // Without a dash the item is a range of one number, so "8" sets flags[7] alone. A leading dash
    // leaves the first bound empty, which does not parse.
    const std::optional<int32_t> last =
        dash == std::string_view::npos ? first : NumberIn(item.substr(dash + 1), high);
    if (!first || !last || *first > *last) {
        return false;
    }
    for (int32_t number = *first; number <= *last; ++number) {
        flags[static_cast<size_t>(number - 1)] = 1;
    }
    return true;
}

} // namespace

bool SelectNumberList(std::string_view text, std::span<uint8_t> flags) {
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // At the last item comma is npos and substr cuts the huge length to the rest. An empty
        // text or a trailing comma gives an empty item, which is refused.
        if (!SelectItem(text.substr(start, comma - start), flags)) {
            return false;
        }
        if (comma == std::string_view::npos) {
            return true;
        }
        start = comma + 1;
    }
}

std::string NumberListText(std::span<const uint8_t> flags) {
    std::string text;
    for (size_t first = 0; first < flags.size(); ++first) {
        if (flags[first] == 0) {
            continue;
        }
        size_t last = first;
        while (last + 1 < flags.size() && flags[last + 1] != 0) {
            ++last;
        }
        text += (text.empty() ? "" : ",") + std::to_string(first + 1);
        // Positions are 0-based: flags 3 to 5 give "4-6", while flags 3 and 4 give "4,5".
        if (last >= first + 2) {
            text += "-" + std::to_string(last + 1);
        } else if (last == first + 1) {
            text += "," + std::to_string(last + 1);
        }
        first = last;
    }
    return text;
}
