/*
 * Holds one table of the options shared by the command line and the desktop, and answers lookups
 * into it. PlanOptionRows builds the rows once; FindPlanOption searches them by flag, and
 * OptionRange takes the numeric limits from the row found. Rows built through Numeric derive their
 * texts from the same numbers that are checked, while the others carry hand-written texts and no
 * numbers. The remaining functions list what stands outside the table and word the refusals.
 */
#include "plan/PlanOptionTable.h"

#include "model/GridCheck.h"
#include "model/Tcable.h"
#include "plan/PlanOptions.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <utility>

namespace {

// A numeric option: its Range and Default texts are written from its numbers.
TPlanOptionRow Numeric(std::string_view flag, std::vector<std::string_view> controls, TNumberRange range,
                       std::optional<double> fallback, TWhere applies = TWhere::Always) {
    // For {0.1, 600, "s"} the text becomes "0.1 to 600 s"; a range without a unit, such as the
    // channels' {1, 10}, stays "1 to 10".
    std::string text = RangeText(range);
    if (!range.Unit.empty()) {
        text += " " + std::string(range.Unit);
    }
    // The order must follow the members of TPlanOptionRow, Numbers last; a missing fallback leaves
    // Default empty.
    return {flag,
            std::move(controls),
            std::move(text),
            fallback ? OptionNumberText(*fallback) : std::string(),
            applies,
            range};
}

} // namespace

// std::to_chars ignores the locale, so the decimal separator is always a point, and
// PlanSettingsText relies on that to write values ReadNumber can read back.
std::string OptionNumberText(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer has room to spare.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? std::string(text.data(), end) : std::string();
}

std::string RangeText(const TNumberRange& range) {
    return OptionNumberText(range.Low) + " to " + OptionNumberText(range.High);
}

// The rows are built on the first call and do not change afterwards, so the reference returned
// here and the pointers from FindPlanOption stay valid until the program's static objects are
// destroyed.
const std::vector<TPlanOptionRow>& PlanOptionRows() {
    static const std::vector<TPlanOptionRow> rows = [] {
        // The snap tolerance, injection time and polarisation window take their defaults from a
        // fresh TPlanOptions, so they follow the struct. The other defaults are written by hand:
        // the channels say 10, where the struct starts NbChannel at 0.
        const TPlanOptions defaults;
        // Shared by --line and --cable, so that both accept the same number of electrodes.
        const TNumberRange electrodes{1, LastScannedSlot, "electrodes"};
        // A control may stand in several rows, as Saveas1 does for --output, --separator and
        // --sections, so a control's name does not identify one option.
        return std::vector<TPlanOptionRow>{
            {"--electrodes", {"Open1"}, "a sequence file", "", TWhere::Always},
            Numeric("--line", {"StringGrid"}, electrodes, std::nullopt),
            {"--grid", {"StringGrid"}, "1 to 1999 electrodes", "", TWhere::Always},
            {"--electrodes-csv", {"Importelectrodes1"}, "a position table", "", TWhere::Always},
            Numeric("--snap-tolerance", {"Importelectrodes1"}, {0.01, 0.49}, defaults.SnapTolerance,
                    TWhere::SurveyedPositions),
            {"--origin", {"OriginBtn"}, "a point E N H", "0 0 0", TWhere::Always},
            {"--quadripoles", {"Importsequence1"}, "a quadripole list", "", TWhere::Always},
            {"--borehole", {"SurfaceRb", "BoreholeRb"}, "surface or borehole", "surface", TWhere::Always},
            {"--x-spacing", {"XGridSpacingLblx"}, "above 0", "1", TWhere::Always},
            {"--yz-spacing", {"YZGridSpacingLblx"}, "above 0", "1", TWhere::Always},
            {"--x-offset", {"XGridOffsetLblx"}, "at most 1e9 m", "0", TWhere::Always},
            {"--yz-offset", {"YZGridOffsetLblx"}, "at most 1e9 m", "0", TWhere::Always},
            Numeric("--x-size", {"LineGridXTxt"}, {1, MaxGridNodes}, std::nullopt),
            Numeric("--yz-size", {"LineGridYZTxt"}, {1, MaxGridNodes}, std::nullopt),
            {"--array",
             {"ArrayTypeList", "BoreholeArrayTypeList"},
             "the array catalogue",
             "dipole-dipole",
             TWhere::Always},
            {"--levels", {"DepthLevel1Btn"}, "levels 1 to 64", "1", TWhere::Always},
            {"--spacing2",
             {"Spacing2CB", "DepthLevel2Btn"},
             "factor 2 to 12, levels 1 to 64",
             "not used",
             TWhere::Always},
            {"--spacing3",
             {"Spacing3CB", "DepthLevel3Btn"},
             "factor 2 to 12, levels 1 to 64",
             "not used",
             TWhere::Always},
            {"--gradient-s", {"GradientSeparationsEdn"}, "separations 1 to 30", "8", TWhere::Always},
            {"--design",
             {"DesignBudgetEdn", "DesignBudgetUnitCB"},
             "1 injection or more",
             "",
             TWhere::Always},
            {"--design-time",
             {"DesignBudgetEdn", "DesignBudgetUnitCB"},
             "seconds or minutes of field time",
             "",
             TWhere::Always},
            {"--noise-percent",
             {"DesignNoiseChk", "DesignNoisePercentEdn"},
             "0 to 100 %",
             "2",
             TWhere::Designed},
            {"--noise-floor-mv",
             {"DesignNoiseChk", "DesignNoiseFloorEdn"},
             "0 to 1000 mV",
             "0.1",
             TWhere::Designed},
            {"--current-ma",
             {"DesignNoiseChk", "DesignCurrentEdn"},
             "0.001 to 100000 mA",
             "100",
             TWhere::Designed},
            {"--resistivity",
             {"DesignNoiseChk", "DesignResistivityEdn"},
             "0.001 to 1e7 ohm.m",
             "100",
             TWhere::Designed},
            {"--k-limit", {"DesignKLimitEdn"}, "above 0 m", "none", TWhere::Always},
            {"--design-avoid-polarisation", {"DesignAvoidPolarisationChk"}, "", "off", TWhere::Designed},
            Numeric("--channels", {"ChannelEdn"}, {1, 10}, 10),
            {"--no-optimise", {"KeepOrderChk"}, "", "optimised", TWhere::Always},
            {"--optimiser", {"OptimiserCB"}, "classic or fewest", "classic", TWhere::Optimised},
            Numeric("--injection-time", {"InjectionTimeEdn"}, {0.1, 600, "s"}, defaults.InjectionTime),
            {"--reciprocals", {"ReciprocalsCB"}, "none, all or a fraction", "none", TWhere::Always},
            Numeric("--polarisation-window", {"PolarisationWindowEdn"}, {0, 3600, "s"},
                    defaults.Quality.PolarisationWindow, TWhere::Ordered),
            {"--avoid-polarisation", {"AvoidPolarisationChk"}, "", "off", TWhere::Optimised},
            {"--output", {"Saveas1"}, "a file", "", TWhere::Always},
            {"--separator", {"Saveas1"}, "comma, space or tab", "tab", TWhere::Always},
            {"--sections", {"Saveas1"}, "both, electrodes or quadripoles", "both", TWhere::Always},
            {"--export", {"Exportsequence1"}, "an export format and a file", "", TWhere::Always},
            {"--remote", {"Exportsequence1"}, "a point X Y Z", "", TWhere::Export},
            Numeric("--cable", {"RollAlongBtn"}, electrodes, std::nullopt),
            {"--roll", {"RollAlongBtn"}, "1 to the cable's electrodes", "", TWhere::Always},
        };
    }();
    return rows;
}

// Compares the whole flag with its dashes, so "channels" finds nothing.
const TPlanOptionRow* FindPlanOption(std::string_view flag) {
    const auto& rows = PlanOptionRows();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const TPlanOptionRow& r) { return r.Flag == flag; });
    return row == rows.end() ? nullptr : &*row;
}

TNumberRange OptionRange(std::string_view flag) {
    const TPlanOptionRow* row = FindPlanOption(flag);
    // The flag must name a row made by Numeric: "--levels" is in the table but holds no numbers,
    // so it fails this assertion as an unknown flag does.
    assert(row != nullptr && row->Numbers.has_value());
    return *row->Numbers;
}

// None of these flags has a row in PlanOptionRows, so FindPlanOption returns null for them.
const std::vector<std::string_view>& CommandLineOnlyOptions() {
    static const std::vector<std::string_view> options{"--help",   "--version", "--json",  "--armr",
                                                       "--points", "--picture", "--colour"};
    return options;
}

const std::vector<std::string_view>& DesktopOnlyControls() {
    static const std::vector<std::string_view> controls{"Undo1", "Redo1", "OpenRecent1"};
    return controls;
}

// Kept apart from WhereItDoesNotApply because the sentence there for Optimised blames
// --no-optimise, which is not the reason when the sequence is a design.
std::string_view NotForADesign() {
    return "does not apply to a design: its chains are its injections, and they are always ordered against "
           "polarisation";
}

std::string_view WhereItDoesNotApply(TWhere where) {
    switch (where) {
    case TWhere::Optimised:
    // Ordered options do apply to a design, so only --no-optimise excludes them and they can share
    // this sentence.
    case TWhere::Ordered:
        return "does not apply with --no-optimise, which keeps the generated order";
    case TWhere::Designed:
        return "applies only to a design (--design or --design-time)";
    case TWhere::SurveyedPositions:
        return "applies only to surveyed positions (--electrodes-csv)";
    case TWhere::Export:
        return "applies only with --export";
    case TWhere::Always:
        break;
    }
    return "";
}
