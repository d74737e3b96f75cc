#pragma once

#include "model/Sequence.h"

#include <nlohmann/json.hpp>

// One object per quadripole of the table, in table order: its number (from 1), electrodes, the
// mean position of the electrodes present, the pseudo-depth (null where there is none), the
// injection number and K.
nlohmann::ordered_json PointsJson(const TSequence& sequence, bool borehole);
