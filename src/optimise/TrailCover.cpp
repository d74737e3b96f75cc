/*
 * Splits a set of dipoles into walks over electrodes. The constructor renumbers the electrodes,
 * builds the graph with its extra edges and lays out the incidence lists; Trails then consumes the
 * edges through Circuit. Used and Next carry over from one circuit to the next, so each edge is
 * walked once and Trails can be run only once per object.
 */
#include "optimise/TrailCover.h"

#include <algorithm>
#include <cstddef>

namespace {

// The dipoles as an undirected multigraph on local vertex numbers, with one extra vertex joined to
// every vertex of odd degree. An Euler circuit through the extra vertex, cut where it passes it,
// gives the fewest trails (Hierholzer's algorithm).
class TTrailCover {
  public:
    explicit TTrailCover(const std::vector<TDipole>& dipoles) {
        for (const auto& [m, n] : dipoles) {
            Electrodes.push_back(m);
            Electrodes.push_back(n);
        }
        // Sorted and without repeats, so that Local can find an electrode's number by binary
        // search.
        std::sort(Electrodes.begin(), Electrodes.end());
        Electrodes.erase(std::unique(Electrodes.begin(), Electrodes.end()), Electrodes.end());
        Extra = Electrodes.size();
        std::vector<size_t> degree(Extra + 1, 0);
        for (const auto& [m, n] : dipoles) {
            AddEdge(Local(m), Local(n), degree);
        }
        // The number of vertices of odd degree is even in any graph, so the extra vertex also ends
        // up with an even degree and every walk can close.
        for (size_t v = 0; v < Extra; ++v) {
            if (degree[v] % 2 != 0) {
                AddEdge(Extra, v, degree);
            }
        }
        BuildIncidence(degree);
    }

    // The circuit through Extra has to come first. It takes all edges of every part that has odd
    // vertices, so the edges left lie in parts where all degrees are even, and each of those gives
    // one closed trail.
    std::vector<TTrail> Trails() {
        std::vector<TTrail> trails;
        CutAtExtra(Circuit(Extra), trails);
        for (size_t e = 0; e < Ends.size(); ++e) {
            if (!Used[e]) {
                trails.push_back(ToElectrodes(Circuit(Ends[e].first)));
            }
        }
        return trails;
    }

  private:
    size_t Local(int32_t electrode) const {
        return static_cast<size_t>(std::lower_bound(Electrodes.begin(), Electrodes.end(), electrode) -
                                   Electrodes.begin());
    }

    void AddEdge(size_t u, size_t v, std::vector<size_t>& degree) {
        Ends.emplace_back(u, v);
        ++degree[u];
        ++degree[v];
    }

    // Each vertex's edges, the vertices one after the other.
    void BuildIncidence(const std::vector<size_t>& degree) {
        // The edges of v occupy Incident[First[v]] up to but not including Incident[First[v + 1]];
        // the extra entry at the end closes the last range.
        First.assign(degree.size() + 1, 0);
        for (size_t v = 0; v < degree.size(); ++v) {
            First[v + 1] = First[v] + degree[v];
        }
        Next = First;
        Incident.resize(First.back());
        std::vector<size_t> fill(First.begin(), First.end() - 1);
        for (size_t e = 0; e < Ends.size(); ++e) {
            Incident[fill[Ends[e].first]++] = e;
            if (Ends[e].second != Ends[e].first) {
                Incident[fill[Ends[e].second]++] = e;
            } else {
                // A dipole with the same electrode twice added 2 to that vertex's degree, so it
                // must fill two slots or one would keep a wrong edge number.
                Incident[fill[Ends[e].first]++] = e;
            }
        }
        Used.assign(Ends.size(), false);
    }

    // The closed walk from start over every unused edge it can reach, as local vertices in walking
    // order.
    std::vector<size_t> Circuit(size_t start) {
        std::vector<size_t> circuit;
        std::vector<size_t> stack{start};
        while (!stack.empty()) {
            const size_t v = stack.back();
            // An edge stands in the lists of both its ends, so it may have been walked from the
            // other side. Next only moves forward, which keeps the total scanning proportional to
            // the number of edges.
            while (Next[v] < First[v + 1] && Used[Incident[Next[v]]]) {
                ++Next[v];
            }
            // A vertex is written out only when it has no unused edge left. Detours found while
            // backing up are thereby spliced into the walk at the right place, in reverse order.
            if (Next[v] == First[v + 1]) {
                circuit.push_back(v);
                stack.pop_back();
                continue;
            }
            const size_t e = Incident[Next[v]];
            Used[e] = true;
            stack.push_back(Ends[e].first == v ? Ends[e].second : Ends[e].first);
        }
        std::reverse(circuit.begin(), circuit.end());
        return circuit;
    }

    // The circuit begins and ends at Extra, so the last trail is also pushed inside the loop.
    // Dipoles 1-2, 2-3, 3-4 give Extra, 1, 2, 3, 4, Extra and so the single trail 1, 2, 3, 4. A
    // circuit of Extra alone gives none.
    void CutAtExtra(const std::vector<size_t>& circuit, std::vector<TTrail>& trails) const {
        TTrail trail;
        for (const size_t v : circuit) {
            if (v != Extra) {
                trail.push_back(Electrodes[v]);
            } else if (!trail.empty()) {
                trails.push_back(std::move(trail));
                trail.clear();
            }
        }
    }

    // Needs a circuit without Extra, which has no entry in Electrodes; this holds because all
    // edges of Extra are used by then.
    TTrail ToElectrodes(const std::vector<size_t>& circuit) const {
        TTrail trail;
        for (const size_t v : circuit) {
            trail.push_back(Electrodes[v]);
        }
        return trail;
    }

    std::vector<int32_t> Electrodes;
    size_t Extra = 0;
    std::vector<std::pair<size_t, size_t>> Ends;
    std::vector<size_t> First;
    std::vector<size_t> Next;
    std::vector<size_t> Incident;
    std::vector<bool> Used;
};

} // namespace

std::vector<TTrail> CoverWithTrails(const std::vector<TDipole>& dipoles) {
    return TTrailCover(dipoles).Trails();
}
