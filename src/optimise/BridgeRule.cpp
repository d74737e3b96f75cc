/*
 * Gathers the dipoles a current pair already measures, then refuses as a bridge whatever repeats
 * one or uses an electrode the pair rules out.
 */
#include "optimise/BridgeRule.h"

#include "optimise/MeasurementKey.h"

TBridgeRule::TBridgeRule(const TPairGroup& group) : A(group.A), B(group.B) {
    Measured.reserve(group.Dipoles.size() * 2);
    for (const auto& [m, n] : group.Dipoles) {
        Measured.insert(PairKey(m, n));
        UsesRemote = UsesRemote || m == 0 || n == 0;
    }
}

bool TBridgeRule::Allows(int32_t m, int32_t n) const {
    const auto isCurrent = [this](int32_t e) { return e == A || e == B; };
    return m != n && !isCurrent(m) && !isCurrent(n) && (UsesRemote || (m != 0 && n != 0)) &&
           !Measured.contains(PairKey(m, n));
}

// Call it once a bridge is chosen, since Allows by itself records nothing.
void TBridgeRule::Take(int32_t m, int32_t n) {
    Measured.insert(PairKey(m, n));
}
