#pragma once

#include "plan/PlanOptions.h"

#include <string>
#include <string_view>

// The choices of TPlanOptions that outlive a run (not those of the document: its grid, electrodes,
// arrays and spacings are saved in its file): whether to optimise, the optimiser, the time per
// injection, the reciprocals, the polarisation window and avoidance and the snap tolerance. Written as
// "name=value" lines named after the command-line options, with a point as decimal separator.
std::string PlanSettingsText(const TPlanOptions& options);

// Reads the lines into the options; a line not understood or a value out of range is left out, so
// the option keeps the value it had.
void ReadPlanSettings(std::string_view text, TPlanOptions& options);
