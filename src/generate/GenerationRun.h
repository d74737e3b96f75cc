#pragma once

#include "generate/ElectrodeLocator.h"
#include "generate/WorkQuadripole.h"
#include "model/Sequence.h"

#include <cstdint>

// The fields of one electrode of the working record: its number, its X and Y (or Z) position,
// and the same two positions seen from a pass, along the pass axis and across it.
struct TPassElectrode {
    int32_t TWorkQuadripole::*Number;
    float TWorkQuadripole::*X;
    float TWorkQuadripole::*Y;
    float TWorkQuadripole::*Along;
    float TWorkQuadripole::*Across;
};

// One pass direction: its four electrodes, the dipole length field, and the grid spacing and size
// of the pass axis. One pass function serves both axes through these views.
struct TPassAxis {
    TPassElectrode A;
    TPassElectrode B;
    TPassElectrode M;
    TPassElectrode N;
    float TWorkQuadripole::*Length;
    float TCable::*GridSpacing;
    int32_t TCable::*GridSize;
};

// The view of the X axis (alongX) or of the second axis.
constexpr TPassAxis MakePassAxis(bool alongX) {
    using W = TWorkQuadripole;
    const auto electrode = [alongX](int32_t W::*number, float W::*x, float W::*y) {
        return TPassElectrode{number, x, y, alongX ? x : y, alongX ? y : x};
    };
    return {electrode(&W::A, &W::XA, &W::YA),
            electrode(&W::B, &W::XB, &W::YB),
            electrode(&W::M, &W::XM, &W::YM),
            electrode(&W::N, &W::XN, &W::YN),
            alongX ? &W::AX : &W::AY,
            alongX ? &TCable::XGridSpacing : &TCable::YZGridSpacing,
            alongX ? &TCable::XGridSize : &TCable::YZGridSize};
}

inline constexpr TPassAxis AlongX = MakePassAxis(true);
inline constexpr TPassAxis AlongY = MakePassAxis(false);

// Positions are computed in extended precision and stored as float before they are looked up.
inline float Stored(long double value) {
    return static_cast<float>(value);
}

// The common rules of every generator: candidates are composed in the working record, looked up
// through the run's locator and written from table entry 0 on, stopping at the table's capacity.
class TGenerationRun {
  public:
    TGenerationRun(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator)
        : W(work), Doc(sequence), Locator(locator) {
        W.Count = 0;
        W.NotGenerated = 0;
    }

    // Looks the electrode up at its stored position and keeps its number: true when one stands there.
    bool LookUp(const TPassElectrode& electrode) {
        W.*electrode.Number = Locator.Find(W.*electrode.X, W.*electrode.Y);
        return W.*electrode.Number != 0;
    }

    // Stores the electrode's position along the pass axis, rounded to float, and looks it up there.
    bool Place(const TPassElectrode& electrode, long double along) {
        W.*electrode.Along = Stored(along);
        return LookUp(electrode);
    }

    float& Along(const TPassElectrode& electrode) { return W.*electrode.Along; }
    float& Across(const TPassElectrode& electrode) { return W.*electrode.Across; }

    // Writes (A, B, M, N) of the working record. Once the table is full, the candidate is only
    // counted in NotGenerated and the generator goes on, so that the count covers the whole request.
    bool Write();

    // Sets QuadCount to the number written and answers it.
    int32_t Finish();

    TWorkQuadripole& W;
    TSequence& Doc;

  private:
    const TElectrodeLocator& Locator;
};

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

// The order in which a generator visits the grid nodes.
enum class TNodeOrder {
    RowByRow,          // rows outer, columns inner, both ascending
    RowByRowBackwards, // from the last row and column back to the first
    BoreholeByBorehole // columns outer, rows inner, both ascending
};

// Calls visit(x, y) for every grid node in the given order. visit answers false to stop the
// generator; the result is the run's Finish().
template <TNodeOrder Order, typename Visit> int32_t VisitNodes(TGenerationRun& run, Visit visit) {
    constexpr bool byColumn = Order == TNodeOrder::BoreholeByBorehole;
    constexpr bool backwards = Order == TNodeOrder::RowByRowBackwards;
    const TSequence& doc = run.Doc;
    const int32_t outerCount = byColumn ? doc.XGridSize : doc.YZGridSize;
    const int32_t innerCount = byColumn ? doc.YZGridSize : doc.XGridSize;
    for (int32_t outer = 0; outer < outerCount; ++outer) {
        const int32_t outerLine = backwards ? outerCount - 1 - outer : outer;
        const float outerPosition = byColumn ? NodePosition(doc.XGridOffset, outerLine, doc.XGridSpacing)
                                             : NodePosition(doc.YZGridOffset, outerLine, doc.YZGridSpacing);
        for (int32_t inner = 0; inner < innerCount; ++inner) {
            const int32_t innerLine = backwards ? innerCount - 1 - inner : inner;
            if constexpr (byColumn) {
                if (!visit(outerPosition, NodePosition(doc.YZGridOffset, innerLine, doc.YZGridSpacing))) {
                    return run.Finish();
                }
            } else if (!visit(NodePosition(doc.XGridOffset, innerLine, doc.XGridSpacing), outerPosition)) {
                return run.Finish();
            }
        }
    }
    return run.Finish();
}
