#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The time one current injection takes in the field, in seconds: the instrument's cycle times its
// stacks. The operator sets it within the range of --injection-time in the option table.
inline constexpr double DefaultInjectionTime = 4.0;

// A time per injection written with a point as decimal separator ("4", "2.5"), within the range of
// --injection-time; nothing otherwise.
std::optional<double> ParseInjectionTime(std::string_view text);

// A field time above 0 written with a point as decimal separator, in seconds ("240", "240 s") or in
// minutes ("15 min"), as seconds; nothing otherwise.
std::optional<double> ParseFieldTime(std::string_view text);

// The estimated acquisition time of a sequence in seconds: its injections times the time of one.
double AcquisitionSeconds(int32_t injections, double secondsPerInjection);

// A duration rounded to the second, as hours, minutes and seconds: "1 h 05 min 20 s".
std::string FormatDuration(double seconds);
