#pragma once

#include "model/Origin.h"

#include <string>

// The advice for real-world coordinates that single-precision floats cannot hold, naming what they are
// ("positions", "offsets"): "single-precision coordinates cannot hold these offsets within 0.001 m;
// subtract an origin, as in --origin 0 5123400 0".
std::string OriginAdvice(const std::string& what, const TOrigin& suggested);
