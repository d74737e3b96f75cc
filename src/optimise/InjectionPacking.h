#pragma once

#include "optimise/BridgeRule.h"
#include "optimise/TrailCover.h"

#include <cstdint>
#include <vector>

// The potential electrodes of one injection in chain order: M1, N1 = M2, N2 = M3, ...
using TWalk = std::vector<int32_t>;

// The injections of one current pair and the number of bridges among their dipoles.
struct TPacking {
    std::vector<TWalk> Walks;
    int32_t Bridges = 0;
};

// Lays the trails one after the other into injections of at most `channels` dipoles, cutting a
// trail where an injection is full. A trail that starts where the injection ends simply goes on;
// with a bridge rule, a trail that does not may still join the injection through a bridge when
// the injection has room for the bridge and at least one dipole more (the trail is turned round,
// or a closed trail started elsewhere, when that gives a bridge). Without a rule nothing is added.
TPacking PackTrails(const std::vector<TTrail>& trails, int32_t channels, TBridgeRule* bridges);
