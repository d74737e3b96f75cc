#pragma once

#include "model/Origin.h"
#include "model/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One electrode position as surveyed (GPS, total station), in full precision.
struct TSurveyedPosition {
    int32_t Number = 0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// The positions read and every problem met ("line 4: ..."); the positions count only without problem.
struct TSurveyedRead {
    std::vector<TSurveyedPosition> Positions;
    std::vector<std::string> Problems;
};

// Reads a table of positions: columns number, x, y, z, or x, y, z numbered 1, 2, ... in line order.
// An optional first line naming the columns (x, y, z and a number column such as "number", "no" or
// "id"; also east, north, elevation) picks them out of other columns. Fields are separated by commas,
// semicolons, tabs or spaces; reals have a point as decimal separator. Coordinates larger than
// LargestSurveyedCoordinate are refused.
TSurveyedRead ReadSurveyedPositionsText(std::string_view text);
TSurveyedRead ReadSurveyedPositionsFile(const std::string& fileName);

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
