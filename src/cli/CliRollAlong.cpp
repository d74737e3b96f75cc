#include "cli/CliRollAlong.h"

#include "files/SequenceFile.h"
#include "generate/Compute.h"
#include "plan/RollAlong.h"

#include <vector>

namespace {

int32_t MeasuredInjections(const TRoll& roll, bool optimised) {
    const TSequenceStatistics& figures = roll.Plan.Statistics;
    return optimised ? figures.OptimizedInjections : figures.OriginalInjections;
}

std::string Summary(const TRollAlongPlan& plan, const TCliRequest& request,
                    const std::vector<std::string>& files) {
    const TRollAlongOptions& rolls = *request.Geometry.RollAlong;
    std::string text = "Roll-along: " + std::to_string(plan.Rolls.size()) + " rolls of " +
                       std::to_string(rolls.Cable) + " electrodes moved by " + std::to_string(rolls.Roll) +
                       "\n";
    int32_t quadripoles = 0;
    for (size_t k = 0; k < plan.Rolls.size(); ++k) {
        const TRoll& roll = plan.Rolls[k];
        quadripoles += roll.Sequence->QuadCount;
        text += "Roll " + std::to_string(k + 1) + ": electrodes " + std::to_string(roll.FirstElectrode) +
                " to " + std::to_string(roll.FirstElectrode + rolls.Cable - 1) + ", " +
                std::to_string(roll.Sequence->QuadCount) + " quadripoles, " +
                std::to_string(MeasuredInjections(roll, request.Optimise)) + " injections" +
                (k < files.size() ? ", " + files[k] : std::string()) + "\n";
    }
    text += "Quadripoles in all rolls: " + std::to_string(quadripoles) + "\n";
    text += "Injections in all rolls: " + std::to_string(plan.Injections) + "\n";
    text += "Acquisition time: " + FormatDuration(plan.Seconds) + "\n";
    text += "Requested quadripoles that fit in no roll: " + std::to_string(plan.Unplaced) + "\n";
    return text;
}

} // namespace

std::string RollFileName(const std::string& outputFile, int roll) {
    const size_t slash = outputFile.find_last_of('/');
    const size_t dot = outputFile.find_last_of('.');
    const bool suffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = suffix ? outputFile.substr(0, dot) : outputFile;
    const std::string number = (roll < 10 ? "0" : "") + std::to_string(roll);
    return stem + "-roll" + number + (suffix ? outputFile.substr(dot) : std::string());
}

std::string RunRollAlong(TSequence& line, const TCliRequest& request, std::ostream& out) {
    if (!request.Exchange.QuadripoleFile) {
        GenerateQuadripoles(line, false);
    }
    TPlanOptions options;
    options.Optimise = request.Optimise;
    options.Optimiser = request.Optimiser;
    options.InjectionTime = request.InjectionTime;
    const TRollAlongPlan plan = PlanRollAlong(line, *request.Geometry.RollAlong, options);
    std::vector<std::string> files;
    for (size_t k = 0; request.OutputFile && k < plan.Rolls.size(); ++k) {
        files.push_back(RollFileName(*request.OutputFile, static_cast<int>(k + 1)));
        const TWriteResult written =
            WriteSequenceFile(*plan.Rolls[k].Sequence, files.back(), request.Sections, request.Separator);
        if (!written.Written()) {
            return "--output: " + DescribeWriteResult(written, files.back());
        }
    }
    out << Summary(plan, request, files);
    return {};
}
