#include "optimise/Optimize.h"

#include "model/Injections.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

bool IsDegenerate(const TQuadripole& q) {
    return q.A == q.B;
}

bool SameCurrentPair(const TQuadripole& a, const TQuadripole& b) {
    return a.A == b.A && a.B == b.B;
}

TQuadripole Reversed(TQuadripole q) {
    std::swap(q.M, q.N);
    return q;
}

// A remote potential electrode moves to N: (A, B, 0, N) becomes (A, B, N, 0).
TQuadripole Normalised(TQuadripole q) {
    if (q.M == 0) {
        q.M = q.N;
        q.N = 0;
    }
    return q;
}

// One optimiser pass. Position j is examined with P, the entry at j - 1 as earlier positions left
// it, and C, the entry at j; the fill counts the quadripoles written since the current group began.
// Each position writes at most a bridge and C, so the output holds at most twice QuadCount.
class TOptimizerPass {
  public:
    TOptimizerPass(TSequence& sequence, bool borehole, TDuplicateTest test)
        : Doc(sequence), Table(sequence.Quadripoles), Borehole(borehole),
          Output(test, std::min(2 * sequence.QuadCount, MaxQuadripoles)) {}

    void Run() {
        Table[0] = Normalised(Table[0]);
        Output.Append(Table[0]);
        Fill = 1;
        for (int32_t j = 1; j < Doc.QuadCount; ++j) {
            if (!Examine(j)) {
                break;
            }
        }
        // At most 16000 entries: once the output holds 15999 the capacity rule has stopped the
        // bridges, so no later position writes more than one.
        const std::vector<TQuadripole>& result = Output.Quadripoles();
        std::copy(result.begin(), result.end(), Table.begin());
        Doc.QuadCount = Output.Size();
    }

  private:
    // Handles position j; false when the output list is full and the pass ends.
    bool Examine(int32_t j) {
        P = Table[j - 1];
        C = Table[j];
        if (IsDegenerate(C)) {
            return true;
        }
        // After a degenerate P, C always begins a new group: its pair cannot be P's.
        if (!ContinuesGroup()) {
            BeginGroup(j);
        }
        // A degenerate P has no chain to continue, so nothing is chained from it in borehole mode.
        const bool chains = ContinuesGroup() || (Borehole && !IsDegenerate(P));
        if (chains && C.M != P.N && !SearchForward(j)) {
            ChainWithoutMatch(j);
        }
        AppendUnlessDuplicate(C);
        if (Fill >= Doc.NbChannel) {
            Fill = 0;
        }
        if (Output.Size() + Doc.QuadCount - j >= MaxQuadripoles) {
            Doc.NbChannel = 1;
        }
        return Output.Size() < MaxQuadripoles;
    }

    bool ContinuesGroup() const { return Fill != 0 && SameCurrentPair(C, P); }

    void BeginGroup(int32_t j) {
        C = Normalised(C);
        Table[j] = C;
        Fill = 0;
    }

    // Brings forward the nearest later entry of P's run whose M, or failing that whose N, is P.N,
    // reversed in the second case. The search stops at the first entry of another current pair.
    bool SearchForward(int32_t j) {
        for (int32_t k = j + 1; k < Doc.QuadCount; ++k) {
            const TQuadripole t = Table[k];
            if (IsDegenerate(t)) {
                continue;
            }
            if (!SameCurrentPair(t, P)) {
                return false;
            }
            if (t.M == P.N || t.N == P.N) {
                C = t.M == P.N ? t : Reversed(t);
                Table[k] = Table[j];
                Table[j] = C;
                return true;
            }
        }
        return false;
    }

    // No later entry continues the chain; C still equals the entry at j.
    void ChainWithoutMatch(int32_t j) {
        if (C.N == P.N) {
            C = Reversed(C);
            Table[j] = C;
        } else if (Doc.NbChannel - 1 > Fill) {
            WriteBridge(j);
        } else {
            BeginGroup(j);
        }
    }

    // A bridge leads from P.N to C's first potential electrode.
    void WriteBridge(int32_t j) {
        if (C.M == 0) {
            Output.Append(TQuadripole{C.A, C.B, P.N, C.N});
            ++Fill;
            C = Normalised(C);
            Table[j] = C;
        } else {
            AppendUnlessDuplicate(TQuadripole{P.A, P.B, P.N, C.M});
        }
    }

    void AppendUnlessDuplicate(const TQuadripole& q) {
        if (Output.AppendUnlessDuplicate(q)) {
            ++Fill;
        }
    }

    TSequence& Doc;
    std::array<TQuadripole, MaxQuadripoles>& Table;
    const bool Borehole;
    TOutputList Output;
    int32_t Fill = 1;
    TQuadripole P{};
    TQuadripole C{};
};

} // namespace

int32_t OptimizeSequence(TSequence& sequence, bool borehole, TDuplicateTest test) {
    if (sequence.NbChannel > 1 && sequence.QuadCount > 0) {
        TOptimizerPass(sequence, borehole, test).Run();
    }
    return CountInjections(sequence);
}
