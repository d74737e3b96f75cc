/*
 * Declares the data-quality options and, after the parse, turns their texts into typed settings.
 * DeclareQualityOptions binds each option to a field of TQualityTexts, so that object must live
 * until the parse is over; ReadQualityOptions then checks the fields. A text that is refused
 * leaves its setting in the request as it was, and the check goes on with the next option once
 * reject returns.
 */
#include "cli/CliQualityOptions.h"

#include "generate/Compute.h"
#include "plan/PlanOptionTable.h"

#include "cli/CliApp.h"

void DeclareQualityOptions(TCliApp& app, TQualityTexts& texts) {
    app.add_option("--gradient-s", texts.GradientSeparations,
                   "Separation factors of the multiple-gradient array, as in 4,8")
        ->type_name("LIST");
    app.add_option("--reciprocals", texts.Reciprocals,
                   "Also measure (M, N, A, B) for every measurement (A, B, M, N), or for a fraction of "
                   "them spread along the line and over the depths")
        ->type_name("all|FRACTION");
    app.add_option("--polarisation-window", texts.PolarisationWindow,
                   "Seconds after which an electrode that carried current may read a potential")
        ->type_name("SECONDS");
    app.add_flag("--avoid-polarisation", texts.AvoidPolarisation,
                 "Order the Classic optimiser's injections against polarisation as fewest does");
}

void ReadQualityOptions(const TCliApp& app, const TQualityTexts& texts, bool borehole, int32_t array,
                        TQualityRequest& request, const TRejectOption& reject) {
    // Counting the option tells one given with an empty text, which is still checked, from one
    // left out, which keeps the default.
    const auto given = [&app](const char* option) { return app.count(option) > 0; };
    const auto refuse = [&](const char* option, const std::string& text, const std::string& accepted) {
        reject(option, "\"" + text + "\" is not accepted; give " + accepted);
    };
    if (given("--gradient-s")) {
        // The array is tested before the text: with another array even a well-formed list such as
        // 4,8 is refused, and the message names the array rather than the list.
        if (!HasSeparations(borehole, array)) {
            reject("--gradient-s", "not accepted: only the multiple-gradient array has separation factors");
        } else if (const auto separations = ParseSeparationList(texts.GradientSeparations)) {
            request.GradientSeparations = separations;
        } else {
            refuse("--gradient-s", texts.GradientSeparations,
                   "separation factors from 1 to 30 as in 4,8 or 1-6");
        }
    }
    if (given("--reciprocals")) {
        if (const auto fraction = ParseReciprocalFraction(texts.Reciprocals)) {
            request.Options.ReciprocalFraction = *fraction;
        } else {
            refuse("--reciprocals", texts.Reciprocals, "all or a fraction above 0 and at most 1, as in 0.25");
        }
    }
    if (given("--polarisation-window")) {
        if (const auto seconds = ParsePolarisationWindow(texts.PolarisationWindow)) {
            request.Options.PolarisationWindow = *seconds;
        } else {
            // The limits in the message come from the option table, so they follow a change made
            // there.
            refuse("--polarisation-window", texts.PolarisationWindow,
                   "a number of seconds from " + RangeText(OptionRange("--polarisation-window")) +
                       ", as in 60 or 2.5");
        }
    }
    // A flag has no text to check. It is copied even when not given, so it sets false over
    // whatever the request held.
    request.Options.AvoidPolarisation = texts.AvoidPolarisation;
}
