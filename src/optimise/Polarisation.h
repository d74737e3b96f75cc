#pragma once

#include "model/Sequence.h"

#include <cstdint>
#include <span>

// A potential read on an electrode that carried current shortly before is spoiled by the charge the
// current left on it. A polarisation hazard is a quadripole whose M or N was A or B in one of the
// `window` injections before its own.

// The hazards of the table in its order, its injections being groups of at most `channels` chained
// quadripoles. Electrode 0 (a remote electrode) is never a hazard.
int32_t CountPolarisationHazards(std::span<const TQuadripole> table, int32_t channels, int32_t window);

// The hazards of the document's first QuadCount quadripoles, injections of at most NbChannel.
int32_t CountPolarisationHazards(const TSequence& sequence, int32_t window);

// Orders the injections of the table so that few quadripoles read a potential on an electrode that
// carried current in the `window` injections before: whole injections are moved, the quadripoles of
// each keep their order, and no injection is added. Keeps the order as it stands when the new one
// would have more hazards.
void OrderAgainstPolarisation(TSequence& sequence, int32_t window);
