#include "cli/CliRun.h"

#include "cli/CliOptions.h"
#include "cli/CliPicture.h"
#include "cli/CliReport.h"
#include "cli/CliSurvey.h"
#include "cli/MessageText.h"
#include "files/SequenceFile.h"
#include "plan/SequencePlan.h"

#include <memory>

namespace {

TRunFigures Compute(TSequence& sequence, const TCliRequest& request) {
    TPlanOptions options;
    options.Borehole = request.Borehole;
    options.Optimise = request.Optimise;
    options.Optimiser = request.Optimiser;
    options.InjectionTime = request.InjectionTime;
    return {ComputeSequence(sequence, options), options};
}

void Report(std::ostream& err, const std::string& problem) {
    err << "varanel-cli: " << OneLine(problem) << "\n";
}

} // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const TCliParse parse = ParseCliOptions(arguments);
    if (!parse.Request) {
        out << parse.Output;
        if (!parse.Error.empty()) {
            err << parse.Error << "\n";
        }
        return parse.ExitCode;
    }
    const TCliRequest& request = *parse.Request;
    auto sequence = std::make_unique<TSequence>();
    if (const std::string problem = PrepareSurvey(*sequence, request); !problem.empty()) {
        Report(err, problem);
        return BadInputExit;
    }
    const TRunFigures figures = Compute(*sequence, request);
    if (request.OutputFile) {
        const TWriteResult written =
            WriteSequenceFile(*sequence, *request.OutputFile, request.Sections, request.Separator);
        if (!written.Written()) {
            Report(err, "--output: " + DescribeWriteResult(written, *request.OutputFile));
            return WriteFailureExit;
        }
    }
    if (request.PictureFile) {
        if (const std::string problem = WriteCliPicture(*sequence, request); !problem.empty()) {
            Report(err, "--picture: " + problem);
            return WriteFailureExit;
        }
    }
    out << (request.Json ? FiguresJson(*sequence, figures, request.Points, request.Borehole)
                         : FiguresText(figures));
    return 0;
}
