/*
 * Runs the command line program from its arguments to its exit status. RunCli parses the request,
 * prepares the survey, optionally designs a sequence, has Compute plan it, and then builds exports
 * and files before it prints the figures. The steps share one TSequence that is filled and changed
 * in place, so their order matters. Each problem ends the run at once with its own status, while
 * warnings go to the error stream and let it continue. A roll-along run leaves this path early and
 * does its own planning and writing.
 */
#include "cli/CliRun.h"

#include "cli/CliDesign.h"
#include "cli/CliExchange.h"
#include "cli/CliOptions.h"
#include "cli/CliOutputs.h"
#include "cli/CliPicture.h"
#include "cli/CliReport.h"
#include "cli/CliRollAlong.h"
#include "cli/CliSurvey.h"
#include "cli/EmptyPlan.h"
#include "cli/MessageText.h"
#include "design/DesignedSequence.h"
#include "files/PositionsCompanion.h"
#include "files/SequenceFile.h"
#include "plan/CutSequence.h"
#include "plan/SequencePlan.h"

#include <memory>

namespace {

// Chooses among three ways to plan: injections already designed, quadripoles already loaded from a
// file, or generation of the chosen array. The first two rely on RunCli having put the quadripoles
// into the sequence beforehand.
TRunFigures Compute(TSequence& sequence, const TCliRequest& request) {
    TPlanOptions options;
    options.Borehole = request.Borehole;
    // A design's chains are its injections: no optimiser joins or splits them.
    options.Optimise = request.Optimise && !request.DesignInjections;
    options.Optimiser = request.Optimiser;
    options.InjectionTime = request.InjectionTime;
    options.Quality = request.Quality.Options;
    // A quadripole list replaces the generation.
    TRunFigures figures;
    if (request.DesignInjections) {
        figures.Plan = PlanDesigned(sequence, options);
    } else {
        figures.Plan = request.Exchange.QuadripoleFile ? PlanQuadripoles(sequence, options)
                                                       : ComputeSequence(sequence, options);
    }
    // The options are kept as they were used, not as requested: after a design Optimise is false
    // here, and the reports then leave out the optimised stage.
    figures.Options = options;
    return figures;
}

// One line on standard error for each line of the problem.
void Report(std::ostream& err, const std::string& problem) {
    size_t start = 0;
    // Each pass prints the text up to a line break and moves past it. For "a\nb" the loop prints
    // a, and the line after the loop prints b; a text without a break is printed there whole.
    for (size_t end = problem.find('\n'); end != std::string::npos; end = problem.find('\n', start)) {
        err << "varanel-cli: " << OneLine(problem.substr(start, end - start)) << "\n";
        start = end + 1;
    }
    err << "varanel-cli: " << OneLine(problem.substr(start)) << "\n";
}

// Writes the sequence file (with the surveyed positions beside it), the exports and the picture
// together: all of them or none. The picture shows the electrodes where they stand, along the profile
// of a line.
std::string WriteOutputs(const TSequence& sequence, const TSurveyedRun& surveyed, const TSurveyViews& drawn,
                         const TCliRequest& request, std::vector<std::string>& exports) {
    // Files are only staged until the commit at the end, so each early return below leaves without
    // having committed any of them.
    TFileSetSave outputs;
    if (request.OutputFile) {
        if (std::string problem =
                outputs.Stage("--output", *request.OutputFile,
                              SequenceFileText(sequence, request.Sections, request.Separator));
            !problem.empty()) {
            return problem;
        }
        // The positions go with the sequence file: a surveyed layout without --output writes none.
        if (surveyed.Layout) {
            if (std::string problem =
                    outputs.Stage("--output", PositionsCompanionName(*request.OutputFile),
                                  PositionsCompanionText(*surveyed.Layout, sequence.Origin));
                !problem.empty()) {
                return problem;
            }
        }
    }
    // The text at k belongs to the export at k; both sizes are tested so that neither list is read
    // past its end.
    for (size_t k = 0; k < request.Exchange.Exports.size() && k < exports.size(); ++k) {
        if (std::string problem = outputs.Stage("--export", request.Exchange.Exports[k].File, exports[k]);
            !problem.empty()) {
            return problem;
        }
        // The text is dropped once staged, so the caller's list holds empty strings afterwards.
        exports[k].clear();
    }
    if (request.PictureFile) {
        std::string picture;
        // The picture is encoded before the commit, so a failure to draw it also holds back the
        // sequence file and the exports.
        if (const std::string problem = EncodeCliPicture(drawn, request, picture); !problem.empty()) {
            return "--picture: " + problem;
        }
        if (std::string problem = outputs.Stage("--picture", *request.PictureFile, picture);
            !problem.empty()) {
            return problem;
        }
    }
    return outputs.Commit();
}

} // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const TCliParse parse = ParseCliOptions(arguments);
    // No request means there is nothing to run, which need not be an error: the parser supplies
    // the output, the error text and the exit status.
    if (!parse.Request) {
        out << parse.Output;
        if (!parse.Error.empty()) {
            err << parse.Error << "\n";
        }
        return parse.ExitCode;
    }
    const TCliRequest& request = *parse.Request;
    // The output names are checked first, before electrodes are read or anything is computed, so a
    // refusal costs no work.
    if (const std::string problem = TFileSetSave::CheckNames(OutputNames(request)); !problem.empty()) {
        Report(err, problem);
        return BadInputExit;
    }
    auto sequence = std::make_unique<TSequence>();
    TSurveyedRun surveyed;
    if (const std::string problem = PrepareSurvey(*sequence, request, &surveyed); !problem.empty()) {
        Report(err, problem);
        return BadInputExit;
    }
    for (const std::string& note : surveyed.Notes) {
        err << "varanel-cli: " << note << "\n";
    }
    // Electrodes from a line or grid placement are put on the nodes by the program itself, so they
    // get no such warning here.
    if (request.Source == TElectrodeSource::Surveyed || request.Source == TElectrodeSource::QuadripoleFile) {
        WarnOffGrid(*sequence, request.Borehole, err);
    }
    // The run ends in this branch: the design, the resolution, the exports, the picture and the
    // figures below are not reached.
    if (request.Geometry.RollAlong) {
        const TRollAlongRun run = RunRollAlong(*sequence, request, out, err);
        if (run.Exit != 0) {
            Report(err, run.Problem);
        }
        return run.Exit;
    }
    // Without --design this stays as constructed, so the cut reason copied into the figures later
    // is empty.
    TDesignOutcome design;
    if (request.DesignInjections) {
        // The window is given in seconds but the design counts injections, so it is converted with
        // the injection time. The design must come before Compute, which plans the injections it
        // leaves in the sequence.
        design = DesignSequence(
            *sequence, *request.DesignInjections, request.Borehole, nullptr, request.Design,
            PolarisationWindowInjections(request.Quality.Options.PolarisationWindow, request.InjectionTime));
        if (!design.Problem.empty()) {
            Report(err, "--design: " + design.Problem);
            return BadInputExit;
        }
        if (!design.BudgetCut.empty()) {
            err << "varanel-cli: warning: --design: " << design.BudgetCut << "\n";
        }
    }
    TRunFigures figures = Compute(*sequence, request);
    figures.BudgetCut = design.BudgetCut;
    figures.BudgetRequested = request.DesignInjections.value_or(0);
    figures.BudgetUsed = static_cast<int32_t>(design.Design.Injections.size());
    if (const std::string empty = EmptyPlanNotice(*sequence, request); !empty.empty()) {
        err << "varanel-cli: warning: " << empty << "\n";
    }
    // A design gets its resolution measured even when --armr was not given. This follows Compute,
    // so that it measures the planned sequence.
    if (request.Armr || request.DesignInjections) {
        figures.Armr = SequenceArmr(*sequence, request.Borehole, request.Design);
        // With a plain model the second measure would use the same terms as the first, so it is
        // left out.
        if (!SignalModel(request.Design, sequence->XGridSpacing).Plain()) {
            figures.ArmrFullSet = SequenceArmr(*sequence, request.Borehole);
        }
        // A line the measure does not cover is only warned about: the run goes on and the reports
        // omit the figure.
        if (!figures.Armr) {
            err << "varanel-cli: warning: --armr: the resolution is measured for lines of 4 to 40 electrodes "
                   "on "
                   "their nodes only\n";
        }
    }
    if (const std::string cut = CutSequenceNotice(figures.Plan.QuadripolesNotGenerated); !cut.empty()) {
        err << "varanel-cli: warning: " << cut << "\n";
    }
    // Geometric factors, pictures and exports take the electrodes where they stand.
    const TSurveyViews views = SurveyViews(*sequence, surveyed);
    std::vector<std::string> exports;
    // The export texts are made before any file is staged, so one that cannot be made counts as
    // bad input with nothing written.
    if (const std::string problem = ExportTexts(views, request.Borehole, request.Exchange.Exports, exports);
        !problem.empty()) {
        Report(err, problem);
        return BadInputExit;
    }
    // Whatever fails in here, drawing the picture included, gives the status of a failed write.
    if (const std::string problem = WriteOutputs(*sequence, surveyed, views, request, exports);
        !problem.empty()) {
        Report(err, problem);
        return WriteFailureExit;
    }
    // Printed last, so figures on the output stream mean that the files were written. The JSON
    // takes the electrodes where they stand, since it can list their points; the text shows no
    // coordinates.
    out << (request.Json ? FiguresJson(views.Standing(), figures, request.Points, request.Borehole)
                         : FiguresText(figures));
    return 0;
}
