#pragma once

#include "model/Sequence.h"
#include "optimise/OutputList.h"

#include <cstdint>

// Rewrites the quadripole table in one forward pass so that more quadripoles share an injection:
// within a run of one current pair it brings a later quadripole forward or reverses one so that the
// chain continues, writes a bridge where a chain breaks and the group has room, and drops
// duplicates. In borehole mode it also chains across a change of current pair. May set NbChannel
// to 1 when the table nears its capacity. Answers CountInjections of the result.
int32_t OptimizeSequence(TSequence& sequence, bool borehole, TDuplicateTest test = TDuplicateTest::Hashed);
