#pragma once

#include "cli/CliOptions.h"
#include "model/Sequence.h"

#include <string>

// Fills the document for a run: the electrodes (read from the file or placed on the nodes), the grid
// inferred from them as the desktop set-up does and then overridden by the grid options, the array,
// the spacings and the channel count. Answers the problem with the electrode file, or an empty text.
std::string PrepareSurvey(TSequence& sequence, const TCliRequest& request);
