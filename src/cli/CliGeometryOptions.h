#pragma once

#include "geometry/NominalGrid.h"
#include "plan/RollAlong.h"

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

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

void DeclareGeometryOptions(CLI::App& app, TGeometryOptionTexts& texts);

// Checks the option texts into the request, passing each value not accepted to reject with its option.
// Roll-along plans surface lines and writes only the rolls' files and a text summary, so it is refused
// with --borehole, --json, --export and --picture.
void ReadGeometryOptions(const CLI::App& app, const TGeometryOptionTexts& texts, bool borehole, bool json,
                         TGeometryRequest& request,
                         const std::function<void(const std::string&, const std::string&)>& reject);
