/*
 * Turns the design options into a budget in injections and a noise model. The parser fills the
 * option texts, then ReadDesignOptions settles the budget and ReadDesignModel the model; both ask
 * app.count, so the options must be declared and the arguments parsed first. A refused value goes
 * to reject and the reader still returns normally, so the caller has to keep track of refusals
 * itself. SequenceArmr applies such design options to a sequence already made.
 */
#include "cli/CliDesign.h"

#include "cli/OptionValues.h"
#include "design/ResolutionMeasure.h"
#include "design/SurveyDesign.h"
#include "files/NumberParse.h"
#include "plan/AcquisitionTime.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace {

// Each injection measures at least one quadripole, so a larger budget could not fit the table.
constexpr int32_t LargestBudget = MaxQuadripoles;
// 30 days are 2592000 seconds, a figure the refusal in ReadDesignOptions spells out by hand:
// change both together.
constexpr double LongestDesignTime = 30.0 * 24.0 * 3600.0;

} // namespace

// The parameter is a CLI::App, so these calls reach the library's own add_option and add_flag,
// which TCliApp hides but does not override. The options are therefore declared on every run, and
// the readers rely on it: CLI::App::count throws for an option it does not know.
void DeclareDesignOptions(CLI::App& app, TDesignTexts& texts) {
    app.add_option("--design", texts.Injections,
                   "Design the measurements of a line for resolution within this many injections "
                   "(replaces the array's quadripoles)")
        ->type_name("INJECTIONS");
    app.add_option("--design-time", texts.Time,
                   "Design for resolution within this field time in seconds (240 or 240s) or minutes "
                   "(15min), with --injection-time per injection")
        ->type_name("SECONDS|MINUTESmin");
    app.add_option("--noise-percent", texts.NoisePercent,
                   "Weigh a design's configurations by a noise model: the relative error in percent "
                   "(default 2)")
        ->type_name("P");
    app.add_option("--noise-floor-mv", texts.NoiseFloor,
                   "The noise model's voltage floor in millivolts (default 0.1)")
        ->type_name("MV");
    app.add_option("--current-ma", texts.Current,
                   "The noise model's injected current in milliamperes (default 100)")
        ->type_name("MA");
    app.add_option("--resistivity", texts.Resistivity,
                   "The noise model's half-space resistivity in ohm.m (default 100)")
        ->type_name("OHMM");
    app.add_flag("--design-avoid-polarisation", texts.AvoidPolarisation,
                 "Weigh polarisation hazards against resolution while the design chooses its injections");
}

std::optional<int32_t>
ReadDesignOptions(const CLI::App& app, const TDesignTexts& texts, double injectionTime, bool quadripoleFile,
                  const std::function<void(const std::string&, const std::string&)>& reject) {
    // An empty result means either that no design was asked for or that one was refused; only the
    // call to reject tells them apart.
    const bool byCount = app.count("--design") > 0;
    const bool byTime = app.count("--design-time") > 0;
    if (!byCount && !byTime) {
        return std::nullopt;
    }
    const char* option = byCount ? "--design" : "--design-time";
    if (byCount && byTime) {
        reject("--design, --design-time", "give one budget: --design INJECTIONS or --design-time SECONDS");
        return std::nullopt;
    }
    if (quadripoleFile) {
        reject(option, "not accepted with --quadripoles: a design chooses its own quadripoles");
        return std::nullopt;
    }
    if (byCount) {
        const auto injections = ParseIntegerIn(texts.Injections, 1, LargestBudget);
        if (!injections) {
            reject(option, "\"" + texts.Injections +
                               "\" is not accepted; give a number of injections from 1 to " +
                               std::to_string(LargestBudget));
        }
        return injections;
    }
    const auto seconds = ParseFieldTime(texts.Time);
    // A time shorter than one injection would give a budget of none. With 2 s per injection, 1 is
    // refused and 15min is 900 / 2 = 450 injections.
    if (!seconds || *seconds < injectionTime || *seconds > LongestDesignTime) {
        reject(option, "\"" + texts.Time +
                           "\" is not accepted; give a field time from the time of one injection "
                           "to 2592000 seconds (30 days), in seconds or minutes, as in 240 or 15min");
        return std::nullopt;
    }
    return InjectionsInTime(*seconds, injectionTime);
}

namespace {

struct TNoiseField {
    const char* Option;
    const std::string TDesignTexts::*Text;
    double TNoiseModel::*Value;
    double Low;
    double High;
};

// Both bounds are accepted values. Current and resistivity start above 0, while either error term
// may be 0 as long as the other is not. A new row also needs its option in DeclareDesignOptions.
constexpr TNoiseField NoiseFields[]{
    {"--noise-percent", &TDesignTexts::NoisePercent, &TNoiseModel::Percent, 0.0, 100.0},
    {"--noise-floor-mv", &TDesignTexts::NoiseFloor, &TNoiseModel::FloorMillivolts, 0.0, 1000.0},
    {"--current-ma", &TDesignTexts::Current, &TNoiseModel::CurrentMilliamperes, 0.001, 100000.0},
    {"--resistivity", &TDesignTexts::Resistivity, &TNoiseModel::Resistivity, 0.001, 1e7},
};

// Stream formatting keeps the bounds short in messages: 0.001 stays "0.001", where std::to_string
// would give "0.001000", and 1e7 becomes "1e+07".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

TDesignOptions ReadDesignModel(const CLI::App& app, const TDesignTexts& texts, std::optional<double> kLimit,
                               const std::function<void(const std::string&, const std::string&)>& reject) {
    TDesignOptions options;
    options.KLimit = kLimit;
    options.AvoidPolarisation = texts.AvoidPolarisation;
    for (const TNoiseField& field : NoiseFields) {
        if (app.count(field.Option) == 0) {
            continue;
        }
        const std::string& text = texts.*field.Text;
        const auto value = ParseDecimalDouble(text);
        if (!value || *value < field.Low || *value > field.High) {
            reject(field.Option, "\"" + text + "\" is not accepted; give a number from " + Number(field.Low) +
                                     " to " + Number(field.High) + " with a point as decimal separator");
            return options;
        }
        // The first option given creates the model with its defaults and later ones keep what is
        // already set. With --noise-floor-mv 0.5 alone, the floor is 0.5 and the other three
        // values stay at their defaults.
        options.Noise = options.Noise.value_or(TNoiseModel{});
        (*options.Noise).*field.Value = *value;
    }
    // Two zeros would leave the model without any error. This can be tested only after the loop,
    // since --noise-percent 0 alone is accepted: the floor then keeps its default.
    if (options.Noise && options.Noise->Percent == 0.0 && options.Noise->FloorMillivolts == 0.0) {
        reject("--noise-percent, --noise-floor-mv", "give a relative error or a voltage floor above 0");
    }
    return options;
}

std::optional<double> SequenceArmr(const TSequence& sequence, bool borehole, const TDesignOptions& design) {
    const auto figures = SequenceResolution(sequence, borehole, design);
    return figures ? std::optional(figures->Armr) : std::nullopt;
}
