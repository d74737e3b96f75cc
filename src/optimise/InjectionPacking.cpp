#include "optimise/InjectionPacking.h"

#include <algorithm>
#include <optional>

namespace {

bool IsClosed(const TTrail& trail) {
    return trail.front() == trail.back();
}

// The closed trail walked from its vertex at `start`.
TTrail Rotated(const TTrail& trail, size_t start) {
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
        if (Bridges == nullptr || Dipoles + 1 >= Channels) {
            return std::nullopt;
        }
        auto bridged = StartingWhere(trail, [this, last](int32_t e) { return Bridges->Allows(last, e); });
        if (bridged) {
            Bridges->Take(last, bridged->front());
            Append(bridged->front());
            ++Result.Bridges;
        }
        return bridged;
    }

    void Append(int32_t electrode) {
        Current.push_back(electrode);
        ++Dipoles;
    }

    void StartInjection(int32_t electrode) {
        Flush();
        Current.push_back(electrode);
    }

    void Flush() {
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

} // namespace

TPacking PackTrails(const std::vector<TTrail>& trails, int32_t channels, TBridgeRule* bridges) {
    TPacker packer(std::max(channels, 1), bridges);
    for (const TTrail& trail : trails) {
        packer.Add(trail);
    }
    return packer.Finish();
}
