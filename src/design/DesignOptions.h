#pragma once

#include <cstdint>

// How a line is designed for resolution: the budget of injections (0 when the arrays generate the
// sequence instead, -1 for a budget typed but refused) and the search's effort.
struct TDesignOptions {
    int32_t Injections = 0;
    // Passes of exchanges that improve the greedy choice, one injection at a time.
    int ExchangePasses = 1;
    // How many of the best chains by the sum of their measurements' single gains are scored exactly
    // (together, with their interplay) at each step.
    int ScoredChains = 24;

    friend bool operator==(const TDesignOptions&, const TDesignOptions&) = default;
};
