#pragma once

#include "model/Tcable.h"

#include <string>
#include <vector>

// How the defined electrodes of a survey stand.
enum class TSurveyShape {
    NoElectrode,
    SurfaceLineX, // a surface survey whose electrodes share one Y
    SurfaceLineY, // a surface survey whose electrodes share one X (and not one Y)
    SurfaceGrid,  // a surface survey spread in both X and Y
    OneBorehole,  // a borehole survey whose electrodes share one X
    Boreholes,    // a borehole survey with electrodes at several X
};

// The defined electrodes the lookups and the sequence file see (slots 1 to 1999 with a number, none
// when NbNodes is 0), in the order of their numbers.
std::vector<TElectrode> DefinedElectrodes(const TCable& cable);

// The shape of the survey; coordinates within CoordinateTolerance of one another count as shared.
TSurveyShape ShapeOfSurvey(const TCable& cable, bool borehole);

// The number of distinct X positions of the electrodes (the boreholes of a borehole survey).
int CountDistinctX(const TCable& cable);

// The defined electrodes along the line of a one-line survey (in increasing X, Y or depth), or in the
// order of their numbers for the other shapes.
std::vector<TElectrode> ElectrodesAlongLine(const TCable& cable, TSurveyShape shape);

// The electrodes of a survey cut into strings, as R3t numbers them: electrodes sharing X and Y are
// vertical strings (boreholes), in increasing X then Y, each from the top down; otherwise the rows of
// equal Y, in increasing Y, each in increasing X; or, when every row holds one electrode, the columns
// of equal X, each in increasing Y. Depends on the positions alone, so that a protocol written from a
// survey reads back into the same electrodes.
std::vector<std::vector<TElectrode>> ElectrodeStrings(const TCable& cable);
