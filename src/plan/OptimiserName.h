#pragma once

#include "plan/SequencePlan.h"

#include <optional>
#include <string_view>

// The optimisers' names as the command line takes them and the user's settings keep them:
// "classic" and "fewest".
std::string_view OptimiserName(TOptimiser optimiser);
std::optional<TOptimiser> OptimiserFromName(std::string_view name);
