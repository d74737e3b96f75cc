/*
 * Declares and checks the options for grid fitting and roll-along. ReadGeometryOptions runs after
 * parsing and writes accepted values into the request; a refused value goes to reject and leaves
 * its field untouched. RollAlongRefusal holds the rules on what roll-along cannot be combined
 * with.
 */
#include "cli/CliGeometryOptions.h"

#include "cli/OptionValues.h"
#include "files/NumberParse.h"
#include "model/Tcable.h"
#include "plan/PlanOptionTable.h"

#include "cli/CliApp.h"

#include <array>

namespace {

// Empty for text that is no number as well as for a number out of range. The refusal message takes
// its limits from the same OptionRange entry, so the two stay in step.
std::optional<double> ParseSnapTolerance(const std::string& text) {
    const std::optional<double> value = ParseDecimalDouble(text);
    return value && OptionRange("--snap-tolerance").Holds(*value) ? value : std::nullopt;
}

// Options a roll-along run does not apply: it plans surface lines in rolls and writes only the rolls'
// files and a text summary.
constexpr std::array<const char*, 12> NotForRollAlong{"--json",
                                                      "--armr",
                                                      "--export",
                                                      "--picture",
                                                      "--colour",
                                                      "--k-limit",
                                                      "--points",
                                                      "--design",
                                                      "--design-time",
                                                      "--reciprocals",
                                                      "--polarisation-window",
                                                      "--avoid-polarisation"};

} // namespace

// Answers the option to blame and the reason, or nothing when roll-along may go ahead. Only the
// first conflict is reported, in the order of the table.
std::optional<std::pair<std::string, std::string>> RollAlongRefusal(const TCliApp& app, bool borehole) {
    if (borehole) {
        return std::pair{std::string("--cable"),
                         std::string("roll-along is for surface lines, not with --borehole")};
    }
    // The table's size is written out: raising it without adding a name would leave a null
    // pointer, which cannot be made into the std::string that count takes.
    for (const char* option : NotForRollAlong) {
        if (app.count(option) > 0) {
            return std::pair{std::string(option),
                             "roll-along (--cable and --roll) does not apply " + std::string(option) +
                                 "; it writes the rolls' sequence files and a text summary. Leave " + option +
                                 " out, or plan the line without --cable and --roll"};
        }
    }
    return std::nullopt;
}

void DeclareGeometryOptions(TCliApp& app, TGeometryOptionTexts& texts) {
    app.add_option("--snap-tolerance", texts.SnapTolerance,
                   "How far a surveyed electrode may stand from its node of the fitted grid, as a fraction "
                   "of the spacing")
        ->type_name("FRACTION");
    app.add_option("--cable", texts.Cable,
                   "Roll-along: electrodes on the instrument's cable; writes one sequence file per roll")
        ->type_name("E");
    app.add_option("--roll", texts.Roll,
                   "Roll-along: electrodes the cable moves by from one roll to the next")
        ->type_name("R");
}

void ReadGeometryOptions(const TCliApp& app, const TGeometryOptionTexts& texts, bool borehole,
                         TGeometryRequest& request,
                         const std::function<void(const std::string&, const std::string&)>& reject) {
    if (app.count("--snap-tolerance") > 0) {
        if (const auto tolerance = ParseSnapTolerance(texts.SnapTolerance)) {
            request.SnapTolerance = *tolerance;
        } else {
            // No return here: the roll-along options are still checked, so one run can report both
            // problems.
            reject("--snap-tolerance", "\"" + texts.SnapTolerance +
                                           "\" is not accepted; give a fraction of the spacing from " +
                                           RangeText(OptionRange("--snap-tolerance")) + ", as in 0.25");
        }
    }
    const bool cable = app.count("--cable") > 0;
    // True when exactly one of the two is given. With --cable 48 alone the refusal names --cable,
    // with --roll 24 alone it names --roll.
    if (cable != (app.count("--roll") > 0)) {
        reject(cable ? "--cable" : "--roll", "give --cable E and --roll R together");
        return;
    }
    if (!cable) {
        return;
    }
    // Conflicts come before the numbers, so a run that cannot be a roll-along is told so first,
    // whatever the values of --cable and --roll.
    if (const auto refusal = RollAlongRefusal(app, borehole)) {
        reject(refusal->first, refusal->second);
        return;
    }
    const TNumberRange cables = OptionRange("--cable");
    const auto electrodes =
        ParseIntegerIn(texts.Cable, static_cast<int32_t>(cables.Low), static_cast<int32_t>(cables.High));
    if (!electrodes) {
        reject("--cable", "\"" + texts.Cable + "\" is not accepted; give a number of electrodes from " +
                              RangeText(cables));
        return;
    }
    // The cable's count is the upper limit, so it has to be parsed first. With --cable 48, a roll
    // of 24 overlaps half the cable, 48 sets the rolls end to end, and 49 is refused because it
    // would skip an electrode between rolls.
    const auto roll = ParseIntegerIn(texts.Roll, 1, *electrodes);
    if (!roll) {
        reject("--roll", "\"" + texts.Roll +
                             "\" is not accepted; give a number of electrodes from 1 to the " +
                             std::to_string(*electrodes) + " of the cable");
        return;
    }
    // Set only when both numbers have passed, so the request never holds half a roll-along.
    request.RollAlong = TRollAlongOptions{*electrodes, *roll};
}
