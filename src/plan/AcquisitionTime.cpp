#include "plan/AcquisitionTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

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
