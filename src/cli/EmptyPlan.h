#pragma once

#include "cli/CliOptions.h"
#include "model/Sequence.h"

#include <string>

// Why the electrodes can form no quadripole whatever the array: two or more of them, all standing at
// one point. Names the option that brought them; an empty text otherwise.
std::string OnePointProblem(const TSequence& sequence, const TCliRequest& request);

// Why a generated plan holds no quadripole: the array and levels asked form none on the electrodes of
// the survey. The plan is still written (an electrode file for the desktop program is a fair use of
// it), so this is a warning. An empty text when the plan holds quadripoles, came from a quadripole
// list or a design, or the output asks for no quadripole section.
std::string EmptyPlanNotice(const TSequence& sequence, const TCliRequest& request);
