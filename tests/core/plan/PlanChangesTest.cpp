/*
 * Checks how two sets of plan options are compared, and how some of those options are written to
 * text and read back. The comparison tests start from the options of a line of eight electrodes,
 * copy them, change the copy and look at the names reported for the difference. Options can first
 * be reduced to those that matter for the plan, so that a change without effect reports nothing.
 * The settings test instead starts from default options and compares whole structures.
 */
#include "plan/PlanChanges.h"
#include "SurveyFixtures.h"
#include "generate/Compute.h"
#include "plan/PlanSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

namespace {

// Pairs one edit of the options with the exact name PlanChanges must report for it.
struct TChange {
    std::string_view What;
    std::function<void(TPlanOptions&)> Make;
};

// A fitted line of one electrode: a layout to change.
TSurveyedLayout OneSite() {
    TSurveyedLayout layout;
    // Electrode numbers start at 1, so entry 0 stays empty. Entry 1 must hold a site because the
    // change of the surveyed positions writes to its Z without checking.
    layout.Sites = {std::nullopt, TSurveyedSite{1.0, 2.0, 3.0, 0.0}};
    return layout;
}

// One change of every field of the plan's options. A field added to TPlanOptions or TQualityOptions
// stops the structured bindings below from compiling until it has its line here.
const std::vector<TChange>& EveryFieldChanged() {
    // Each edit must give a value that differs from the one in LineOptions, or the test finds
    // nothing changed. Several edits share a name where fields are reported as a group: all those
    // of Design give "the design budget".
    static const std::vector<TChange> changes{
        {"the survey type", [](TPlanOptions& o) { o.Borehole = true; }},
        {"the grid", [](TPlanOptions& o) { o.Grid.XGridSpacing = 2.0F; }},
        {"the electrodes", [](TPlanOptions& o) { o.Grid.Electrodes.at(1).X = 9.0F; }},
        {"the origin", [](TPlanOptions& o) { o.Origin.Y = 5123400.0; }},
        {"the surveyed positions", [](TPlanOptions& o) { o.Surveyed->Sites.at(1)->Z = 4.0; }},
        {"the snap tolerance", [](TPlanOptions& o) { o.SnapTolerance = 0.1; }},
        {"the array", [](TPlanOptions& o) { o.Array = 3; }},
        {"the spacings", [](TPlanOptions& o) { o.Spacings[1].Factor = 3.0F; }},
        {"the depth levels", [](TPlanOptions& o) { o.Spacings[0].Level[5] = 1; }},
        {"the gradient separations", [](TPlanOptions& o) { o.GradientSeparations[3] = 1; }},
        {"the channel count", [](TPlanOptions& o) { o.NbChannel = 4; }},
        {"the optimisation", [](TPlanOptions& o) { o.Optimise = false; }},
        {"the optimiser", [](TPlanOptions& o) { o.Optimiser = TOptimiser::FewestInjections; }},
        {"the time per injection", [](TPlanOptions& o) { o.InjectionTime = 2.5; }},
        {"the reciprocals", [](TPlanOptions& o) { o.Quality.ReciprocalFraction = 1.0; }},
        {"the polarisation window", [](TPlanOptions& o) { o.Quality.PolarisationWindow = 30.0; }},
        {"the polarisation avoidance", [](TPlanOptions& o) { o.Quality.AvoidPolarisation = true; }},
        {"the design budget", [](TPlanOptions& o) { o.Design.Injections = 12; }},
        {"the design budget", [](TPlanOptions& o) { o.Design.ScoredChains = 8; }},
        {"the design budget", [](TPlanOptions& o) { o.Design.ExchangePasses = 0; }},
        {"the design budget", [](TPlanOptions& o) { o.Design.Noise = TNoiseModel{}; }},
        {"the design budget", [](TPlanOptions& o) { o.Design.KLimit = 1000.0; }},
        {"the design budget", [](TPlanOptions& o) { o.Design.AvoidPolarisation = true; }},
    };
    // A structured binding needs exactly as many names as the type has fields. It checks that
    // number only, so the matching entry in the list above has to be added by hand.
    [[maybe_unused]] const auto& [borehole, grid, origin, surveyed, snapTolerance, array, spacings,
                                  separations, channels, optimise, optimiser, injectionTime, quality,
                                  design] = TPlanOptions{};
    [[maybe_unused]] const auto& [reciprocals, window, avoid] = TQualityOptions{};
    // The design options are held to the same field count.
    [[maybe_unused]] const auto& [injections, passes, chains, noise, kLimit, avoidHazards] = TDesignOptions{};
    return changes;
}

// The options of a computed line of eight with a fitted layout, as a window would give them.
TPlanOptions LineOptions() {
    const auto survey = MakeGridSurvey(8, 1);
    TPlanOptions options;
    TakeDocument(options, *survey);
    // The list of changes dereferences Surveyed, so the options must hold a layout before any edit
    // runs.
    options.Surveyed = OneSite();
    return options;
}

} // namespace

TEST(PlanChanges, EveryFieldIsSeenAndNamed) {
    const TPlanOptions planned = LineOptions();
    for (const TChange& change : EveryFieldChanged()) {
        // A fresh copy for each edit keeps changes from adding up; the comparison below expects
        // exactly one name.
        TPlanOptions now = planned;
        change.Make(now);
        EXPECT_NE(planned, now) << change.What;
        EXPECT_EQ(PlanChanges(planned, now), std::vector<std::string_view>{change.What});
    }
    EXPECT_TRUE(PlanChanges(planned, planned).empty());
}

TEST(PlanChanges, SeveralChangesAreNamedTogether) {
    const TPlanOptions planned = LineOptions();
    TPlanOptions now = planned;
    now.Array = 4;
    now.Spacings[0].Level[9] = 1;
    now.NbChannel = 2;
    // Names are joined by commas, with "and" before the last one.
    EXPECT_EQ(ChangesText(PlanChanges(planned, now)), "the array, the depth levels and the channel count");
}

// Options that do not shape the plan may change freely; those next to them still count.
TEST(ApplicableOptions, OnlyWhatShapesThePlanCounts) {
    // Setup prepares both sides of the comparison and Change alters only one. Matters tells
    // whether that difference must remain after ApplicableOptions, which also depends on whether
    // the list was generated or read from a file.
    struct TCase {
        const char* Name;
        bool Generated;
        std::function<void(TPlanOptions&)> Setup;
        std::function<void(TPlanOptions&)> Change;
        bool Matters;
    };
    const auto none = [](TPlanOptions&) {};
    // Many cases repeat a change under another setup to get the opposite answer. A polarisation
    // window of 10 counts with the Fewest optimiser or a design of 20 injections, but not when
    // Optimise is false. With a design, the optimiser and levels stop counting, while the
    // reciprocals and K limit still do.
    const std::vector<TCase> cases{
        {"list read from a file, array", false, none, [](TPlanOptions& o) { o.Array = 5; }, false},
        {"list read from a file, channels", false, none, [](TPlanOptions& o) { o.NbChannel = 3; }, true},
        {"separations without the gradient array", true, none,
         [](TPlanOptions& o) { o.GradientSeparations[0] = 1; }, false},
        {"separations of the gradient array", true, [](TPlanOptions& o) { o.Array = MultipleGradientArray; },
         [](TPlanOptions& o) { o.GradientSeparations[0] = 1; }, true},
        {"window with Fewest", true, [](TPlanOptions& o) { o.Optimiser = TOptimiser::FewestInjections; },
         [](TPlanOptions& o) { o.Quality.PolarisationWindow = 10.0; }, true},
        {"window not optimised", true, [](TPlanOptions& o) { o.Optimise = false; },
         [](TPlanOptions& o) { o.Quality.PolarisationWindow = 10.0; }, false},
        {"avoidance not optimised", true, [](TPlanOptions& o) { o.Optimise = false; },
         [](TPlanOptions& o) { o.Quality.AvoidPolarisation = true; }, false},
        {"optimiser of a design", true, [](TPlanOptions& o) { o.Design.Injections = 20; },
         [](TPlanOptions& o) { o.Optimiser = TOptimiser::FewestInjections; }, false},
        {"levels of a design", true, [](TPlanOptions& o) { o.Design.Injections = 20; },
         [](TPlanOptions& o) { o.Spacings[0].Level[3] = 1; }, false},
        {"reciprocals of a design", true, [](TPlanOptions& o) { o.Design.Injections = 20; },
         [](TPlanOptions& o) { o.Quality.ReciprocalFraction = 1.0; }, true},
        {"window of a design", true, [](TPlanOptions& o) { o.Design.Injections = 20; },
         [](TPlanOptions& o) { o.Quality.PolarisationWindow = 10.0; }, true},
        {"K limit of a design", true, [](TPlanOptions& o) { o.Design.Injections = 20; },
         [](TPlanOptions& o) { o.Design.KLimit = 1000.0; }, true},
        {"surveyed positions of a borehole", true, [](TPlanOptions& o) { o.Borehole = true; },
         [](TPlanOptions& o) { o.Surveyed.reset(); }, false},
        {"snap tolerance without positions", true, [](TPlanOptions& o) { o.Surveyed.reset(); },
         [](TPlanOptions& o) { o.SnapTolerance = 0.4; }, false},
    };
    for (const TCase& test : cases) {
        TPlanOptions planned = LineOptions();
        // Setup runs before the copy is taken, so its own edits never show up as a difference.
        test.Setup(planned);
        TPlanOptions now = planned;
        test.Change(now);
        const bool differ =
            !PlanChanges(ApplicableOptions(planned, test.Generated), ApplicableOptions(now, test.Generated))
                 .empty();
        EXPECT_EQ(differ, test.Matters) << test.Name;
    }
}

// The choices kept between runs come back as they were; a value out of range or a line not understood
// leaves the choice as it was.
TEST(PlanSettings, KeptChoicesComeBack) {
    TPlanOptions kept;
    kept.Optimise = false;
    kept.Optimiser = TOptimiser::FewestInjections;
    kept.InjectionTime = 2.5;
    kept.Quality = {0.25, 30.0, true};
    kept.SnapTolerance = 0.1;
    // Starting from defaults and comparing the whole structure shows that the kept choices return
    // and that reading alters no other option.
    TPlanOptions read;
    ReadPlanSettings(PlanSettingsText(kept), read);
    EXPECT_EQ(read, kept);

    TPlanOptions refused;
    // Each line must be refused on its own: 0.01 is below the 0.1 s minimum for an injection,
    // "best" names no optimiser and "reciprocals" carries no value. Equality with the defaults
    // then proves that none of them left a partial change.
    ReadPlanSettings("injection-time=0.01\noptimiser=best\nsnap-tolerance=0.5\nreciprocals\nlevels=1-6\n",
                     refused);
    EXPECT_EQ(refused, TPlanOptions{});
}
