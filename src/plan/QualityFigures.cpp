/*
 * Turns the polarisation window into a number of injections, and reads the window and the
 * reciprocal fraction from text, with nullopt for a refused entry.
 */
#include "plan/QualityFigures.h"

#include "plan/PlanOptionTable.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<double> ParseFixed(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // The fixed format stops at the e of "6e1", so an exponent is refused; "inf" and "nan" do
    // parse and are caught by isfinite.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

int32_t PolarisationWindowInjections(double windowSeconds, double secondsPerInjection) {
    // Written as negated comparisons so that NaN also gives 0.
    if (!(windowSeconds > 0.0) || !(secondsPerInjection > 0.0)) {
        return 0;
    }
    // A small tolerance keeps 60 s ÷ 4 s at 15 whatever the rounding of the division.
    return static_cast<int32_t>(std::ceil(windowSeconds / secondsPerInjection - 1e-9));
}

std::optional<double> ParsePolarisationWindow(std::string_view text) {
    const std::optional<double> seconds = ParseFixed(text);
    if (!seconds || !OptionRange("--polarisation-window").Holds(*seconds)) {
        return std::nullopt;
    }
    return seconds;
}

std::optional<double> ParseReciprocalFraction(std::string_view text) {
    if (text == "all") {
        return 1.0;
    }
    const std::optional<double> fraction = ParseFixed(text);
    if (!fraction || !(*fraction > 0.0) || *fraction > 1.0) {
        return std::nullopt;
    }
    return fraction;
}
