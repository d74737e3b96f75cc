#pragma once

#include "geometry/NominalGrid.h"
#include "plan/RollAlong.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class TCliApp;

// The options of surveyed geometry and roll-along: --snap-tolerance, --cable and --roll.
struct TGeometryRequest {
    // How far from its node (a fraction of the spacing) a surveyed electrode may stand.
    double SnapTolerance = DefaultSnapTolerance;
    std::optional<TRollAlongOptions> RollAlong;
};

// The option texts before checking.
struct TGeometryOptionTexts {
    std::string SnapTolerance;
    std::string Cable;
    std::string Roll;
};

void DeclareGeometryOptions(TCliApp& app, TGeometryOptionTexts& texts);

// Checks the option texts into the request, passing each value not accepted to reject with its option.
// Roll-along is refused with the options it does not apply (RollAlongRefusal).
void ReadGeometryOptions(const TCliApp& app, const TGeometryOptionTexts& texts, bool borehole,
                         TGeometryRequest& request,
                         const std::function<void(const std::string&, const std::string&)>& reject);

// The first option given that a roll-along run does not apply (it plans surface lines and writes only
// the rolls' sequence files and a text summary) and why, or nothing.
std::optional<std::pair<std::string, std::string>> RollAlongRefusal(const TCliApp& app, bool borehole);
