/*
 * Binds the optimiser and injection-time options to plain strings, which hold the raw text until
 * ReadOptimisation parses it and refuses what it cannot accept.
 */
#include "cli/CliOptimiserOptions.h"

#include "cli/CliApp.h"

void DeclareOptimiserOptions(TCliApp& app, TOptimiserOptionTexts& texts) {
    app.add_option("--optimiser", texts.Optimiser,
                   "Multi-channel optimiser: classic, or fewest for the fewest injections")
        ->type_name("classic|fewest");
    app.add_option("--injection-time", texts.InjectionTime,
                   "Seconds one injection takes, for the acquisition time")
        ->type_name("SECONDS");
}
