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

// Reads a table of positions: columns number, x, y, z, or x, y, z numbered 1, 2, ... in line order (at
// most 1999 rows). An optional first line naming the columns picks them out of other columns, the names
// compared without case, punctuation or a unit in brackets: x, y, z as surveying software names them
// (easting, northing, elevation, "Ortho. Height", h, alt, ...) and a number or point column ("number",
// "id", "Point ID", "Pt", "Name", "Station", ...), whose values are whole numbers or names ending in one
// ("E18"). Rows may come in any order; a number listed twice is refused naming both lines. Fields are
// separated by commas, semicolons, tabs or spaces; reals have a point as decimal separator, or a comma
// where the separator is not one. Coordinates larger than LargestSurveyedCoordinate are refused.
TSurveyedRead ReadSurveyedPositionsText(std::string_view text);
TSurveyedRead ReadSurveyedPositionsFile(const std::string& fileName);
