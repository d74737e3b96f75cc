#pragma once

#include "cli/CliOptions.h"
#include "model/Sequence.h"

#include <ostream>
#include <string>

// What a roll-along run answers: the exit code and, when it is not 0, the problem.
struct TRollAlongRun {
    int Exit = 0;
    std::string Problem;
};

// Plans the prepared line in rolls of --cable electrodes moved by --roll: each roll generates the
// array over its own cable (or takes its share of the quadripoles of --quadripoles) and is optimised
// on its own. With --output the rolls' sequence files, in the cable's own numbers, are written
// together as each roll is planned: all of them or none. Warnings go to `err`, the summary to `out`.
// A survey of several rows, a cable too short for one quadripole of the array and an output that is
// a device or a folder are refused as bad input.
TRollAlongRun RunRollAlong(TSequence& line, const TCliRequest& request, std::ostream& out, std::ostream& err);
