#include "plan/AcquisitionTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

std::optional<double> ParseInjectionTime(std::string_view text) {
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !(seconds >= ShortestInjectionTime) ||
        !(seconds <= LongestInjectionTime)) {
        return std::nullopt;
    }
    return seconds;
}

double AcquisitionSeconds(int32_t injections, double secondsPerInjection) {
    return static_cast<double>(injections) * secondsPerInjection;
}

std::string FormatDuration(double seconds) {
    const auto total = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%lld h %02lld min %02lld s", total / 3600, total / 60 % 60,
                  total % 60);
    return text.data();
}
