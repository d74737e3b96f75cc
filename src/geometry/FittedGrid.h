#pragma once

#include "geometry/NominalGrid.h"
#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"

#include <optional>

// A nominal grid fitted to the electrodes of a document, and where they stand.
struct TFittedGrid {
    TNominalGrid Grid;
    TSurveyedLayout Layout;
};

// For a surface survey whose grid fields hold the grid inferred from its electrodes: fits a nominal
// grid to the electrodes and, unless the inferred grid can be built, holds every electrode on a node
// and has as many nodes as the fitted one, replaces the electrode table and the grid with the
// nominal ones. Answers the fit when it replaced them; none when the inferred grid stands or no
// grid can be fitted, the document then unchanged.
std::optional<TFittedGrid> ReplaceWithFittedGrid(TSequence& sequence, double tolerance);
