#pragma once

#include <string>
#include <vector>

// The largest size of a real-world coordinate (a surveyed position, a grid offset or an origin, metres);
// larger values are refused.
inline constexpr double LargestSurveyedCoordinate = 1e9;

// The real-world point the document's coordinates are measured from, so that large coordinates (UTM)
// fit in its single-precision floats: a stored coordinate plus the origin is the real one.
struct TOrigin {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    friend bool operator==(const TOrigin&, const TOrigin&) = default;
};

// The float that holds the real coordinate once the origin is subtracted.
float HeldCoordinate(double value, double origin);

// True when that float lies within CoordinateTolerance of the value less the origin.
bool IsHeldWithinTolerance(double value, double origin);

// What holding the value loses, after the name of what it is: "Y 5123456.789 is held as 5123456.750,
// 0.039 m off".
std::string HeldCoordinateLoss(const std::string& name, double value, double origin);

// The origin coordinate suggested for real coordinates from `lowest` up: lowest rounded down to a
// multiple of 100 m.
double OriginBelow(double lowest);

// The real coordinate of a stored one: the origin plus the shortest decimal that reads back to the
// stored float, in double precision (the stored value itself when the origin is 0).
double TrueCoordinate(float stored, double origin);

// The grid offsets as typed, real coordinates to be held once the origin is subtracted: one loss line
// for each that a float cannot hold within CoordinateTolerance ("Y offset 5123456.250 is held as
// 5123456.000, 0.250 m off"). The second axis is Z for a borehole survey, Y otherwise.
std::vector<std::string> OffsetPrecisionProblems(double xOffset, double yzOffset, const TOrigin& origin,
                                                 bool borehole);

// The origin that brings both offsets within reach: the given one, with OriginBelow(offset) on each axis
// whose offset is not held.
TOrigin SuggestedOffsetOrigin(double xOffset, double yzOffset, const TOrigin& origin, bool borehole);

// The origin as "(500000.000, 5123400.000, 0.000)".
std::string OriginText(const TOrigin& origin);
