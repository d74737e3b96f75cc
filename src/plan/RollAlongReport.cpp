/*
 * Turns a finished roll-along plan into text, adding up the quadripoles itself and taking the
 * injections and seconds from the plan's totals. It reads each roll's figures and never its
 * document, so it also works on a plan whose rolls lost their documents to a visit.
 */
#include "plan/RollAlongReport.h"

#include "plan/AcquisitionTime.h"

namespace {

// `optimised` has to match the Optimise option the plan was made with: PlanRolls chose its totals
// by that option, and otherwise the rolls' injections would not add up to plan.Injections.
int32_t MeasuredInjections(const TRoll& roll, bool optimised) {
    const TSequenceStatistics& figures = roll.Plan.Statistics;
    return optimised ? figures.OptimizedInjections : figures.OriginalInjections;
}

} // namespace

std::string DescribeRollAlong(const TRollAlongPlan& plan, const TRollAlongOptions& rolls, bool optimised,
                              const std::vector<std::string>& files) {
    std::string text = "Roll-along: " + std::to_string(plan.Rolls.size()) + " rolls of " +
                       std::to_string(rolls.Cable) + " electrodes moved by " + std::to_string(rolls.Roll) +
                       "\n";
    int64_t quadripoles = 0;
    for (size_t k = 0; k < plan.Rolls.size(); ++k) {
        const TRoll& roll = plan.Rolls[k];
        quadripoles += roll.QuadCount;
        // Rolls are shown from 1 but matched to files from 0.
        text += "Roll " + std::to_string(k + 1) + ": electrodes " + std::to_string(roll.FirstElectrode) +
                " to " + std::to_string(roll.LastElectrode) + ", " + std::to_string(roll.QuadCount) +
                " quadripoles, " + std::to_string(MeasuredInjections(roll, optimised)) + " injections" +
                (k < files.size() ? ", " + files[k] : std::string()) + "\n";
    }
    text += "Quadripoles in all rolls: " + std::to_string(quadripoles) + "\n";
    text += "Injections in all rolls: " + std::to_string(plan.Injections) + "\n";
    text += "Acquisition time: " + FormatDuration(plan.Seconds) + "\n";
    text += "Requested quadripoles that fit in no roll: " + std::to_string(plan.Unplaced) + "\n";
    return text;
}
