#include "optimise/FewestInjections.h"

#include "model/Injections.h"
#include "optimise/CurrentPairGroups.h"
#include "optimise/InjectionPacking.h"
#include "optimise/MeasurementKey.h"
#include "optimise/Optimize.h"
#include "optimise/RewriteCheck.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

namespace {

using TTable = std::vector<TQuadripole>;

// The injections of one current pair without bridges, and, when the table has room for bridges,
// with every bridge that joins pieces.
struct TPairPlan {
    TPacking Plain;
    std::optional<TPacking> Bridged;

    int64_t Saving() const {
        return Bridged ? static_cast<int64_t>(Plain.Walks.size() - Bridged->Walks.size()) : 0;
    }
};

TPairPlan PlanPair(const TPairGroup& group, int32_t channels, bool room) {
    const std::vector<TTrail> trails = CoverWithTrails(group.Dipoles);
    TPairPlan plan{PackTrails(trails, channels, nullptr), std::nullopt};
    if (room) {
        TBridgeRule rule(group);
        plan.Bridged = PackTrails(trails, channels, &rule);
    }
    return plan;
}

// The pairs that take their bridges: those they save injections for, the most injections saved per
// bridge first, as long as the table has room.
std::vector<bool> SpendRoom(const std::vector<TPairPlan>& plans, int64_t room) {
    std::vector<size_t> order;
    for (size_t i = 0; i < plans.size(); ++i) {
        if (plans[i].Saving() > 0) {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&plans](size_t a, size_t b) {
        return plans[a].Saving() * plans[b].Bridged->Bridges > plans[b].Saving() * plans[a].Bridged->Bridges;
    });
    std::vector<bool> bridged(plans.size(), false);
    for (const size_t i : order) {
        if (plans[i].Bridged->Bridges <= room) {
            bridged[i] = true;
            room -= plans[i].Bridged->Bridges;
        }
    }
    return bridged;
}

void Write(const TPairGroup& group, const TPacking& packing, TTable& table) {
    for (const TWalk& walk : packing.Walks) {
        for (size_t k = 1; k < walk.size(); ++k) {
            table.push_back({group.A, group.B, walk[k - 1], walk[k]});
        }
    }
}

TTable FewestTable(const std::vector<TPairGroup>& groups, int32_t channels) {
    int64_t room = MaxQuadripoles;
    for (const TPairGroup& group : groups) {
        room -= static_cast<int64_t>(group.Dipoles.size());
    }
    std::vector<TPairPlan> plans;
    plans.reserve(groups.size());
    for (const TPairGroup& group : groups) {
        plans.push_back(PlanPair(group, channels, room > 0));
    }
    const std::vector<bool> bridged = SpendRoom(plans, room);
    TTable table;
    table.reserve(MaxQuadripoles);
    for (size_t i = 0; i < groups.size(); ++i) {
        Write(groups[i], bridged[i] ? *plans[i].Bridged : plans[i].Plain, table);
    }
    return table;
}

// The table as it stands, each measurement at its first appearance.
TTable DistinctInTableOrder(const TSequence& sequence) {
    TTable table;
    std::unordered_set<TMeasurementKey, TMeasurementKeyHash> measured;
    measured.reserve(static_cast<size_t>(sequence.QuadCount));
    for (int32_t i = 0; i < sequence.QuadCount; ++i) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(i)];
        if (q.A != q.B && measured.insert(KeyOf(q)).second) {
            table.push_back(q);
        }
    }
    return table;
}

// The Classic pass's result.
TTable ClassicTable(const TSequence& sequence, bool borehole) {
    auto work = std::make_unique<TSequence>(sequence);
    OptimizeSequence(*work, borehole);
    return TTable(work->Quadripoles.begin(), work->Quadripoles.begin() + work->QuadCount);
}

} // namespace

int32_t OptimizeFewestInjections(TSequence& sequence, bool borehole) {
    if (sequence.QuadCount <= 0) {
        return CountInjections(sequence);
    }
    const std::vector<TPairGroup> groups = GroupByCurrentPair(sequence);
    const auto injections = [&sequence](const TTable& table) {
        return CountInjections(table, sequence.NbChannel).Injections;
    };
    TTable best = FewestTable(groups, sequence.NbChannel);
    int32_t fewest = injections(best);
    // The table as it stands has no bridge to check; the Classic pass may have dropped or doubled a
    // measurement, so its result is checked before it is kept.
    if (TTable given = DistinctInTableOrder(sequence); injections(given) < fewest) {
        best = std::move(given);
        fewest = injections(best);
    }
    if (TTable classic = ClassicTable(sequence, borehole);
        injections(classic) < fewest && MeasuresEachOnce(groups, classic)) {
        best = std::move(classic);
    }
    std::copy(best.begin(), best.end(), sequence.Quadripoles.begin());
    sequence.QuadCount = static_cast<int32_t>(best.size());
    return CountInjections(sequence);
}
