#pragma once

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

// One option both programs offer: its command-line flag, the desktop's controls that set it (Qt
// object names, or the command or button that opens the dialog holding them), what it accepts, its
// default and where it applies.
struct TPlanOptionRow {
    std::string_view Flag;
    std::vector<std::string_view> Controls;
    std::string_view Range;
    std::string_view Default;
    TWhere Applies = TWhere::Always;
};

// Every option of the two programs, in the order of the command line's help.
const std::vector<TPlanOptionRow>& PlanOptionRows();

// The command-line options without a desktop control, and the desktop controls without an option:
// what one program only needs (the JSON figures, the picture and its points of the command line; undo
// and the recent files of the desktop).
const std::vector<std::string_view>& CommandLineOnlyOptions();
const std::vector<std::string_view>& DesktopOnlyControls();

// Why an option given elsewhere is refused: "applies only with --export".
std::string_view WhereItDoesNotApply(TWhere where);
// Why an option of the optimisation is refused for a design.
std::string_view NotForADesign();
