/*
 * Reports the data-quality figures of a run twice over, as captioned text lines and as JSON
 * members. Both forms read the same TRunFigures and follow the same two conditions: figures of the
 * optimised stage appear only when the run optimised, and reciprocal figures only when a fraction
 * was asked for. The helpers above the public functions format one stage's split into normal and
 * reciprocal measurements, and are called once for each stage shown.
 */
#include "cli/CliQualityReport.h"

#include "plan/AcquisitionTime.h"

namespace {

using TJson = nlohmann::ordered_json;

// A fraction of 0 stands for no reciprocals. The test looks at the request and not at the counts,
// so a run that asked for reciprocals and added none still reports why.
bool AskedForReciprocals(const TRunFigures& figures) {
    return figures.Options.Quality.ReciprocalFraction > 0.0;
}

std::string Line(const std::string& caption, const std::string& value) {
    return "  " + caption + " : " + value + "\n";
}

// Gives the time of the reciprocals alone, as what they add to the survey; SplitJson gives the
// time of both parts. Each time is worked out from the number of injections, not of quadripoles,
// since quadripoles measured in one injection share its time.
std::string SplitText(const char* stage, const TMeasurementSplit& split, double injectionTime) {
    return Line(std::string(stage) + " normal / reciprocal quad.",
                std::to_string(split.NormalMeasurements) + " / " +
                    std::to_string(split.ReciprocalMeasurements)) +
           Line(std::string(stage) + " normal / reciprocal injections",
                std::to_string(split.NormalInjections) + " / " + std::to_string(split.ReciprocalInjections)) +
           Line(std::string(stage) + " reciprocal acquisition time",
                FormatDuration(AcquisitionSeconds(split.ReciprocalInjections, injectionTime)));
}

TJson SplitJson(const TMeasurementSplit& split, double injectionTime) {
    return {{"normal_quadripoles", split.NormalMeasurements},
            {"reciprocal_quadripoles", split.ReciprocalMeasurements},
            {"normal_injections", split.NormalInjections},
            {"reciprocal_injections", split.ReciprocalInjections},
            {"normal_acquisition_time_s", AcquisitionSeconds(split.NormalInjections, injectionTime)},
            {"reciprocal_acquisition_time_s", AcquisitionSeconds(split.ReciprocalInjections, injectionTime)}};
}

} // namespace

std::string QualityText(const TRunFigures& figures) {
    const TQualityFigures& q = figures.Plan.Quality;
    const bool optimised = figures.Options.Optimise;
    const double time = figures.Options.InjectionTime;
    std::string text = "Data quality\n";
    text += Line("Polarisation window", std::to_string(q.WindowInjections) + " injection(s)");
    text += Line("Original polarisation hazards", std::to_string(q.OriginalHazards));
    if (optimised) {
        text += Line("Optimized polarisation hazards", std::to_string(q.OptimizedHazards));
    }
    // These counts account for the reciprocals asked for but not added, so they come before the
    // splits of each stage.
    if (AskedForReciprocals(figures)) {
        const TReciprocalCounts& r = q.Reciprocals;
        text += Line("Reciprocals requested / added",
                     std::to_string(r.Requested) + " / " + std::to_string(r.Added));
        text += Line("Skipped, current on the remote electrode", std::to_string(r.RemoteCurrent));
        text += Line("Skipped, already measured", std::to_string(r.AlreadyMeasured));
        text += Line("Left out, table full", std::to_string(r.LeftOut));
        text += SplitText("Original", q.Original, time);
        if (optimised) {
            text += SplitText("Optimized", q.Optimized, time);
        }
    }
    return text;
}

// Sets members of the caller's object, which keeps insertion order: they stand after what the
// caller has already written. A member of the same name would be replaced.
void AddQualityJson(TJson& json, const TRunFigures& figures) {
    const TQualityFigures& q = figures.Plan.Quality;
    const bool optimised = figures.Options.Optimise;
    const double time = figures.Options.InjectionTime;
    // The window is written both in seconds, as asked for, and in injections, the unit the text
    // report uses.
    TJson polarisation = {{"window_s", figures.Options.Quality.PolarisationWindow},
                          {"window_injections", q.WindowInjections},
                          {"original_hazards", q.OriginalHazards}};
    if (optimised) {
        polarisation["optimised_hazards"] = q.OptimizedHazards;
    }
    json["polarisation"] = polarisation;
    // Without reciprocals the key is left out altogether rather than written as null or zeros, so
    // a reader has to test for it.
    if (!AskedForReciprocals(figures)) {
        return;
    }
    const TReciprocalCounts& r = q.Reciprocals;
    TJson reciprocals = {{"fraction", figures.Options.Quality.ReciprocalFraction},
                         {"requested", r.Requested},
                         {"added", r.Added},
                         {"skipped_remote_current", r.RemoteCurrent},
                         {"skipped_already_measured", r.AlreadyMeasured},
                         {"left_out", r.LeftOut},
                         {"original", SplitJson(q.Original, time)}};
    // Added last, so that it follows "original" in the output.
    if (optimised) {
        reciprocals["optimised"] = SplitJson(q.Optimized, time);
    }
    json["reciprocals"] = reciprocals;
}
