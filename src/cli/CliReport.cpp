/*
 * Formats the figures of a finished run, either as captioned lines for reading or as one JSON
 * object for programs. FiguresText and FiguresJson compute no plan themselves: they take the
 * TRunFigures filled by the run and hand the data-quality part to QualityText and AddQualityJson.
 * Figures of the optimised stage are shown only when the options say the run optimised, and
 * optional figures only when they hold a value. The JSON keys come out in the order they are set
 * here.
 */
#include "cli/CliReport.h"

#include "cli/CliPoints.h"
#include "cli/CliQualityReport.h"
#include "plan/OptimiserName.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

using TJson = nlohmann::ordered_json;

// The shortest decimal that reads back to the float, held as the double of that decimal, which the
// JSON writer prints with the same digits.
TJson FloatNumber(float value) {
    // The shortest form of a float needs far fewer than 32 characters, so there is room for the
    // terminator written below.
    std::array<char, 32> digits{};
    // to_chars writes no terminating zero, and strtod needs one to know where the number ends.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    *end = '\0';
    // Widening the float directly would show digits it never had: 0.1F would print as
    // 0.10000000149011612, while the double read from the text "0.1" prints as 0.1.
    return std::strtod(digits.data(), nullptr);
}

// An empty value leaves the caption without a trailing space.
std::string Line(const char* caption, const std::string& value) {
    return "  " + std::string(caption) + (value.empty() ? "" : " " + value) + "\n";
}

std::string Line(const char* caption, int32_t value) {
    return Line(caption, std::to_string(value));
}

std::string TimeLine(double seconds) {
    return Line("Acquisition time :", FormatDuration(seconds));
}

} // namespace

std::string FiguresText(const TRunFigures& figures) {
    const TSequenceStatistics& s = figures.Plan.Statistics;
    std::string text = "Original sequence statistics\n";
    text += Line("Quad. number :", s.OriginalQuadCount);
    text += Line("Number of injection :", s.OriginalInjections);
    text += Line("Number of channel(s) used :", s.OriginalChannelsUsed);
    text += TimeLine(figures.Plan.OriginalAcquisitionTime);
    if (figures.Options.Optimise) {
        text += "Optimized sequence statistics\n";
        text += Line("Quad. number :", s.OptimizedQuadCount);
        text += Line("Number of injection :", s.OptimizedInjections);
        text += Line("Number of channels finally used :", s.OptimizedChannelsUsed);
        text += Line("Optimization gain :", FormatGain(s.Gain, "."));
        text += TimeLine(figures.Plan.OptimizedAcquisitionTime);
    }
    text += QualityText(figures);
    // Four fixed decimals keep the two resolutions comparable: 0.5 is shown as 0.5000. The JSON
    // report gives them unrounded.
    const auto fraction = [](double value) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.4f", value);
        return std::string(text.data());
    };
    if (figures.Armr) {
        text += Line("Average relative model resolution :", fraction(*figures.Armr));
    }
    if (figures.ArmrFullSet) {
        text += Line("Against every configuration, unweighed :", fraction(*figures.ArmrFullSet));
    }
    return text;
}

std::string FiguresJson(const TSequence& sequence, const TRunFigures& figures, bool points, bool borehole) {
    const TSequenceStatistics& s = figures.Plan.Statistics;
    const bool optimised = figures.Options.Optimise;
    TJson json;
    json["grid"] = {{"x_offset", FloatNumber(sequence.XGridOffset)},
                    {"yz_offset", FloatNumber(sequence.YZGridOffset)},
                    {"x_spacing", FloatNumber(sequence.XGridSpacing)},
                    {"yz_spacing", FloatNumber(sequence.YZGridSpacing)},
                    {"x_size", sequence.XGridSize},
                    {"yz_size", sequence.YZGridSize},
                    {"electrodes", sequence.NbNodes}};
    json["original"] = {{"quadripoles", s.OriginalQuadCount},
                        {"injections", s.OriginalInjections},
                        {"channels_used", s.OriginalChannelsUsed},
                        {"acquisition_time_s", figures.Plan.OriginalAcquisitionTime}};
    // Both keys are absent when nothing was cut, so a reader takes a missing "truncated" as false.
    if (figures.Plan.QuadripolesNotGenerated > 0) {
        json["truncated"] = true;
        json["quadripoles_not_generated"] = figures.Plan.QuadripolesNotGenerated;
    }
    if (optimised) {
        // The gain is optional even in an optimised run, and is then null while its key stays.
        json["optimised"] = {{"quadripoles", s.OptimizedQuadCount},
                             {"injections", s.OptimizedInjections},
                             {"channels_used", s.OptimizedChannelsUsed},
                             {"gain", s.Gain ? TJson(*s.Gain) : TJson(nullptr)},
                             {"acquisition_time_s", figures.Plan.OptimizedAcquisitionTime}};
    }
    json["channels"] = sequence.NbChannel;
    // The conditional needs both branches to be of one type, hence the explicit TJson around the
    // name and the null.
    json["optimiser"] =
        optimised ? TJson(std::string(OptimiserName(figures.Options.Optimiser))) : TJson(nullptr);
    json["injections_lower_bound"] = figures.Plan.InjectionsLowerBound;
    AddQualityJson(json, figures);
    if (figures.Armr) {
        json["armr"] = *figures.Armr;
    }
    if (figures.ArmrFullSet) {
        json["armr_full_set"] = *figures.ArmrFullSet;
    }
    // The reason decides whether the counts are written: they are set for runs without a cut too,
    // where they would say nothing of use.
    if (!figures.BudgetCut.empty()) {
        json["budget_cut"] = {{"requested", figures.BudgetRequested},
                              {"used", figures.BudgetUsed},
                              {"reason", figures.BudgetCut}};
    }
    // Set last, so the long list follows the figures.
    if (points) {
        json["points"] = PointsJson(sequence, borehole);
    }
    // Without an indent argument dump writes the object on a single line, and the newline ends it.
    // A number that is not finite is written as null.
    return json.dump() + "\n";
}
