#include "cli/CliOptimiserOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

void DeclareOptimiserOptions(CLI::App& app, TOptimiserOptionTexts& texts) {
    app.add_option("--optimiser", texts.Optimiser,
                   "Multi-channel optimiser: classic (default) or fewest, the fewest injections")
        ->type_name("classic|fewest");
    app.add_option("--injection-time", texts.InjectionTime,
                   "Seconds one injection takes, 0.1-600, for the acquisition time (default 4)")
        ->type_name("SECONDS");
}

std::optional<TOptimiser> ParseOptimiser(std::string_view text) {
    if (text == "classic") {
        return TOptimiser::Classic;
    }
    if (text == "fewest") {
        return TOptimiser::FewestInjections;
    }
    return std::nullopt;
}

std::string OptimiserName(TOptimiser optimiser) {
    return optimiser == TOptimiser::FewestInjections ? "fewest" : "classic";
}

std::optional<double> ParseInjectionTime(std::string_view text) {
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !(seconds >= ShortestInjectionTime) ||
        !(seconds <= LongestInjectionTime)) {
        return std::nullopt;
    }
    return seconds;
}
