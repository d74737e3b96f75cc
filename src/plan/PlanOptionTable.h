#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where an option shapes the plan: everywhere, or only beside another choice. An option given where it
// does not apply is refused on the command line and its control disabled on the desktop.
enum class TWhere {
    Always,
    // With the multi-channel optimisation (not with --no-optimise, not for a design).
    Optimised,
    // Where injections are ordered against polarisation: with the optimisation, or for a design.
    Ordered,
    // For a design.
    Designed,
    // With surveyed positions read from a position table.
    SurveyedPositions,
    // With an export.
    Export,
};

// The numbers a numeric option accepts, both ends included, and their unit ("s", or none).
struct TNumberRange {
    double Low = 0.0;
    double High = 0.0;
    std::string_view Unit{};

    bool Holds(double value) const { return value >= Low && value <= High; }
};

// One option both programs offer: its command-line flag, the desktop's controls that set it (Qt
// object names, or the command or button that opens the dialog holding them), what it accepts, its
// default and where it applies. A numeric option holds its range as numbers: the command line's
// checks, the desktop's controls and the kept settings all read them here, and its Range text is
// written from them.
struct TPlanOptionRow {
    std::string_view Flag;
    std::vector<std::string_view> Controls;
    std::string Range;
    std::string Default;
    TWhere Applies = TWhere::Always;
    std::optional<TNumberRange> Numbers{};
};

// Every option of the two programs, in the order of the command line's help.
const std::vector<TPlanOptionRow>& PlanOptionRows();

// The row of a flag of the table ("--channels"); none for a flag not in it.
const TPlanOptionRow* FindPlanOption(std::string_view flag);

// The range of a numeric option of the table.
TNumberRange OptionRange(std::string_view flag);

// The two ends as the help and the messages write them: "0.1 to 600", the unit left out.
std::string RangeText(const TNumberRange& range);

// A number as the table writes it: the shortest decimal that reads back ("0.25", "600").
std::string OptionNumberText(double value);

// The command-line options without a desktop control, and the desktop controls without an option:
// what one program only needs (the JSON figures, the picture and its points of the command line; undo
// and the recent files of the desktop).
const std::vector<std::string_view>& CommandLineOnlyOptions();
const std::vector<std::string_view>& DesktopOnlyControls();

// Why an option given elsewhere is refused: "applies only with --export".
std::string_view WhereItDoesNotApply(TWhere where);
// Why an option of the optimisation is refused for a design.
std::string_view NotForADesign();
