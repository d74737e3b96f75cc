#pragma once

#include "generate/ElectrodeLocator.h"
#include "generate/WorkQuadripole.h"
#include "model/Sequence.h"

#include <array>
#include <cstdint>

// The common rules of every generator: candidates are composed in the working record, looked up
// through the run's locator and written from table entry 0 on, stopping at the table's capacity.
class TGenerationRun {
  public:
    TGenerationRun(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator)
        : W(work), Doc(sequence), Locator(locator) {
        W.Count = 0;
    }

    int32_t Find(float x, float second) const { return Locator.Find(x, second); }

    // Writes (A, B, M, N) of the working record. False when the table was already full: the
    // generator must stop at once and return Finish().
    bool Write();

    // Sets QuadCount to the number written and answers it.
    int32_t Finish();

    TWorkQuadripole& W;
    TSequence& Doc;

  private:
    const TElectrodeLocator& Locator;
};

// Positions are computed in extended precision and stored as float before they are looked up.
inline float Stored(long double value) {
    return static_cast<float>(value);
}

// n grid spacings along a pass whose dipole length is a for a spacing of factor f: n × a ÷ f.
inline long double LevelOffset(int32_t n, float a, float f) {
    return n * static_cast<long double>(a) / f;
}

// The position of grid column or row `index`: offset + index × spacing.
inline float NodePosition(float offset, int32_t index, float spacing) {
    return Stored(offset + index * static_cast<long double>(spacing));
}

// The dipole length of a spacing along an axis: F × grid spacing.
inline float DipoleLength(float factor, float gridSpacing) {
    return Stored(static_cast<long double>(factor) * gridSpacing);
}

inline bool IsSpacingUsed(const TSpacing& spacing) {
    return CountLevels(spacing) != 0;
}
inline bool IsLevelSelected(const TSpacing& spacing, int32_t n) {
    return spacing.Level[n - 1] != 0;
}

inline constexpr std::array<int, SpacingCount> FirstToThird{0, 1, 2};
inline constexpr std::array<int, SpacingCount> ThirdToFirst{2, 1, 0};

// The fields of one pass direction: positions along the pass axis and across it, the dipole
// length field, and the grid spacing and size of the pass axis.
struct TPassAxis {
    float TWorkQuadripole::*PA;
    float TWorkQuadripole::*PB;
    float TWorkQuadripole::*PM;
    float TWorkQuadripole::*PN;
    float TWorkQuadripole::*QA;
    float TWorkQuadripole::*QB;
    float TWorkQuadripole::*QM;
    float TWorkQuadripole::*QN;
    float TWorkQuadripole::*Length;
    float TCable::*GridSpacing;
    int32_t TCable::*GridSize;
};

inline constexpr TPassAxis AlongX{&TWorkQuadripole::XA,  &TWorkQuadripole::XB, &TWorkQuadripole::XM,
                                  &TWorkQuadripole::XN,  &TWorkQuadripole::YA, &TWorkQuadripole::YB,
                                  &TWorkQuadripole::YM,  &TWorkQuadripole::YN, &TWorkQuadripole::AX,
                                  &TCable::XGridSpacing, &TCable::XGridSize};

inline constexpr TPassAxis AlongY{&TWorkQuadripole::YA,   &TWorkQuadripole::YB, &TWorkQuadripole::YM,
                                  &TWorkQuadripole::YN,   &TWorkQuadripole::XA, &TWorkQuadripole::XB,
                                  &TWorkQuadripole::XM,   &TWorkQuadripole::XN, &TWorkQuadripole::AY,
                                  &TCable::YZGridSpacing, &TCable::YZGridSize};

// Calls visit(x, y) for every grid node, rows outer and columns inner, both ascending or both
// descending. visit answers false to stop the generator; the result is the run's Finish().
template <typename Visit> int32_t VisitNodes(TGenerationRun& run, bool descending, Visit visit) {
    const TSequence& doc = run.Doc;
    for (int32_t r = 0; r < doc.YZGridSize; ++r) {
        const int32_t row = descending ? doc.YZGridSize - 1 - r : r;
        const float y = NodePosition(doc.YZGridOffset, row, doc.YZGridSpacing);
        for (int32_t c = 0; c < doc.XGridSize; ++c) {
            const int32_t column = descending ? doc.XGridSize - 1 - c : c;
            if (!visit(NodePosition(doc.XGridOffset, column, doc.XGridSpacing), y)) {
                return run.Finish();
            }
        }
    }
    return run.Finish();
}
