#include "cli/CliRollAlong.h"

#include "files/RollAlongFiles.h"
#include "generate/Compute.h"
#include "plan/RollAlong.h"
#include "plan/RollAlongReport.h"

#include <vector>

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
    if (request.OutputFile) {
        if (const std::string problem =
                WriteRollFiles(plan, *request.OutputFile, request.Sections, request.Separator, files);
            !problem.empty()) {
            return "--output: " + problem;
        }
    }
    out << DescribeRollAlong(plan, *request.Geometry.RollAlong, request.Optimise, files);
    return {};
}
