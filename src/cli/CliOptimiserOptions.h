#pragma once

#include "plan/SequencePlan.h"

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

// The text of the options that choose the optimiser and the time of one injection.
struct TOptimiserOptionTexts {
    std::string Optimiser;
    std::string InjectionTime;
};

void DeclareOptimiserOptions(CLI::App& app, TOptimiserOptionTexts& texts);

// The optimiser named "classic" or "fewest".
std::optional<TOptimiser> ParseOptimiser(std::string_view text);
// The optimiser's name on the command line.
std::string OptimiserName(TOptimiser optimiser);
// Seconds from 0.1 to 600 as a decimal number with a point, as in 4 or 2.5.
std::optional<double> ParseInjectionTime(std::string_view text);
