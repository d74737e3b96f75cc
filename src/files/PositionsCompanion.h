#pragma once

#include "geometry/SurveyedLayout.h"
#include "geometry/SurveyedPositions.h"
#include "model/Origin.h"
#include "model/Sequence.h"

#include <string>
#include <vector>

// The surveyed positions saved beside a sequence file, whose electrode table holds the nominal nodes:
// "NAME-positions.csv" with a line "# origin,E,N,H", the header "electrode,E,N,H" and one line per
// electrode with a surveyed position: its number and its real easting, northing and height, the
// origin added back. Lines end in LF.

// The companion of a sequence file: "survey/line1.txt" gives "survey/line1-positions.csv".
std::string PositionsCompanionName(const std::string& sequenceFile);

// The companion's text for the sites of the layout, measured from the origin.
std::string PositionsCompanionText(const TSurveyedLayout& layout, const TOrigin& origin);

struct TPositionsCompanion {
    TOrigin Origin;
    std::vector<TSurveyedPosition> Positions;
};

struct TCompanionRead {
    // False when the file does not exist: the sequence file then stands alone.
    bool Present = false;
    TPositionsCompanion Companion;
    // Why the file present was not read, with its line; empty when it was.
    std::string Problem;
};

TCompanionRead ReadPositionsCompanion(const std::string& fileName);

// Why the companion does not belong to the document read from the sequence file (an electrode it
// places that the file does not define), or an empty text.
std::string CompanionMismatch(const TPositionsCompanion& companion, const TSequence& nominal);

// The layout of the companion's positions on the document's nominal nodes: a line when the nodes
// stand on one line.
TSurveyedLayout CompanionLayout(const TPositionsCompanion& companion, const TSequence& nominal);
