/*
 * Checks a rewritten table against the groups it came from. The constructor turns the groups into
 * lookup sets of requested measurements, current pairs and electrodes, and a single pass over the
 * rewrite then tests each entry against them. The pass ends at the first repeated entry, or at one
 * that is neither requested nor a bridge.
 */
#include "optimise/RewriteCheck.h"

#include "model/Sequence.h"
#include "optimise/MeasurementKey.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// Serves one rewrite: Seen is filled by Accepts and not emptied afterwards, so MeasuresEachOnce
// builds a new object per call.
class TRewriteCheck {
  public:
    explicit TRewriteCheck(const std::vector<TPairGroup>& groups) {
        for (const TPairGroup& group : groups) {
            Requested.reserve(Requested.size() + group.Dipoles.size());
            bool remote = false;
            for (const auto& [m, n] : group.Dipoles) {
                Requested.insert(KeyOf({group.A, group.B, m, n}));
                Electrodes.insert(m);
                Electrodes.insert(n);
                remote = remote || m == 0 || n == 0;
            }
            UsesRemote.emplace(PairKey(group.A, group.B), remote);
            Electrodes.insert(group.A);
            Electrodes.insert(group.B);
        }
    }

    bool Accepts(std::span<const TQuadripole> rewrite) {
        if (rewrite.size() > static_cast<size_t>(MaxQuadripoles)) {
            return false;
        }
        Seen.reserve(rewrite.size());
        size_t requestedSeen = 0;
        for (const TQuadripole& q : rewrite) {
            const TMeasurementKey key = KeyOf(q);
            if (!Seen.insert(key).second) {
                return false;
            }
            if (Requested.contains(key)) {
                ++requestedSeen;
            } else if (!IsBridge(q)) {
                return false;
            }
        }
        // Repeats were refused above, so the counter holds distinct requested keys and equals the
        // set's size only when none is missing. With 3 requested, 3 matches plus 1 bridge pass,
        // while 2 matches plus 2 bridges fail.
        return requestedSeen == Requested.size();
    }

  private:
    bool IsBridge(const TQuadripole& q) const {
        const auto pair = UsesRemote.find(PairKey(q.A, q.B));
        const auto allowed = [&](int32_t e) {
            return e != q.A && e != q.B && (e != 0 || pair->second) && Electrodes.contains(e);
        };
        // The order of the tests matters: allowed reads pair->second, which is valid only once
        // pair is known not to be end().
        return q.A != q.B && pair != UsesRemote.end() && q.M != q.N && allowed(q.M) && allowed(q.N);
    }

    std::unordered_set<TMeasurementKey, TMeasurementKeyHash> Requested;
    std::unordered_set<TMeasurementKey, TMeasurementKeyHash> Seen;
    std::unordered_map<uint64_t, bool> UsesRemote;
    std::unordered_set<int32_t> Electrodes;
};

} // namespace

bool MeasuresEachOnce(const std::vector<TPairGroup>& groups, std::span<const TQuadripole> rewrite) {
    return TRewriteCheck(groups).Accepts(rewrite);
}
