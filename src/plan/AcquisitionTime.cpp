/*
 * Reads times typed by the user, multiplies them up to a sequence's duration and prints durations.
 * Both parsers accept only text that is a number from end to end, apart from the unit of a field
 * time.
 */
#include "plan/AcquisitionTime.h"

#include "plan/PlanOptionTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

std::optional<double> ParseInjectionTime(std::string_view text) {
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !OptionRange("--injection-time").Holds(seconds)) {
        return std::nullopt;
    }
    return seconds;
}

std::optional<double> ParseFieldTime(std::string_view text) {
    double scale = 1.0;
    // A bare number keeps the scale 1 and counts as seconds. For "15 min" the unit goes first,
    // then the blank, and 15 × 60 gives 900.
    for (const auto& [unit, seconds] : {std::pair<std::string_view, double>{"min", 60.0}, {"s", 1.0}}) {
        if (text.ends_with(unit)) {
            text.remove_suffix(unit.size());
            scale = seconds;
            break;
        }
    }
    while (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Written as !(value > 0.0) so that NaN is refused too; from_chars also reads "inf", which
    // isfinite stops.
    if (error != std::errc{} || stop != end || !(value > 0.0) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value * scale;
}

double AcquisitionSeconds(int32_t injections, double secondsPerInjection) {
    return static_cast<double>(injections) * secondsPerInjection;
}

std::string FormatDuration(double seconds) {
    // Rounded before it is split, so 59.6 s gives "0 h 01 min 00 s" and not 60 seconds.
    const auto total = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%lld h %02lld min %02lld s", total / 3600, total / 60 % 60,
                  total % 60);
    return text.data();
}
