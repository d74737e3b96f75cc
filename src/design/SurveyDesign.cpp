#include "design/SurveyDesign.h"

#include "design/DesignHazards.h"
#include "design/LineGeometry.h"
#include "design/PairResolution.h"
#include "design/RegularisedInverse.h"
#include "design/SignalModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Weighing polarisation hazards: a hazard costs this many times the mean gain of one measurement of the
// best chain of the step, and a dipole on a polarised electrode counts this part of its gain while the
// chains are drawn up.
constexpr double HazardCost = 1.0;
constexpr double PolarisedShare = 0.3;

struct TChain {
    TDesignedInjection Injection;
    std::vector<int> Candidates;
    double Estimate = 0.0;
};

// Chooses injections on the resolution they add, kept up in the space of electrode pairs.
class TDesigner {
  public:
    // The request's electrodes are the geometry's.
    TDesigner(const TSurveyGeometry& geometry, const TDesignRequest& request)
        : Request(request), Geometry(geometry), Space(geometry.Electrodes()),
          Candidates(WithinKLimit(geometry.Candidates(), request.Signal, geometry)),
          Weights(RowWeights(request.Signal, geometry, Candidates)) {
        Request.Electrodes = geometry.Electrodes();
        Reference = ReferenceResolution(Geometry, Candidates, Weights);
        Resolution.emplace(Geometry.PairBasis(), Reference);
        const int n = Request.Electrodes;
        Index.assign(static_cast<size_t>(n) * n * n * n, -1);
        Combinations.reserve(Candidates.size());
        for (size_t i = 0; i < Candidates.size(); ++i) {
            const TLineMeasurement& c = Candidates[i];
            Combinations.push_back(
                Scaled(Space.Combination(c, Geometry.GeometricFactor(c)), Weight(static_cast<int>(i))));
            // Current and potential pairs may swap: both readings have the same sensitivity.
            Index[Key(c.A, c.B, c.M, c.N)] = static_cast<int>(i);
            Index[Key(c.M, c.N, c.A, c.B)] = static_cast<int>(i);
        }
        Used.assign(Candidates.size(), false);
        if (request.HazardWindow > 0) {
            Hazards.emplace(Request.Electrodes, request.HazardWindow);
        }
    }

    TSurveyDesign Design() {
        TSurveyDesign design;
        design.Comprehensive = Geometry.Comprehensive();
        std::vector<TChain> chosen;
        while (static_cast<int>(chosen.size()) < Request.Injections) {
            if (StopAsked()) {
                return Stopped();
            }
            PlaceAt(chosen, chosen.size());
            auto best = BestChain(nullptr);
            if (!best) {
                break;
            }
            Apply(*best, 1.0);
            chosen.push_back(std::move(*best));
        }
        for (int pass = 0; pass < Request.ExchangePasses; ++pass) {
            for (size_t slot = 0; slot < chosen.size(); ++slot) {
                TChain& injection = chosen[slot];
                if (StopAsked()) {
                    return Stopped();
                }
                PlaceAt(chosen, slot);
                const TPairResolution kept = *Resolution;
                Apply(injection, -1.0);
                auto best = BestChain(&injection);
                if (best->Candidates == injection.Candidates) {
                    // Kept as it was: the state before the drop is the state after taking it back.
                    Resolution = kept;
                    MarkUsed(injection, true);
                    continue;
                }
                Apply(*best, 1.0);
                injection = std::move(*best);
            }
        }
        std::vector<TLineMeasurement> measured;
        for (TChain& injection : chosen) {
            for (const int candidate : injection.Candidates) {
                measured.push_back(Candidates[static_cast<size_t>(candidate)]);
            }
            design.Injections.push_back(std::move(injection.Injection));
        }
        // The figure from a fresh inverse, free of the rounding the updates gather.
        const Eigen::MatrixXd inverse = RegularisedInverse(
            SensitivityRows(Geometry, measured, RowWeights(Request.Signal, Geometry, measured)),
            Reference.Lambda);
        design.Armr = AverageRelativeResolution(ResolutionDiagonal(inverse, Reference.Lambda), Reference);
        return design;
    }

  private:
    // With a hazard window: the chosen injections in their order, with the choice going to `slot`, and
    // the electrodes that carried current in the window before it.
    void PlaceAt(const std::vector<TChain>& chosen, size_t slot) {
        if (!Hazards) {
            return;
        }
        Order.clear();
        for (const TChain& chain : chosen) {
            Order.push_back(&chain.Injection);
        }
        Order.resize(std::max(Order.size(), slot + 1));
        Slot = slot;
        Polarised = Hazards->PolarisedBefore(Order, slot);
    }

    // The hazards of the order with the chain in the slot.
    int HazardsWith(const TChain& chain) {
        Order[Slot] = &chain.Injection;
        return Hazards->Count(Order);
    }

    // The part of a dipole's gain that counts while chains are drawn up.
    double Weighed(double gain, int m, int e) const {
        return Polarised.empty() || !(Polarised[static_cast<size_t>(m)] || Polarised[static_cast<size_t>(e)])
                   ? gain
                   : gain * PolarisedShare;
    }

    // The weight of a candidate's row under the noise model.
    double Weight(int candidate) const {
        return Weights.empty() ? 1.0 : Weights[static_cast<size_t>(candidate)];
    }

    bool StopAsked() const { return Request.Stop != nullptr && Request.Stop->load(); }

    static TSurveyDesign Stopped() {
        TSurveyDesign design;
        design.Stopped = true;
        return design;
    }

    size_t Key(int a, int b, int m, int n) const {
        const size_t e = static_cast<size_t>(Request.Electrodes);
        return ((static_cast<size_t>(a) * e + static_cast<size_t>(b)) * e + static_cast<size_t>(m)) * e +
               static_cast<size_t>(n);
    }

    // The candidate of current pair a < b and potential dipole m < n, or -1.
    int CandidateOf(int a, int b, int m, int n) const { return Index[Key(a, b, m, n)]; }

    std::vector<TPairCombination> BlockOf(const std::vector<int>& candidates) const {
        std::vector<TPairCombination> block;
        block.reserve(candidates.size());
        for (const int candidate : candidates) {
            block.push_back(Combinations[static_cast<size_t>(candidate)]);
        }
        return block;
    }

    // The resolution each candidate would add alone; -1 for those already chosen.
    Eigen::VectorXd SingleGains() const {
        Eigen::VectorXd gains(static_cast<Eigen::Index>(Candidates.size()));
        for (size_t i = 0; i < Candidates.size(); ++i) {
            gains[static_cast<Eigen::Index>(i)] = Used[i] ? -1.0 : Resolution->Gain(Combinations[i]);
        }
        return gains;
    }

    // The best chain of the current pair a < b by the sum of single gains, built from the right:
    // value[k][e] is the best sum of a chain of at most k dipoles starting at electrode e.
    std::optional<TChain> PairChain(int a, int b, const Eigen::VectorXd& gains) const {
        const int n = Request.Electrodes;
        const int channels = Request.Channels;
        std::vector<std::vector<double>> value(channels + 1, std::vector<double>(n, 0.0));
        std::vector<std::vector<int>> next(channels + 1, std::vector<int>(n, -1));
        // The gains of the pair's dipoles (m, e), m < e, looked up once: -1 where there is no candidate.
        std::vector<double> dipoleGains(static_cast<size_t>(n) * n, -1.0);
        bool any = false;
        for (int m = 0; m < n; ++m) {
            for (int e = m + 1; e < n; ++e) {
                const int candidate = Usable(a, b, m, e);
                if (candidate >= 0) {
                    dipoleGains[static_cast<size_t>(m) * n + e] = Weighed(gains[candidate], m, e);
                    any = true;
                }
            }
        }
        if (!any) {
            return std::nullopt;
        }
        for (int k = 1; k <= channels; ++k) {
            for (int m = n - 1; m >= 0; --m) {
                for (int e = m + 1; e < n; ++e) {
                    const double gain = dipoleGains[static_cast<size_t>(m) * n + e];
                    if (gain >= 0.0 && gain + value[k - 1][e] > value[k][m]) {
                        value[k][m] = gain + value[k - 1][e];
                        next[k][m] = e;
                    }
                }
            }
        }
        int start = -1;
        for (int m = 0; m < n; ++m) {
            if (next[channels][m] >= 0 && (start < 0 || value[channels][m] > value[channels][start])) {
                start = m;
            }
        }
        if (start < 0) {
            return std::nullopt;
        }
        TChain chain;
        chain.Injection = {a, b, {start}};
        chain.Estimate = value[channels][start];
        for (int k = channels, m = start; k > 0 && next[k][m] >= 0; --k) {
            chain.Candidates.push_back(CandidateOf(a, b, m, next[k][m]));
            m = next[k][m];
            chain.Injection.Chain.push_back(m);
        }
        return chain;
    }

    // The candidate of pair a < b and dipole (m, e) when it may still be chosen, or -1.
    int Usable(int a, int b, int m, int e) const {
        if (m == a || m == b || e == a || e == b) {
            return -1;
        }
        const int candidate = CandidateOf(a, b, std::min(m, e), std::max(m, e));
        return candidate < 0 || Used[static_cast<size_t>(candidate)] ? -1 : candidate;
    }

    // The chain of pair a < b grown from `seed` one dipole at a time at either end, each time by the
    // dipole that adds the most resolution after those already in it. A grown chain may turn back
    // (5-3-8): each dipole starts where the last one ends.
    TChain GrownChain(int a, int b, int seed) const {
        const TLineMeasurement& first = Candidates[static_cast<size_t>(seed)];
        const bool pairIsCurrent = first.A == a && first.B == b;
        TChain chain;
        chain.Injection = {a, b, {pairIsCurrent ? first.M : first.A, pairIsCurrent ? first.N : first.B}};
        int next = seed;
        double nextGain = Resolution->Gain(Combinations[static_cast<size_t>(seed)]);
        int nextElectrode = -1;
        bool atRight = true;
        while (next >= 0) {
            chain.Estimate += nextGain;
            chain.Candidates.push_back(next);
            std::vector<int>& walk = chain.Injection.Chain;
            if (nextElectrode >= 0) {
                walk.insert(atRight ? walk.end() : walk.begin(), nextElectrode);
            }
            next = -1;
            if (chain.Injection.Dipoles() >= Request.Channels) {
                break;
            }
            const TConditionedGain conditioned(*Resolution, BlockOf(chain.Candidates));
            nextGain = 0.0;
            for (const bool right : {true, false}) {
                const int end = right ? walk.back() : walk.front();
                for (int e = 0; e < Request.Electrodes; ++e) {
                    const int candidate = e == end ? -1 : Usable(a, b, end, e);
                    if (candidate < 0 || std::find(chain.Candidates.begin(), chain.Candidates.end(),
                                                   candidate) != chain.Candidates.end()) {
                        continue;
                    }
                    const double gain =
                        Weighed(conditioned.Gain(Combinations[static_cast<size_t>(candidate)]), end, e);
                    if (gain > nextGain) {
                        nextGain = gain;
                        next = candidate;
                        nextElectrode = e;
                        atRight = right;
                    }
                }
            }
        }
        return chain;
    }

    // The pair's candidate of the largest single gain; the pair has one, as it has a chain.
    int BestSingle(int a, int b, const Eigen::VectorXd& gains) const {
        int best = -1;
        for (int m = 0; m < Request.Electrodes; ++m) {
            for (int e = m + 1; e < Request.Electrodes; ++e) {
                const int candidate = Usable(a, b, m, e);
                if (candidate >= 0 && (best < 0 || gains[candidate] > gains[best])) {
                    best = candidate;
                }
            }
        }
        return best;
    }

    // The chain that adds the most resolution; `dropped`, just removed, is always among those scored.
    std::optional<TChain> BestChain(const TChain* dropped) {
        const Eigen::VectorXd gains = SingleGains();
        std::vector<TChain> chains;
        for (int a = 0; a < Request.Electrodes; ++a) {
            for (int b = a + 1; b < Request.Electrodes; ++b) {
                if (auto chain = PairChain(a, b, gains)) {
                    chains.push_back(std::move(*chain));
                }
            }
        }
        const size_t scored = std::min(chains.size(), static_cast<size_t>(Request.ScoredChains));
        std::partial_sort(chains.begin(), chains.begin() + static_cast<std::ptrdiff_t>(scored), chains.end(),
                          [](const TChain& x, const TChain& y) { return x.Estimate > y.Estimate; });
        chains.resize(scored);
        // The same pairs grown with their dipoles' interplay, from the best single dipole of each.
        for (size_t i = 0; i < scored; ++i) {
            const int pairA = chains[i].Injection.A;
            const int pairB = chains[i].Injection.B;
            chains.push_back(GrownChain(pairA, pairB, BestSingle(pairA, pairB, gains)));
        }
        if (dropped != nullptr) {
            chains.push_back(*dropped);
        }
        std::vector<double> scores;
        for (const TChain& chain : chains) {
            scores.push_back(Resolution->Gain(BlockOf(chain.Candidates)));
        }
        if (Hazards && !chains.empty()) {
            const double cost =
                HazardCost * *std::max_element(scores.begin(), scores.end()) / Request.Channels;
            for (size_t i = 0; i < chains.size(); ++i) {
                scores[i] -= cost * HazardsWith(chains[i]);
            }
        }
        std::optional<TChain> best;
        double bestScore = -std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < chains.size(); ++i) {
            if (scores[i] > bestScore) {
                bestScore = scores[i];
                best = std::move(chains[i]);
            }
        }
        return best;
    }

    // Adds (sign +1) or drops (sign -1) an injection's measurements.
    void Apply(const TChain& chain, double sign) {
        Resolution->Update(BlockOf(chain.Candidates), sign);
        MarkUsed(chain, sign > 0.0);
    }

    void MarkUsed(const TChain& chain, bool used) {
        for (int candidate : chain.Candidates) {
            Used[static_cast<size_t>(candidate)] = used;
        }
    }

    TDesignRequest Request;
    const TSurveyGeometry& Geometry;
    TPairSpace Space;
    std::vector<TLineMeasurement> Candidates;
    std::vector<double> Weights;
    std::vector<TPairCombination> Combinations;
    TReferenceResolution Reference;
    std::vector<int> Index;
    std::vector<bool> Used;
    std::optional<TPairResolution> Resolution;
    std::optional<TDesignHazards> Hazards;
    std::vector<const TDesignedInjection*> Order;
    size_t Slot = 0;
    std::vector<bool> Polarised;
};

} // namespace

int TSurveyDesign::Measurements() const {
    int count = 0;
    for (const TDesignedInjection& injection : Injections) {
        count += injection.Dipoles();
    }
    return count;
}

TSurveyDesign DesignSurvey(const TSurveyGeometry& geometry, const TDesignRequest& request) {
    if (geometry.Electrodes() < 4 || request.Injections <= 0 || request.Channels <= 0) {
        return {};
    }
    TDesigner designer(geometry, request);
    return designer.Design();
}

TSurveyDesign DesignSurvey(const TDesignRequest& request) {
    if (request.Electrodes < 4 || request.Injections <= 0 || request.Channels <= 0) {
        return {};
    }
    return DesignSurvey(TLineGeometry(request.Electrodes), request);
}

int32_t InjectionsInTime(double seconds, double secondsPerInjection) {
    return secondsPerInjection > 0.0 ? static_cast<int32_t>(std::floor(seconds / secondsPerInjection + 1e-9))
                                     : 0;
}
