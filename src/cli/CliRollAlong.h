#pragma once

#include "cli/CliOptions.h"
#include "files/RollAlongFiles.h"
#include "model/Sequence.h"

#include <ostream>
#include <string>

// Plans the prepared line in rolls of --cable electrodes moved by --roll: the generated quadripoles
// (or those of --quadripoles) are shared out over the rolls and each roll is optimised on its own.
// With --output writes one sequence file per roll in the cable's own numbers, then prints the
// summary. Answers the first file that cannot be written ("--output: ..."), or an empty text.
std::string RunRollAlong(TSequence& line, const TCliRequest& request, std::ostream& out);
