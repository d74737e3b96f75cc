#include "optimise/Polarisation.h"

#include "model/Injections.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The electrodes that carried current in the last `window` injections, each with the number of
// those injections it carried current in.
class TRecentCurrents {
  public:
    explicit TRecentCurrents(int32_t window) : Window(std::max(window, 0)), Uses(ElectrodeSlots, 0) {}

    bool Carried(int32_t electrode) const { return InTable(electrode) && Uses[Slot(electrode)] != 0; }

    // The quadripoles of the injection that read a potential on an electrode of the window.
    int32_t Hazards(std::span<const TQuadripole> injection) const {
        return static_cast<int32_t>(
            std::count_if(injection.begin(), injection.end(),
                          [this](const TQuadripole& q) { return Carried(q.M) || Carried(q.N); }));
    }

    // The injection of current pair (a, b) enters the window; the oldest leaves it when it is full.
    void Inject(int32_t a, int32_t b) {
        if (Window == 0) {
            return;
        }
        Pairs.push_back({a, b});
        Hold(a, b, 1);
        if (Pairs.size() > static_cast<size_t>(Window)) {
            Hold(Pairs.front().first, Pairs.front().second, -1);
            Pairs.pop_front();
        }
    }

    // Counts the current pair (a, b) in (change +1) or out (-1) of the electrodes held, whatever the
    // window: for a caller that sets the window's injections itself.
    void Hold(int32_t a, int32_t b, int32_t change) {
        Count(a, change);
        Count(b, change);
    }

  private:
    static bool InTable(int32_t electrode) { return electrode > 0 && electrode < ElectrodeSlots; }
    static size_t Slot(int32_t electrode) { return static_cast<size_t>(electrode); }
    void Count(int32_t electrode, int32_t change) {
        if (InTable(electrode)) {
            Uses[Slot(electrode)] += change;
        }
    }

    int32_t Window;
    std::vector<int32_t> Uses;
    std::deque<std::pair<int32_t, int32_t>> Pairs;
};

using TInjectionSpan = std::span<const TQuadripole>;

// The injections of the table in its order, as spans of it.
std::vector<TInjectionSpan> SplitInjections(std::span<const TQuadripole> table, int32_t channels) {
    std::vector<TInjectionSpan> injections;
    size_t start = 0;
    while (start < table.size()) {
        const auto size = static_cast<size_t>(InjectionGroupSize(table, start, channels));
        injections.push_back(table.subspan(start, size));
        start += size;
    }
    return injections;
}

// True when `next` written after `last` would continue its chain and join its injection.
bool WouldJoin(std::span<const TQuadripole> last, std::span<const TQuadripole> next, int32_t channels) {
    return static_cast<int32_t>(last.size()) < channels &&
           ChainsAfter(last.front(), last.back(), next.front());
}

// Greedy order: at each step the first injection still waiting, in the table's order, that reads no
// potential on an electrode of the window, or else the first with the fewest such readings. An
// injection that would join the one before it waits while another can go.
std::vector<size_t> GreedyOrder(const std::vector<TInjectionSpan>& injections, int32_t channels,
                                int32_t window) {
    std::vector<size_t> waiting(injections.size());
    for (size_t i = 0; i < waiting.size(); ++i) {
        waiting[i] = i;
    }
    std::vector<size_t> order;
    order.reserve(injections.size());
    TRecentCurrents recent(window);
    while (!waiting.empty()) {
        size_t best = 0;
        int64_t bestCost = std::numeric_limits<int64_t>::max();
        for (size_t w = 0; w < waiting.size() && bestCost > 0; ++w) {
            const std::span<const TQuadripole> candidate = injections[waiting[w]];
            const bool joins = !order.empty() && WouldJoin(injections[order.back()], candidate, channels);
            // Joining costs more than any number of hazards, so it is only taken when nothing else can go.
            const int64_t cost = recent.Hazards(candidate) + (joins ? int64_t{1} << 40 : 0);
            if (cost < bestCost) {
                best = w;
                bestCost = cost;
            }
        }
        const std::span<const TQuadripole> chosen = injections[waiting[best]];
        order.push_back(waiting[best]);
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(best));
        recent.Inject(chosen.front().A, chosen.front().B);
    }
    return order;
}

// An order of the injections, improved by moving single injections to nearby places.
class TLocalSearch {
  public:
    TLocalSearch(const std::vector<TInjectionSpan>& injections, std::vector<size_t> order, int32_t channels,
                 int32_t window)
        : Injections(injections), Order(std::move(order)), Channels(channels), Window(window), Near(window),
          Far(window) {}

    // Moves each injection that reads a hazard to the place within reach where the hazards of the
    // whole order fall most, pass after pass, until a pass finds nothing or MaxPasses have run.
    void Improve() {
        for (int pass = 0; pass < MaxPasses && ImprovePass(); ++pass) {
        }
    }

    const std::vector<size_t>& Result() const { return Order; }

  private:
    static constexpr int MaxPasses = 8;

    bool ImprovePass() {
        bool improved = false;
        for (size_t p = 0; p < Order.size(); ++p) {
            if (HazardsAt(p) > 0 && MoveBest(p)) {
                improved = true;
            }
        }
        return improved;
    }

    // The current electrodes of the positions [Low, High) of the order, kept up as the range moves. No
    // position may change its injection while it is in the range.
    struct TCoveredRange {
        explicit TCoveredRange(int32_t window) : Currents(window) {}
        TRecentCurrents Currents;
        size_t Low = 0;
        size_t High = 0;
    };

    // Moves the range to [low, high): the positions it leaves are counted out, those it enters in.
    void Cover(TCoveredRange& range, size_t low, size_t high) {
        HoldPositions(range, range.Low, std::min(range.High, low), -1);
        HoldPositions(range, std::max(range.Low, high), range.High, -1);
        HoldPositions(range, low, std::min(high, range.Low), 1);
        HoldPositions(range, std::max(low, range.High), high, 1);
        range.Low = low;
        range.High = high;
    }

    void HoldPositions(TCoveredRange& range, size_t first, size_t last, int32_t change) {
        for (size_t k = first; k < last; ++k) {
            Hold(range, Order[k], change);
        }
    }

    void Hold(TCoveredRange& range, size_t injection, int32_t change) {
        range.Currents.Hold(Injections[injection].front().A, Injections[injection].front().B, change);
    }

    // The hazards of injection `reader` against the range, with the current pair of injection `before`
    // counted in too.
    int64_t ReadsAfter(TCoveredRange& range, size_t reader, size_t before) {
        Hold(range, before, 1);
        const int64_t hazards = range.Currents.Hazards(Injections[reader]);
        Hold(range, before, -1);
        return hazards;
    }

    // The hazards of the injection at position k, read against the `window` injections before it.
    int64_t HazardsAt(size_t k) {
        Cover(Near, k - std::min(k, WindowSize()), k);
        const int64_t hazards = Near.Currents.Hazards(Injections[Order[k]]);
        Cover(Near, 0, 0);
        return hazards;
    }

    size_t WindowSize() const { return static_cast<size_t>(std::max(Window, 0)); }

    // Exchanges positions k and k + 1 and answers by how much the hazards of the whole order fell. Only
    // three positions can change: k and k + 1, and the first whose window holds k + 1 but no longer k;
    // every other position reads the same injection after the same set of current pairs. The windows
    // of k and k + 1 share all but one injection (the range Near), and so do the last one's before and
    // after (the range Far). Both ranges slide with k as an injection walks, and are emptied before the
    // order changes otherwise.
    int64_t SwapGain(size_t k) {
        const size_t window = WindowSize();
        const size_t p = Order[k];
        const size_t q = Order[k + 1];
        Cover(Near, std::min(k, k + 1 - std::min(k + 1, window)), k);
        int64_t gain = 0;
        if (k >= window) {
            gain += ReadsAfter(Near, p, Order[k - window]) - ReadsAfter(Near, q, Order[k - window]);
        } else {
            gain += Near.Currents.Hazards(Injections[p]) - Near.Currents.Hazards(Injections[q]);
        }
        gain += ReadsAfter(Near, q, p) - ReadsAfter(Near, p, q);
        const size_t last = k + 1 + window;
        const size_t farEnd = std::min(last, Order.size());
        Cover(Far, std::min(k + 2, farEnd), farEnd);
        if (window > 0 && last < Order.size()) {
            gain += ReadsAfter(Far, Order[last], q) - ReadsAfter(Far, Order[last], p);
        }
        std::swap(Order[k], Order[k + 1]);
        return gain;
    }

    bool JoinsAt(size_t k) const {
        return k > 0 && k < Order.size() &&
               WouldJoin(Injections[Order[k - 1]], Injections[Order[k]], Channels);
    }

    // Moves the injection at position `from` to `to`, rotating the ones between.
    void Move(size_t from, size_t to) {
        const auto at = [this](size_t k) { return Order.begin() + static_cast<std::ptrdiff_t>(k); };
        if (from < to) {
            std::rotate(at(from), at(from + 1), at(to + 1));
        } else {
            std::rotate(at(to), at(from), at(from + 1));
        }
    }

    // Whether the order as it stands, with the injection moved from `from` to `to`, joins an injection
    // to its neighbour where the move changed one.
    bool MoveJoins(size_t from, size_t to) const {
        const size_t first = std::min(from, to);
        const size_t last = std::max(from, to);
        return JoinsAt(first) || JoinsAt(first + 1) || JoinsAt(last) || JoinsAt(last + 1);
    }

    // Tries the places within twice the window of `from`; keeps the best that lowers the hazards and
    // joins no injection to its neighbour, the nearest to the start of the order among equals. The
    // injection walks to each place one exchange at a time, so each place's gain adds the gain of one
    // exchange to the last.
    bool MoveBest(size_t from) {
        const size_t reach = 2 * static_cast<size_t>(std::max(Window, 1));
        const size_t low = from > reach ? from - reach : 0;
        const size_t high = std::min(Order.size() - 1, from + reach);
        std::vector<int64_t>& gains = Gains;
        gains.assign(high - low + 1, 0);
        int64_t gain = 0;
        for (size_t to = from; to > low; --to) {
            gain += SwapGain(to - 1);
            gains[to - 1 - low] = MoveJoins(from, to - 1) ? 0 : gain;
        }
        Cover(Near, 0, 0);
        Cover(Far, 0, 0);
        Move(low, from);
        gain = 0;
        for (size_t to = from; to < high; ++to) {
            gain += SwapGain(to);
            gains[to + 1 - low] = MoveJoins(from, to + 1) ? 0 : gain;
        }
        Cover(Near, 0, 0);
        Cover(Far, 0, 0);
        Move(high, from);
        int64_t bestGain = 0;
        size_t bestPlace = from;
        for (size_t to = low; to <= high; ++to) {
            if (gains[to - low] > bestGain) {
                bestGain = gains[to - low];
                bestPlace = to;
            }
        }
        if (bestPlace != from) {
            Move(from, bestPlace);
        }
        return bestGain > 0;
    }

    const std::vector<TInjectionSpan>& Injections;
    std::vector<size_t> Order;
    int32_t Channels;
    int32_t Window;
    // The windows of the positions being scored.
    TCoveredRange Near;
    TCoveredRange Far;
    std::vector<int64_t> Gains;
};

} // namespace

int32_t CountPolarisationHazards(std::span<const TQuadripole> table, int32_t channels, int32_t window) {
    TRecentCurrents recent(window);
    int32_t hazards = 0;
    for (const std::span<const TQuadripole> injection : SplitInjections(table, channels)) {
        hazards += recent.Hazards(injection);
        recent.Inject(injection.front().A, injection.front().B);
    }
    return hazards;
}

int32_t CountPolarisationHazards(const TSequence& sequence, int32_t window) {
    const auto entries = static_cast<size_t>(std::clamp(sequence.QuadCount, 0, MaxQuadripoles));
    return CountPolarisationHazards({sequence.Quadripoles.data(), entries}, sequence.NbChannel, window);
}

void OrderAgainstPolarisation(TSequence& sequence, int32_t window) {
    const auto entries = static_cast<size_t>(std::clamp(sequence.QuadCount, 0, MaxQuadripoles));
    const std::vector<TQuadripole> given(sequence.Quadripoles.begin(),
                                         sequence.Quadripoles.begin() + static_cast<std::ptrdiff_t>(entries));
    const int32_t channels = sequence.NbChannel;
    const auto injections = SplitInjections(given, channels);
    const auto tableOf = [&injections](const std::vector<size_t>& order) {
        std::vector<TQuadripole> table;
        for (const size_t i : order) {
            table.insert(table.end(), injections[i].begin(), injections[i].end());
        }
        return table;
    };
    std::vector<TQuadripole> best = given;
    int32_t fewest = CountPolarisationHazards(given, channels, window);
    std::vector<size_t> asGiven(injections.size());
    for (size_t i = 0; i < asGiven.size(); ++i) {
        asGiven[i] = i;
    }
    for (std::vector<size_t> start : {asGiven, GreedyOrder(injections, channels, window)}) {
        if (fewest == 0) {
            break;
        }
        TLocalSearch search(injections, std::move(start), channels, window);
        search.Improve();
        std::vector<TQuadripole> table = tableOf(search.Result());
        const int32_t hazards = CountPolarisationHazards(table, channels, window);
        if (hazards < fewest &&
            CountInjections(table, channels).Injections <= CountInjections(given, channels).Injections) {
            best = std::move(table);
            fewest = hazards;
        }
    }
    std::copy(best.begin(), best.end(), sequence.Quadripoles.begin());
    CountInjections(sequence);
}
