#pragma once

#include "cli/CliGeometry.h"
#include "cli/CliOptions.h"
#include "model/Sequence.h"

#include <string>

// Fills the document for a run: the electrodes read from the file, with the grid inferred from them as
// the desktop set-up does and then overridden by the grid options; or the grid of --line or --grid,
// set from the grid options, with the electrodes placed on its nodes. Then the array, the spacings and
// the channel count. Answers the problem with the electrodes or the grid, or an empty text. Where a
// grid is fitted to the electrodes read, `surveyed` receives their positions and the notes.
std::string PrepareSurvey(TSequence& sequence, const TCliRequest& request, TSurveyedRun* surveyed = nullptr);
