#include "cli/CliRun.h"

#include "cli/CliDesign.h"
#include "cli/CliExchange.h"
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
    // A design's chains are its injections: no optimiser reorders them.
    options.Optimise = request.Optimise && !request.DesignInjections;
    options.Optimiser = request.Optimiser;
    options.InjectionTime = request.InjectionTime;
    // A quadripole list replaces the generation.
    if (request.Exchange.QuadripoleFile || request.DesignInjections) {
        return {PlanQuadripoles(sequence, options), options, std::nullopt};
    }
    return {ComputeSequence(sequence, options), options, std::nullopt};
}

// One line on standard error for each line of the problem.
void Report(std::ostream& err, const std::string& problem) {
    size_t start = 0;
    for (size_t end = problem.find('\n'); end != std::string::npos; end = problem.find('\n', start)) {
        err << "varanel-cli: " << OneLine(problem.substr(start, end - start)) << "\n";
        start = end + 1;
    }
    err << "varanel-cli: " << OneLine(problem.substr(start)) << "\n";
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
    if (request.Source == TElectrodeSource::Surveyed || request.Source == TElectrodeSource::QuadripoleFile) {
        WarnOffGrid(*sequence, request.Borehole, err);
    }
    if (request.DesignInjections) {
        if (const std::string problem =
                DesignCliSequence(*sequence, *request.DesignInjections, request.Borehole);
            !problem.empty()) {
            Report(err, "--design: " + problem);
            return BadInputExit;
        }
    }
    TRunFigures figures = Compute(*sequence, request);
    if (request.Json) {
        figures.Armr = SequenceArmr(*sequence, request.Borehole);
    }
    std::vector<std::string> exports;
    if (const std::string problem =
            ExportTexts(*sequence, request.Borehole, request.Exchange.Exports, exports);
        !problem.empty()) {
        Report(err, problem);
        return BadInputExit;
    }
    if (request.OutputFile) {
        const TWriteResult written =
            WriteSequenceFile(*sequence, *request.OutputFile, request.Sections, request.Separator);
        if (!written.Written()) {
            Report(err, "--output: " + DescribeWriteResult(written, *request.OutputFile));
            return WriteFailureExit;
        }
    }
    if (const std::string problem = WriteExportTexts(request.Exchange.Exports, exports); !problem.empty()) {
        Report(err, problem);
        return WriteFailureExit;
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
