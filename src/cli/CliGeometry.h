#pragma once

#include "cli/CliOptions.h"
#include "geometry/SurveyViews.h"
#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The surveyed geometry of a run: where the electrodes stand when a grid was fitted to them, and what
// to say about the fit.
struct TSurveyedRun {
    std::optional<TSurveyedLayout> Layout;
    std::vector<std::string> Notes;
};

// Fits a nominal grid to the electrodes read, on a surface survey without grid options, where the
// inferred grid does not serve: for surveyed positions unless they stand exactly on an inferred grid
// of as many nodes as the fitted one, for a sequence file only when the inferred grid is refused. On a
// fit the document's electrode table and grid become the nominal ones and the run keeps the surveyed
// positions; when no grid can be fitted the document stays as it is.
void FitGridWhereNeeded(TSequence& sequence, const TCliRequest& request, TSurveyedRun& run);

// Takes the surveyed positions saved beside a sequence file (PositionsCompanionName), when there are:
// the run keeps them, the document takes their origin, and a note names the file; a companion that
// cannot be read or does not match the file's electrodes is refused in a note that says why, and the
// electrodes stand on their nodes. Answers whether the positions were taken.
bool TakeSavedPositions(TSequence& sequence, const std::string& sequenceFile, TSurveyedRun& run);

// The document with the electrodes where they stand, or the document alone when no grid was fitted.
TSurveyViews SurveyViews(const TSequence& sequence, const TSurveyedRun& run);
