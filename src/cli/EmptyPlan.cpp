/*
 * Builds the two messages for runs that can give or did give no quadripole, each empty when there
 * is nothing to report. One looks only at where the electrodes stand; the other reads QuadCount,
 * so it makes sense only after generation. The local helpers turn the request's source, array and
 * levels into the words of those messages.
 */
#include "cli/EmptyPlan.h"

#include "files/SequenceFile.h"
#include "files/SurveyShape.h"
#include "generate/Compute.h"
#include "generate/GridFit.h"
#include "model/NumberFormat.h"

#include <cmath>
#include <vector>

namespace {

std::string SourceOption(TElectrodeSource source) {
    switch (source) {
    case TElectrodeSource::File:
        return "--electrodes";
    case TElectrodeSource::Surveyed:
        return "--electrodes-csv";
    case TElectrodeSource::QuadripoleFile:
        return "--quadripoles";
    case TElectrodeSource::Line:
        return "--line";
    case TElectrodeSource::Grid:
        break;
    }
    return "--grid";
}

std::string ArrayName(const TCliRequest& request) {
    // A negative index becomes huge in this cast, so it takes the fallback text just as one past
    // the end does.
    const auto index = static_cast<size_t>(request.Array);
    if (request.Borehole) {
        return index < BoreholeArrays.size() ? std::string(BoreholeArrays[index].Name) : "borehole";
    }
    return index < SurfaceArrays.size() ? std::string(SurfaceArrays[index].Name)
                                        : std::string(DesignedArrayName);
}

// The levels asked, as in "levels 1-6,8" (of the first spacing, when it is the only one).
std::string LevelsText(const TCliRequest& request) {
    if (request.SecondSpacing || request.ThirdSpacing) {
        return "the levels asked";
    }
    const auto& levels = request.FirstSpacing.Level;
    std::string text;
    for (size_t k = 0; k < levels.size(); ++k) {
        // Only the first level of an unbroken run gets past this test; the loop below then finds
        // the run's end. Levels 1, 2, 3 and 5 give "1-3,5".
        if (levels[k] == 0 || (k > 0 && levels[k - 1] != 0)) {
            continue;
        }
        size_t last = k;
        while (last + 1 < levels.size() && levels[last + 1] != 0) {
            ++last;
        }
        text += (text.empty() ? "" : ",") + std::to_string(k + 1) +
                (last > k ? "-" + std::to_string(last + 1) : "");
    }
    return "levels " + text;
}

} // namespace

std::string OnePointProblem(const TSequence& sequence, const TCliRequest& request) {
    const std::vector<TElectrode> electrodes = DefinedElectrodes(sequence);
    if (electrodes.size() < 2) {
        return {};
    }
    const TElectrode& first = electrodes.front();
    for (const TElectrode& e : electrodes) {
        // Comparing with the first electrode alone is enough: one electrode farther from it than
        // the tolerance already makes two places.
        if (std::hypot(e.X - first.X, e.Y - first.Y, e.Z - first.Z) > CoordinateTolerance) {
            return {};
        }
    }
    return SourceOption(request.Source) + ": all " + std::to_string(electrodes.size()) +
           " electrodes stand at one point (" + FormatShortest(first.X) + ", " + FormatShortest(first.Y) +
           ", " + FormatShortest(first.Z) + "); a survey needs electrodes at different places";
}

std::string EmptyPlanNotice(const TSequence& sequence, const TCliRequest& request) {
    // Plans that were not generated from an array, or whose output has no quadripole section, are
    // left without a notice even when empty.
    if (sequence.QuadCount > 0 || request.Exchange.QuadripoleFile || request.DesignInjections ||
        (request.Sections & SaveQuadripoles) == 0) {
        return {};
    }
    const size_t onGrid =
        DefinedElectrodes(sequence).size() - FindOffGridElectrodes(sequence, request.Borehole).size();
    return "the " + ArrayName(request) + " array at " + LevelsText(request) + " forms no quadripole on the " +
           std::to_string(onGrid) + " electrodes on the grid; give more electrodes or shallower levels";
}
