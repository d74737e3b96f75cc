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
        Count(a, 1);
        Count(b, 1);
        if (Pairs.size() > static_cast<size_t>(Window)) {
            Count(Pairs.front().first, -1);
            Count(Pairs.front().second, -1);
            Pairs.pop_front();
        }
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
        : Injections(injections), Order(std::move(order)), Channels(channels), Window(window) {}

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
            if (HazardsIn(p, p + 1) > 0 && MoveBest(p)) {
                improved = true;
            }
        }
        return improved;
    }

    // The hazards of the positions from `first` to before `last`.
    int64_t HazardsIn(size_t first, size_t last) const {
        TRecentCurrents recent(Window);
        const size_t reach = std::min(first, static_cast<size_t>(Window));
        for (size_t k = first - reach; k < first; ++k) {
            recent.Inject(Injections[Order[k]].front().A, Injections[Order[k]].front().B);
        }
        int64_t hazards = 0;
        for (size_t k = first; k < std::min(last, Order.size()); ++k) {
            hazards += recent.Hazards(Injections[Order[k]]);
            recent.Inject(Injections[Order[k]].front().A, Injections[Order[k]].front().B);
        }
        return hazards;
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

    // Tries the places within twice the window of `from`; keeps the best that lowers the hazards and
    // joins no injection to its neighbour.
    bool MoveBest(size_t from) {
        const size_t reach = 2 * static_cast<size_t>(std::max(Window, 1));
        const size_t low = from > reach ? from - reach : 0;
        const size_t high = std::min(Order.size() - 1, from + reach);
        int64_t bestGain = 0;
        size_t bestPlace = from;
        for (size_t to = low; to <= high; ++to) {
            if (to == from) {
                continue;
            }
            const size_t first = std::min(from, to);
            const size_t last = std::max(from, to) + static_cast<size_t>(Window) + 1;
            const int64_t before = HazardsIn(first, last);
            Move(from, to);
            const bool joins = JoinsAt(first) || JoinsAt(first + 1) || JoinsAt(std::max(from, to)) ||
                               JoinsAt(std::max(from, to) + 1);
            const int64_t gain = before - HazardsIn(first, last);
            Move(to, from);
            if (!joins && gain > bestGain) {
                bestGain = gain;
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
