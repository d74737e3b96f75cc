#pragma once

#include <array>
#include <optional>

// A position on the ground surface (metres).
struct TSurfacePoint {
    double X;
    double Y;
};

// The electrodes A, B, M and N of a surface quadripole; none for a remote electrode.
using TSurfaceQuadripole = std::array<std::optional<TSurfacePoint>, 4>;

// The median depth of investigation of the quadripole over a homogeneous half-space: the depth Z
// at which the cumulative sensitivity
//   C(Z) = Σ s G(Z, r) / r ÷ Σ s / r,  G(Z, r) = 1 - r / √(r² + 4Z²),
// summed over AM, AN, BM, BN with signs +, -, -, +, reaches one half. Pairs with a remote electrode
// or with coinciding electrodes drop out. None when the signed inverse distances sum to 0.
// Found by bracketing and bisection to 1e-6 relative.
std::optional<double> MedianDepth(const TSurfaceQuadripole& electrodes);

// The offsets (current minus potential electrode) of the pairs AM, AN, BM and BN; none where either
// electrode is remote. The median depth depends on nothing else: a quadripole moved as a whole keeps
// its offsets, bit for bit when its coordinates are exact in the sum.
using TPairOffsets = std::array<std::optional<TSurfacePoint>, 4>;
TPairOffsets PairOffsets(const TSurfaceQuadripole& electrodes);

// MedianDepth of a quadripole with these pair offsets: the same value, bit for bit.
std::optional<double> MedianDepthOfOffsets(const TPairOffsets& offsets);
