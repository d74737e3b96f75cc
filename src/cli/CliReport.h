#pragma once

#include "model/Sequence.h"
#include "optimise/Statistics.h"

#include <string>

// The figures of one run; the optimised ones only mean something when the run optimised.
struct TRunFigures {
    TSequenceStatistics Statistics;
    bool Optimised = true;
};

// The figures under the captions of the desktop program's statistics dialog, one per line.
std::string FiguresText(const TRunFigures& figures);

// One JSON object: the grid, the original and (when optimised) the optimised figures, and the channel
// count after the run. Floats are written so that they read back to the same float.
// With `points`, the object also lists each quadripole's plotting point (see PointsJson).
std::string FiguresJson(const TSequence& sequence, const TRunFigures& figures, bool points = false,
                        bool borehole = false);
