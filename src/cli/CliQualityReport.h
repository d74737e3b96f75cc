#pragma once

#include "cli/CliReport.h"

#include <nlohmann/json.hpp>

#include <string>

// The data-quality figures of a run: the polarisation hazards of each stage, and the reciprocals
// when they were asked for.

// Lines for the text report, after the statistics.
std::string QualityText(const TRunFigures& figures);

// Adds "polarisation" and, with reciprocals, "reciprocals" to the JSON object of the run.
void AddQualityJson(nlohmann::ordered_json& json, const TRunFigures& figures);
