#pragma once

#include "plan/RollAlong.h"

#include <string>
#include <vector>

// The summary of a roll-along plan, one line each: the rolls, each roll's electrodes, quadripoles,
// injections (after optimisation when `optimised`) and file (when `files` names one), the totals, the
// acquisition time and the requested quadripoles that fit in no roll.
std::string DescribeRollAlong(const TRollAlongPlan& plan, const TRollAlongOptions& rolls, bool optimised,
                              const std::vector<std::string>& files);
