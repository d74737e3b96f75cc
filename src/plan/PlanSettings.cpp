/*
 * Writes the choices kept between runs as text and reads them back. Both directions walk the one
 * list in Settings, where each entry pairs a writer with a reader for the same field, so a new
 * kept choice needs a new entry there. Readers check the value first and touch the options only
 * when it is accepted, so one damaged line leaves the other choices alone.
 */
#include "plan/PlanSettings.h"

#include "plan/OptimiserName.h"
#include "plan/PlanOptionTable.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Takes the text only when the whole of it is a number: "4 s" stops before the end and is refused.
// NaN fails Holds, as both its comparisons are false.
std::optional<double> ReadNumber(std::string_view text, const TNumberRange& range) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && range.Holds(value) ? std::optional(value) : std::nullopt;
}

// Reads a number within the range of the table's option.
auto NumberOf(std::string_view flag) {
    // The flag is captured as a view, so it must outlive the list of settings, as a string literal
    // does; the range is looked up at each read.
    return [flag](std::string_view text) { return ReadNumber(text, OptionRange(flag)); };
}

std::optional<bool> ReadFlag(std::string_view text) {
    if (text == "true") {
        return true;
    }
    return text == "false" ? std::optional(false) : std::nullopt;
}

// One kept choice: its name, how it is written and how it is read back (false when refused).
struct TSetting {
    std::string_view Name;
    std::function<std::string(const TPlanOptions&)> Write;
    std::function<bool(std::string_view, TPlanOptions&)> Read;
};

template <typename T, typename Parse>
std::function<bool(std::string_view, TPlanOptions&)> Reader(Parse parse, T TPlanOptions::*member) {
    return [=](std::string_view text, TPlanOptions& options) {
        const auto value = parse(text);
        if (value) {
            options.*member = static_cast<T>(*value);
        }
        return value.has_value();
    };
}

// Like Reader, for a field inside Quality, which a pointer to a member of TPlanOptions cannot
// reach.
template <typename T, typename Parse>
std::function<bool(std::string_view, TPlanOptions&)> QualityReader(Parse parse, T TQualityOptions::*member) {
    return [=](std::string_view text, TPlanOptions& options) {
        const auto value = parse(text);
        if (value) {
            options.Quality.*member = *value;
        }
        return value.has_value();
    };
}

const std::vector<TSetting>& Settings() {
    // Captured by value below, since this local is gone once the first call returns while the
    // static list keeps its writers.
    const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    static const std::vector<TSetting> settings{
        {"optimise", [=](const TPlanOptions& o) { return flag(o.Optimise); },
         Reader(ReadFlag, &TPlanOptions::Optimise)},
        {"optimiser", [](const TPlanOptions& o) { return std::string(OptimiserName(o.Optimiser)); },
         Reader(OptimiserFromName, &TPlanOptions::Optimiser)},
        {"injection-time", [](const TPlanOptions& o) { return OptionNumberText(o.InjectionTime); },
         Reader(NumberOf("--injection-time"), &TPlanOptions::InjectionTime)},
        {"reciprocals", [](const TPlanOptions& o) { return OptionNumberText(o.Quality.ReciprocalFraction); },
         QualityReader(
             [](std::string_view t) {
                 // The table's --reciprocals row holds no numbers, so the range stands here. It
                 // includes 0, which is what PlanSettingsText writes for no reciprocals; the words
                 // "none" and "all" are refused.
                 return ReadNumber(t, {0.0, 1.0});
             },
             &TQualityOptions::ReciprocalFraction)},
        {"polarisation-window",
         [](const TPlanOptions& o) { return OptionNumberText(o.Quality.PolarisationWindow); },
         QualityReader(NumberOf("--polarisation-window"), &TQualityOptions::PolarisationWindow)},
        {"avoid-polarisation", [=](const TPlanOptions& o) { return flag(o.Quality.AvoidPolarisation); },
         QualityReader(ReadFlag, &TQualityOptions::AvoidPolarisation)},
        {"snap-tolerance", [](const TPlanOptions& o) { return OptionNumberText(o.SnapTolerance); },
         Reader(NumberOf("--snap-tolerance"), &TPlanOptions::SnapTolerance)},
    };
    return settings;
}

} // namespace

std::string PlanSettingsText(const TPlanOptions& options) {
    std::string text;
    for (const TSetting& setting : Settings()) {
        text += std::string(setting.Name) + "=" + setting.Write(options) + "\n";
    }
    return text;
}

void ReadPlanSettings(std::string_view text, TPlanOptions& options) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // With "optimise=false" as the first line, end is 14 and the rest starts at 15; a last
        // line without a newline empties the text and ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t equals = line.find('=');
        for (const TSetting& setting : Settings()) {
            if (equals != std::string_view::npos && line.substr(0, equals) == setting.Name) {
                // A refused value has changed nothing, so the result needs no check; when a name
                // comes twice, the last accepted value stays.
                setting.Read(line.substr(equals + 1), options);
            }
        }
    }
}
