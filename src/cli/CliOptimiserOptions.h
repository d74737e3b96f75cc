#pragma once

#include <string>

namespace CLI {
class App;
}

// The text of the options that choose the optimiser and the time of one injection.
struct TOptimiserOptionTexts {
    std::string Optimiser;
    std::string InjectionTime;
};

void DeclareOptimiserOptions(CLI::App& app, TOptimiserOptionTexts& texts);
