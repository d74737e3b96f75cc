/*
 * Names an optimiser and reads it back by trying each listed one against OptimiserName; an unknown
 * name, case included, gives nullopt.
 */
#include "plan/OptimiserName.h"

std::string_view OptimiserName(TOptimiser optimiser) {
    return optimiser == TOptimiser::FewestInjections ? "fewest" : "classic";
}

std::optional<TOptimiser> OptimiserFromName(std::string_view name) {
    for (const TOptimiser optimiser : {TOptimiser::Classic, TOptimiser::FewestInjections}) {
        if (name == OptimiserName(optimiser)) {
            return optimiser;
        }
    }
    return std::nullopt;
}
