#pragma once

#include "optimise/CurrentPairGroups.h"

#include <cstdint>
#include <unordered_set>

// Which bridges one current pair may take. A bridge is an extra measurement with the pair's A and
// B that joins two dipoles into one injection: its M and N are two different electrodes other than
// A and B (the remote electrode 0 only where the pair already uses it), and it measures nothing
// the table or an earlier bridge measures.
class TBridgeRule {
  public:
    explicit TBridgeRule(const TPairGroup& group);

    bool Allows(int32_t m, int32_t n) const;
    // Records the bridge, so that it is not taken twice.
    void Take(int32_t m, int32_t n);

  private:
    int32_t A;
    int32_t B;
    bool UsesRemote = false;
    std::unordered_set<uint64_t> Measured;
};
