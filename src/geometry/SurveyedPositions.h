#pragma once

#include "model/Origin.h"
#include "model/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

// One electrode position as surveyed (GPS, total station), in full precision.
struct TSurveyedPosition {
    int32_t Number = 0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// Replaces the electrode table with the positions minus the origin, rounded to float, sets NbNodes to
// their count and keeps the origin in the document. Touches no other field of the document.
void StoreSurveyedPositions(TSequence& sequence, const std::vector<TSurveyedPosition>& positions,
                            const TOrigin& origin = {});

// The positions a float cannot hold within CoordinateTolerance once the origin is subtracted, one line
// each ("electrode 3: Y 5123456.789 is held as 5123456.750, 0.039 m off").
std::vector<std::string> PrecisionProblems(const std::vector<TSurveyedPosition>& positions,
                                           const TOrigin& origin = {});

// An origin that brings the positions within reach of a float: on each axis where some coordinate is
// not held within the tolerance, the smallest coordinate rounded down to a multiple of 100 m; 0 on
// the other axes.
TOrigin SuggestedOrigin(const std::vector<TSurveyedPosition>& positions);
