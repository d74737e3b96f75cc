#pragma once

#include "model/Sequence.h"

#include <cstdint>

// Places an electrode on each of the first columns x rows nodes of the document's grid (which must
// have that many), numbered row by row from 1; the row coordinate goes into Y, or into Z for a
// borehole survey. Sets NbNodes. At most 1999 electrodes, so that every one can be found by the lookups.
void PlaceElectrodesOnGrid(TSequence& sequence, int32_t columns, int32_t rows, bool borehole);
