/*
 * Lists four-electrode measurements on a line by walking every a < b < c < d and adding three
 * pairings for each. Short lines keep all of them, while longer ones keep only those whose
 * neighbouring gaps are flagged on a ladder.
 */
#include "design/Configurations.h"

namespace {

// The three splittings of four electrodes a < b < c < d into a current and a potential pair.
void AddSplittings(int a, int b, int c, int d, std::vector<TLineMeasurement>& set) {
    set.push_back({a, b, c, d});
    set.push_back({a, c, b, d});
    set.push_back({a, d, b, c});
}

std::vector<bool> LadderGaps(int electrodes) {
    std::vector<bool> onLadder(static_cast<size_t>(electrodes), false);
    // The flags are indexed by the gap itself, and the largest gap, electrodes - 1, still fits.
    // For 20 electrodes they mark 1, 2, 3, 4, 6, 8, 12 and 16.
    for (int gap : {1, 2, 3}) {
        for (int step = gap; step < electrodes; step *= 2) {
            onLadder[static_cast<size_t>(step)] = true;
        }
    }
    return onLadder;
}

} // namespace

// Five electrodes give 5 x 3 = 15 measurements and forty give 274,170; fewer than four give none.
std::vector<TLineMeasurement> ComprehensiveSet(int electrodes) {
    std::vector<TLineMeasurement> set;
    for (int a = 0; a < electrodes; ++a) {
        for (int b = a + 1; b < electrodes; ++b) {
            for (int c = b + 1; c < electrodes; ++c) {
                for (int d = c + 1; d < electrodes; ++d) {
                    AddSplittings(a, b, c, d, set);
                }
            }
        }
    }
    return set;
}

std::vector<TLineMeasurement> CandidateSet(int electrodes) {
    if (electrodes <= ComprehensiveLimit) {
        return ComprehensiveSet(electrodes);
    }
    const std::vector<bool> ladder = LadderGaps(electrodes);
    std::vector<TLineMeasurement> set;
    for (int a = 0; a < electrodes; ++a) {
        for (int b = a + 1; b < electrodes; ++b) {
            for (int c = b + 1; c < electrodes; ++c) {
                for (int d = c + 1; d < electrodes; ++d) {
                    // Only neighbouring gaps count, not the whole span: 0, 1, 4, 5 passes although
                    // its span of 5 is off the ladder.
                    if (ladder[b - a] && ladder[c - b] && ladder[d - c]) {
                        AddSplittings(a, b, c, d, set);
                    }
                }
            }
        }
    }
    return set;
}
