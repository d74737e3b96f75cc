#pragma once

#include "geometry/SurveyedPositions.h"

#include <string>
#include <string_view>
#include <vector>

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
