/*
 * Plans a survey as a series of rolls of a shorter cable and writes one set of files for them.
 * RunRollAlong first makes sure the line holds its quadripoles, lets SurveyRefusal turn down a
 * survey that cannot be rolled, then plans roll by roll while the staging object gathers the
 * files. Nothing is committed until the whole plan has succeeded, and the warnings and the summary
 * follow the commit.
 */
#include "cli/CliRollAlong.h"

#include "files/RollAlongFiles.h"
#include "generate/Compute.h"
#include "plan/CutSequence.h"
#include "plan/RollAlong.h"
#include "plan/RollAlongReport.h"

#include <vector>

namespace {

// Why the survey cannot be planned in rolls of the cable, or an empty text.
std::string SurveyRefusal(const TSequence& line, const TCliRequest& request) {
    // The caller must have checked that RollAlong is set; it is read here without a test.
    const TRollAlongOptions& rolls = *request.Geometry.RollAlong;
    if (line.YZGridSize > 1) {
        return "--cable: roll-along lays the cable along one line, and this survey has " +
               std::to_string(line.YZGridSize) + " rows; plan each row as a line of its own";
    }
    if (request.OutputFile) {
        if (const std::string refusal = RollStemRefusal(*request.OutputFile); !refusal.empty()) {
            return "--output: " + refusal;
        }
    }
    // A span equal to the cable still fits: with a cable of 24 electrodes a shortest span of 24
    // passes and one of 25 is refused.
    const int32_t shortest = ShortestQuadripoleSpan(line);
    if (shortest > rolls.Cable) {
        return "--cable: a cable of " + std::to_string(rolls.Cable) +
               " electrodes holds no quadripole of the array chosen; the shortest spans " +
               std::to_string(shortest) + " electrodes";
    }
    return {};
}

} // namespace

TRollAlongRun RunRollAlong(TSequence& line, const TCliRequest& request, std::ostream& out,
                           std::ostream& err) {
    // Quadripoles from a file were already loaded when the survey was prepared, so generating here
    // would replace them.
    const bool generated = !request.Exchange.QuadripoleFile;
    if (generated) {
        GenerateQuadripoles(line, false);
    }
    // This has to follow the generation, so that the shortest span is asked of a line that holds
    // its quadripoles.
    if (std::string refusal = SurveyRefusal(line, request); !refusal.empty()) {
        return {BadInputExit, std::move(refusal)};
    }
    const TRollAlongOptions& rolls = *request.Geometry.RollAlong;
    TPlanOptions options;
    options.Optimise = request.Optimise;
    options.Optimiser = request.Optimiser;
    options.InjectionTime = request.InjectionTime;
    const int32_t count = CountRolls(line, rolls);
    // The staging object works on this set, so the set is declared first and destroyed last.
    TFileSetSave set;
    TRollFileStaging staging(set, "--output", request.OutputFile.value_or(std::string()), count,
                             request.Sections, request.Separator);
    // Without an output each roll's document is dropped once planned.
    const TRollVisit visit = request.OutputFile ? staging.Visit() : [](const TRoll&) { return true; };
    const TRollAlongPlan plan = generated ? PlanGeneratedRollAlong(line, rolls, options, visit)
                                          : PlanRollAlong(line, rolls, options, visit);
    // A problem while staging is looked at before the commit, which would otherwise write the
    // files of some rolls only.
    if (!staging.Problem().empty()) {
        return {WriteFailureExit, staging.Problem()};
    }
    if (std::string problem = set.Commit(); !problem.empty()) {
        return {WriteFailureExit, std::move(problem)};
    }
    if (const std::string cut = CutSequenceNotice(plan.NotGenerated); !cut.empty()) {
        err << "varanel-cli: warning: in a roll, " << cut << "\n";
    }
    // The number of rolls depends on the survey, so files of an earlier run with the same output
    // name may remain beside the new ones. They are reported and not removed here.
    if (request.OutputFile) {
        if (const std::string older =
                DescribeOlderRollFiles(OlderRollFiles(*request.OutputFile, count), count);
            !older.empty()) {
            err << "varanel-cli: warning: " << older << "\n";
        }
    }
    out << DescribeRollAlong(plan, rolls, request.Optimise, staging.Files());
    return {};
}
