#pragma once

#include "model/Sequence.h"

#include <cstdint>

// Rewrites the quadripole table so that it needs as few injections as this optimiser can make it.
// Every distinct measurement the table asks for is made exactly once (as it is, with M and N
// exchanged, or as (B, A, N, M)); the dipoles of each current pair are chained into trails and cut
// into injections of at most NbChannel, and where the table has room, bridges join short pieces into
// one injection, spent on the pairs where they save most. The pairs keep the order in which they
// first appear. Never needs more injections than the table as it stands or the Classic pass (the
// better of those is kept when it is); never changes NbChannel; at most MaxQuadripoles entries.
// Answers CountInjections of the result.
int32_t OptimizeFewestInjections(TSequence& sequence, bool borehole);
