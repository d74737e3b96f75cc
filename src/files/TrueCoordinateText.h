#pragma once

#include <string>

// A stored coordinate written as the real one, for exports: FormatShortest of the float when the
// origin is 0, else the shortest decimal of TrueCoordinate in double precision.
std::string FormatTrueCoordinate(float stored, double origin);
