#pragma once

#include "optimise/CurrentPairGroups.h"

#include <span>
#include <vector>

// True when the rewritten table measures exactly what the groups ask for: each requested
// measurement once (as it is, with M and N exchanged, or as (B, A, N, M)), every other entry a
// bridge of a requested current pair (two different electrodes of the table other than A and B as M
// and N, 0 only where the pair uses it, measuring nothing twice), and at most MaxQuadripoles
// entries.
bool MeasuresEachOnce(const std::vector<TPairGroup>& groups, std::span<const TQuadripole> rewrite);
