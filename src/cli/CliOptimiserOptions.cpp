#include "cli/CliOptimiserOptions.h"

#include <CLI/CLI.hpp>

void DeclareOptimiserOptions(CLI::App& app, TOptimiserOptionTexts& texts) {
    app.add_option("--optimiser", texts.Optimiser,
                   "Multi-channel optimiser: classic (default) or fewest, the fewest injections")
        ->type_name("classic|fewest");
    app.add_option("--injection-time", texts.InjectionTime,
                   "Seconds one injection takes, 0.1-600, for the acquisition time (default 4)")
        ->type_name("SECONDS");
}
