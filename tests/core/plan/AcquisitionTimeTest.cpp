/*
 * Checks the arithmetic and text handling around acquisition time, and the names of the
 * optimisers. Durations go from numbers to text, while typed times go from text to seconds, with
 * an empty optional for refused text. The tests share no state.
 */
#include "plan/AcquisitionTime.h"
#include "plan/OptimiserName.h"

#include <gtest/gtest.h>

TEST(AcquisitionTime, IsInjectionsTimesTheTimeOfOne) {
    EXPECT_DOUBLE_EQ(AcquisitionSeconds(1750, 4.0), 7000.0);
    // 3 * 0.1 is not exactly 0.3 in binary floating point, so the comparison allows a few units in
    // the last place.
    EXPECT_DOUBLE_EQ(AcquisitionSeconds(3, 0.1), 0.3);
    EXPECT_EQ(AcquisitionSeconds(0, 600.0), 0.0);
}

TEST(AcquisitionTime, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(FormatDuration(0.0), "0 h 00 min 00 s");
    EXPECT_EQ(FormatDuration(0.4), "0 h 00 min 00 s");
    EXPECT_EQ(FormatDuration(0.5), "0 h 00 min 01 s");
    EXPECT_EQ(FormatDuration(7000.0), "1 h 56 min 40 s");
    // Rounding to whole seconds comes before the split into units: 59.6 becomes 60 and carries
    // into 1 min 00 s.
    EXPECT_EQ(FormatDuration(59.6), "0 h 01 min 00 s");
    EXPECT_EQ(FormatDuration(16000.0 * 600.0), "2666 h 40 min 00 s");
}

TEST(AcquisitionTime, TimePerInjectionFromPointOneToSixHundredSeconds) {
    EXPECT_EQ(ParseInjectionTime("4"), 4.0);
    EXPECT_EQ(ParseInjectionTime("0.1"), 0.1);
    EXPECT_EQ(ParseInjectionTime("600"), 600.0);
    EXPECT_EQ(ParseInjectionTime("2.50"), 2.5);
    for (const char* refused : {"0.09", "600.01", "-4", "+4", "4 ", "4s", "", "1e2", "nan", "inf", "0x10"}) {
        EXPECT_EQ(ParseInjectionTime(refused), std::nullopt) << refused;
    }
}

TEST(AcquisitionTime, FieldTimeInSecondsOrMinutes) {
    EXPECT_EQ(ParseFieldTime("240"), 240.0);
    EXPECT_EQ(ParseFieldTime("240s"), 240.0);
    EXPECT_EQ(ParseFieldTime("2.5 min"), 150.0);
    EXPECT_EQ(ParseFieldTime("15min"), 900.0);
    for (const char* refused : {"0", "-4", "min", "s", "4 h", "4 mins", "", "nan", "inf", "1e2"}) {
        EXPECT_EQ(ParseFieldTime(refused), std::nullopt) << refused;
    }
}

TEST(OptimiserName, NamesBothOptimisersBothWays) {
    for (const TOptimiser optimiser : {TOptimiser::Classic, TOptimiser::FewestInjections}) {
        EXPECT_EQ(OptimiserFromName(OptimiserName(optimiser)), optimiser);
    }
    EXPECT_EQ(OptimiserName(TOptimiser::FewestInjections), "fewest");
    // The lookup is case-sensitive.
    EXPECT_EQ(OptimiserFromName("Classic"), std::nullopt);
}
