#pragma once

#include "design/Sensitivity.h"

#include <vector>

// Lines up to this many electrodes use the comprehensive set; longer lines a reduced candidate set.
inline constexpr int ComprehensiveLimit = 40;

// The three distinct configurations of every four electrodes a < b < c < d of a line: current pair
// {a, b} with potential pair {c, d}, {a, c} with {b, d}, and {a, d} with {b, c}. Swapping the current
// and potential pairs or the polarity of either gives the same sensitivity, so each appears once.
std::vector<TLineMeasurement> ComprehensiveSet(int electrodes);

// The configurations a design chooses from: the comprehensive set up to ComprehensiveLimit electrodes;
// on longer lines those whose three gaps b - a, c - b and d - c are all on the ladder 1, 2, 3, 4, 6, 8,
// 12, 16, 24, 32, ... (the powers of two and three times them), which keeps every scale of
// depth and position at a size that fits in memory.
std::vector<TLineMeasurement> CandidateSet(int electrodes);
