#pragma once

#include <string>

class TCliApp;

// The text of the options that choose the optimiser and the time of one injection.
struct TOptimiserOptionTexts {
    std::string Optimiser;
    std::string InjectionTime;
};

void DeclareOptimiserOptions(TCliApp& app, TOptimiserOptionTexts& texts);
