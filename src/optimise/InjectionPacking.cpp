/*
 * Packs trails into walks of at most the given number of dipoles. The packer lays the trails down
 * in order, joining each to the open injection where it can and cutting it where the injection is
 * full. If that gives more walks than the dipole count demands, a greedy search packs the same
 * dipoles afresh, and its walks are used only when there are fewer. The two packings share no walk
 * state, and only the first can hold bridges.
 */
#include "optimise/InjectionPacking.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

bool IsClosed(const TTrail& trail) {
    return trail.front() == trail.back();
}

// The closed trail walked from its vertex at `start`.
TTrail Rotated(const TTrail& trail, size_t start) {
    // A closed trail repeats its first vertex at the end, so that copy is dropped before the head
    // is added: 1 2 3 1 from start 1 gives 2 3 and then 1 2.
    TTrail rotated(trail.begin() + static_cast<std::ptrdiff_t>(start), trail.end() - 1);
    rotated.insert(rotated.end(), trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(start) + 1);
    return rotated;
}

// The trail, turned round or rotated if need be, so that it starts at an electrode that `fits`.
template <typename Fits> std::optional<TTrail> StartingWhere(const TTrail& trail, Fits fits) {
    if (fits(trail.front())) {
        return trail;
    }
    if (!IsClosed(trail)) {
        if (fits(trail.back())) {
            return TTrail(trail.rbegin(), trail.rend());
        }
        return std::nullopt;
    }
    for (size_t i = 1; i + 1 < trail.size(); ++i) {
        if (fits(trail[i])) {
            return Rotated(trail, i);
        }
    }
    return std::nullopt;
}

class TPacker {
  public:
    TPacker(int32_t channels, TBridgeRule* bridges) : Channels(channels), Bridges(bridges) {}

    void Add(const TTrail& trail) {
        std::optional<TTrail> joined = Join(trail);
        const TTrail& walk = joined ? *joined : trail;
        if (!joined) {
            StartInjection(walk.front());
        }
        for (size_t i = 1; i < walk.size(); ++i) {
            if (Dipoles == Channels) {
                // The new injection begins at the electrode where the full one ended, so the next
                // dipole is kept whole.
                StartInjection(Current.back());
            }
            Append(walk[i]);
        }
    }

    TPacking Finish() {
        Flush();
        return std::move(Result);
    }

  private:
    // The trail as it continues the open injection, a bridge written before it if need be.
    std::optional<TTrail> Join(const TTrail& trail) {
        if (Current.empty() || Dipoles >= Channels) {
            return std::nullopt;
        }
        const int32_t last = Current.back();
        if (auto chained = StartingWhere(trail, [last](int32_t e) { return e == last; })) {
            return chained;
        }
        // A bridge uses one channel and a dipole must follow it: with 4 channels, 2 dipoles leave
        // room and 3 do not.
        if (Bridges == nullptr || Dipoles + 1 >= Channels) {
            return std::nullopt;
        }
        auto bridged = StartingWhere(trail, [this, last](int32_t e) { return Bridges->Allows(last, e); });
        if (bridged) {
            Bridges->Take(last, bridged->front());
            // The bridge ends on the trail's first electrode, so Add goes on from index 1 just as
            // for a trail that chains.
            Append(bridged->front());
            ++Result.Bridges;
        }
        return bridged;
    }

    void Append(int32_t electrode) {
        Current.push_back(electrode);
        ++Dipoles;
    }

    // The electrode is taken by value because Add passes Current.back(), which Flush clears.
    void StartInjection(int32_t electrode) {
        Flush();
        Current.push_back(electrode);
    }

    void Flush() {
        // A lone electrode makes no dipole, so it is dropped.
        if (Current.size() > 1) {
            Result.Walks.push_back(std::move(Current));
        }
        Current.clear();
        Dipoles = 0;
    }

    const int32_t Channels;
    TBridgeRule* Bridges;
    TPacking Result;
    TWalk Current;
    int32_t Dipoles = 0;
};

// Walks of at most `channels` dipoles that use each dipole of the trails once, taken greedily: each
// time the longest walk left, found by a depth-first search that gives up after a fixed number of
// steps. Laying the trails one after the other cuts them where an injection is full, which can leave
// short pieces that other cuts would have avoided; this finds such packings.
class TShortWalks {
  public:
    TShortWalks(const std::vector<TTrail>& trails, int32_t channels) : Channels(channels) {
        for (const TTrail& trail : trails) {
            for (size_t k = 1; k < trail.size(); ++k) {
                Incident[trail[k - 1]].push_back(Ends.size());
                Incident[trail[k]].push_back(Ends.size());
                Ends.emplace_back(trail[k - 1], trail[k]);
            }
        }
        Used.assign(Ends.size(), false);
    }

    size_t Dipoles() const { return Ends.size(); }

    std::vector<TWalk> Walks() {
        std::vector<TWalk> walks;
        for (size_t left = Ends.size(); left > 0;) {
            Best.clear();
            for (size_t e = 0; e < Ends.size() && static_cast<int32_t>(Best.size()) < Channels; ++e) {
                if (!Used[e]) {
                    // Both starting ends of a dipole share one step budget.
                    Steps = 0;
                    for (const int32_t start : {Ends[e].first, Ends[e].second}) {
                        Path.clear();
                        Search(start);
                    }
                }
            }
            TWalk walk{Start};
            for (const size_t e : Best) {
                Used[e] = true;
                // A dipole may be walked either way, so the end not yet reached comes next: (3,
                // 5), (7, 5) from 3 gives 3 5 7.
                walk.push_back(Ends[e].first == walk.back() ? Ends[e].second : Ends[e].first);
            }
            left -= Best.size();
            walks.push_back(std::move(walk));
        }
        return walks;
    }

  private:
    static constexpr int32_t StepLimit = 200;

    // Records the path before checking the limits, so an unused dipole yields a walk of at least
    // one and Walks makes progress. Used marks the dipoles of finished walks and of the current
    // path; each step is undone on the way back, so Search leaves it as it found it.
    void Search(int32_t from) {
        if (Path.size() > Best.size()) {
            Best = Path;
            Start = PathStart;
        }
        if (Path.empty()) {
            PathStart = from;
        }
        if (static_cast<int32_t>(Path.size()) == Channels || ++Steps > StepLimit) {
            return;
        }
        for (const size_t e : Incident[from]) {
            if (Used[e] || static_cast<int32_t>(Best.size()) == Channels) {
                continue;
            }
            Used[e] = true;
            Path.push_back(e);
            Search(Ends[e].first == from ? Ends[e].second : Ends[e].first);
            Path.pop_back();
            Used[e] = false;
        }
    }

    const int32_t Channels;
    std::vector<std::pair<int32_t, int32_t>> Ends;
    std::map<int32_t, std::vector<size_t>> Incident;
    std::vector<bool> Used;
    std::vector<size_t> Path;
    std::vector<size_t> Best;
    int32_t PathStart = 0;
    int32_t Start = 0;
    int32_t Steps = 0;
};

} // namespace

TPacking PackTrails(const std::vector<TTrail>& trails, int32_t channels, TBridgeRule* bridges) {
    TPacker packer(std::max(channels, 1), bridges);
    for (const TTrail& trail : trails) {
        packer.Add(trail);
    }
    TPacking packing = packer.Finish();
    // At least 1 channel: with 0 the search would find no walk and Walks would never end.
    TShortWalks shortWalks(trails, std::max(channels, 1));
    // Rounded up, the fewest walks that can hold the dipoles: 10 dipoles on 4 channels need (10 +
    // 3) / 4 = 3.
    const size_t fewest = (shortWalks.Dipoles() + static_cast<size_t>(std::max(channels, 1)) - 1) /
                          static_cast<size_t>(std::max(channels, 1));
    if (packing.Walks.size() > fewest) {
        if (std::vector<TWalk> walks = shortWalks.Walks(); walks.size() < packing.Walks.size()) {
            return {std::move(walks), 0};
        }
    }
    return packing;
}
