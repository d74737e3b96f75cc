#include "generate/ElectrodeLocator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// At least twice the tolerance box (0.002), so that a box touches at most two cells per axis.
constexpr double SmallestCell = 0.004;
// About two cells per electrode, never more than this many along one axis.
constexpr int32_t MostCellsPerAxis = 4096;

constexpr int32_t NoElectrode = std::numeric_limits<int32_t>::max();

bool Inside(float stored, float query) {
    return WithinTolerance(stored, query);
}

} // namespace

int32_t TScanLocator::Find(float x, float second) const {
    return Borehole ? Cable.FindElectrodeXZ(x, second) : Cable.FindElectrodeXY(x, second);
}

// Monotonic in the coordinate, which is all the search needs to see every candidate (a product with a
// positive factor, like a quotient, never reverses the order of two coordinates).
int32_t TElectrodeIndex::TCellAxis::CellOf(double coordinate) const {
    const double cell = std::floor((coordinate - Minimum) * PerMetre);
    if (!(cell > 0.0)) {
        return 0;
    }
    return cell >= Count - 1 ? Count - 1 : static_cast<int32_t>(cell);
}

TElectrodeIndex::TElectrodeIndex(const TCable& cable, bool borehole) {
    if (cable.NbNodes == 0) {
        return;
    }
    std::vector<TEntry> finite;
    for (int32_t e = 1; e <= LastScannedSlot; ++e) {
        const TElectrode& electrode = cable.Electrodes[e];
        const TEntry entry{electrode.X, borehole ? electrode.Z : electrode.Y, e};
        // A NaN coordinate never lies inside a tolerance box.
        if (electrode.Number == 0 || std::isnan(entry.X) || std::isnan(entry.Second)) {
            continue;
        }
        (std::isfinite(entry.X) && std::isfinite(entry.Second) ? finite : Unbounded).push_back(entry);
    }
    Build(finite);
}

void TElectrodeIndex::Build(const std::vector<TEntry>& finite) {
    if (finite.empty()) {
        return;
    }
    const auto [minX, maxX] = std::minmax_element(finite.begin(), finite.end(),
                                                  [](const TEntry& a, const TEntry& b) { return a.X < b.X; });
    const auto [minS, maxS] = std::minmax_element(
        finite.begin(), finite.end(), [](const TEntry& a, const TEntry& b) { return a.Second < b.Second; });
    XCells.Minimum = minX->X;
    XCells.Maximum = maxX->X;
    SecondCells.Minimum = minS->Second;
    SecondCells.Maximum = maxS->Second;

    const double extentX = XCells.Maximum - XCells.Minimum;
    const double extentS = SecondCells.Maximum - SecondCells.Minimum;
    const double cells = 2.0 * static_cast<double>(finite.size());
    const double size = extentX > 0.0 && extentS > 0.0 ? std::sqrt(extentX * extentS / cells)
                                                       : std::max(extentX, extentS) / cells;
    for (TCellAxis* axis : {&XCells, &SecondCells}) {
        axis->PerMetre = 1.0 / std::max(size, SmallestCell);
        const double count = std::floor((axis->Maximum - axis->Minimum) * axis->PerMetre) + 1.0;
        axis->Count = static_cast<int32_t>(std::min(count, double{MostCellsPerAxis}));
    }

    // Counting sort by cell; slots were visited in ascending order, so each cell stays sorted by number.
    std::vector<int32_t> cellOf(finite.size());
    CellStart.assign(static_cast<size_t>(XCells.Count) * static_cast<size_t>(SecondCells.Count) + 1, 0);
    for (size_t i = 0; i < finite.size(); ++i) {
        cellOf[i] = SecondCells.CellOf(finite[i].Second) * XCells.Count + XCells.CellOf(finite[i].X);
        ++CellStart[static_cast<size_t>(cellOf[i]) + 1];
    }
    for (size_t c = 1; c < CellStart.size(); ++c) {
        CellStart[c] += CellStart[c - 1];
    }
    Entries.resize(finite.size());
    std::vector<int32_t> next(CellStart.begin(), CellStart.end() - 1);
    for (size_t i = 0; i < finite.size(); ++i) {
        Entries[static_cast<size_t>(next[static_cast<size_t>(cellOf[i])]++)] = finite[i];
    }
}

int32_t TElectrodeIndex::FirstMatch(const TEntry* begin, const TEntry* end, float x, float second,
                                    int32_t best) const {
    for (const TEntry* entry = begin; entry != end && entry->Number < best; ++entry) {
        if (Inside(entry->X, x) && Inside(entry->Second, second)) {
            return entry->Number;
        }
    }
    return best;
}

int32_t TElectrodeIndex::Find(float x, float second) const {
    int32_t best = FirstMatch(Unbounded.data(), Unbounded.data() + Unbounded.size(), x, second, NoElectrode);
    const double lowX = double{x} - CoordinateTolerance;
    const double highX = double{x} + CoordinateTolerance;
    const double lowS = double{second} - CoordinateTolerance;
    const double highS = double{second} + CoordinateTolerance;
    // Outside the bounding box (or a NaN question): no finite electrode can match.
    if (!Entries.empty() && highX >= XCells.Minimum && lowX <= XCells.Maximum &&
        highS >= SecondCells.Minimum && lowS <= SecondCells.Maximum) {
        const int32_t lastX = XCells.CellOf(highX);
        const int32_t lastS = SecondCells.CellOf(highS);
        for (int32_t cs = SecondCells.CellOf(lowS); cs <= lastS; ++cs) {
            for (int32_t cx = XCells.CellOf(lowX); cx <= lastX; ++cx) {
                const size_t cell =
                    static_cast<size_t>(cs) * static_cast<size_t>(XCells.Count) + static_cast<size_t>(cx);
                best = FirstMatch(Entries.data() + CellStart[cell], Entries.data() + CellStart[cell + 1], x,
                                  second, best);
            }
        }
    }
    return best == NoElectrode ? 0 : best;
}
