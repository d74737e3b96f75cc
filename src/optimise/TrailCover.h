#pragma once

#include "optimise/CurrentPairGroups.h"

#include <cstdint>
#include <vector>

// Electrodes in walking order; each two consecutive ones are a dipole.
using TTrail = std::vector<int32_t>;

// Covers the dipoles with as few trails as possible, each dipole on exactly one trail: one trail per
// pair of electrodes that end an odd number of dipoles, and a closed trail for each part of the
// network where no electrode does (its first electrode then stands at both ends).
std::vector<TTrail> CoverWithTrails(const std::vector<TDipole>& dipoles);
