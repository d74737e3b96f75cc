/*
 * Checks offsets and positions too large for single-precision coordinates, and the origin that is
 * subtracted to make them fit. The parameterised test covers offsets that would be rounded by more
 * than a millimetre: the run must stop with a suggested origin and write nothing. The other tests
 * give an origin and follow the coordinates through a run: they are reduced in the plan and the
 * sequence file, and the origin is added back in the exports.
 */
#include "CliRunSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Holds the arguments without --output, which the test adds.
struct TOffsetCase {
    std::vector<std::string> Arguments;
    std::string Err;
};

// Shows a failing case by its expected message, which already names the option and the offset.
void PrintTo(const TOffsetCase& c, std::ostream* out) {
    *out << c.Err;
}

class OffsetPrecisionTest : public ::testing::TestWithParam<TOffsetCase> {};

} // namespace

TEST_P(OffsetPrecisionTest, OffsetsAFloatCannotHoldAreRefusedWithAnOrigin) {
    const TTempFolder folder;
    std::vector<std::string> arguments = GetParam().Arguments;
    // The output file is named so that the empty folder at the end proves something: the refusal
    // has to come before the file is created.
    arguments.insert(arguments.end(), {"--output", folder.File("sequence.txt")});
    const TRun run = RunInProcess(arguments);
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, GetParam().Err);
    EXPECT_EQ(run.Out, "");
    EXPECT_TRUE(folder.Entries().empty());
}

// Floats near 5123456 are 0.5 apart, so 5123456.25 is held as 5123456. Near 500000 the step is
// 1/32, and .3 becomes .3125. The suggested origin is the offset rounded down to a hundred, also
// below zero: -2345678.9 gives -2345700. An origin already given on another axis is kept, as in
// the second case. With --borehole the second direction of the grid is Z, so the suggestion moves
// to the third number.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetPrecisionTest,
    ::testing::Values(
        TOffsetCase{{"--line", "10", "--yz-offset", "5123456.25"},
                    "varanel-cli: --yz-offset: single-precision coordinates cannot hold these offsets within "
                    "0.001 m; subtract an origin, as in --origin 0 5123400 0\n"
                    "varanel-cli: --yz-offset: Y offset 5123456.250 is held as 5123456.000, 0.250 m off\n"},
        TOffsetCase{{"--grid", "3", "3", "--x-offset", "500000.3", "--origin", "0", "5123400", "0"},
                    "varanel-cli: --x-offset: single-precision coordinates cannot hold these offsets within "
                    "0.001 m; subtract an origin, as in --origin 500000 5123400 0\n"
                    "varanel-cli: --x-offset: X offset 500000.300 is held as 500000.312, 0.013 m off\n"},
        TOffsetCase{
            {"--grid", "2", "4", "--borehole", "--yz-offset", "-2345678.9"},
            "varanel-cli: --yz-offset: single-precision coordinates cannot hold these offsets within "
            "0.001 m; subtract an origin, as in --origin 0 0 -2345700\n"
            "varanel-cli: --yz-offset: Z offset -2345678.900 is held as -2345679.000, 0.100 m off\n"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CliOrigin, OffsetsFromTheOriginAndExportsInRealCoordinates) {
    const TTempFolder folder;
    const std::string sequence = folder.File("sequence.txt");
    const std::string csv = folder.File("table.csv");
    const TRun run = RunInProcess({"--line", "4", "--origin", "0", "5123400", "0", "--yz-offset",
                                   "5123456.25", "--output", sequence, "--export", "csv", csv, "--json"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // The reduced offset is 5123456.25 - 5123400 = 56.25, which a float holds exactly, so no
    // margin is needed.
    EXPECT_EQ(nlohmann::json::parse(run.Out)["grid"]["yz_offset"], 56.25);
    // The sequence file keeps the coordinates from the origin; the export writes the real ones.
    EXPECT_NE(ReadBytes(sequence).find("1\t0.00\t56.25\t0.00\r\n"), std::string::npos) << ReadBytes(sequence);
    // After the electrode numbers 1, 2, 3, 4 come x, y and z of each in turn, with y back at its
    // full value.
    EXPECT_NE(
        ReadBytes(csv).find("\r\n1,1,2,3,4,0,5123456.25,0,1,5123456.25,0,2,5123456.25,0,3,5123456.25,0,"),
        std::string::npos)
        << ReadBytes(csv);
}

TEST(CliOrigin, ExportsAddTheOriginBackToSurveyedPositions) {
    const TTempFolder folder;
    std::string table = "Point,Easting,Northing,Elevation\n";
    // The eastings are put together from whole numbers and a fixed ending, so the table holds
    // exactly 500000.10, 500002.10 and so on up to 500010.10.
    for (int k = 0; k < 6; ++k) {
        table +=
            "P" + std::to_string(k + 1) + "," + std::to_string(500000 + 2 * k) + ".10,5123456.30,102.35\n";
    }
    const std::string positions = folder.Write("utm.csv", table);
    const std::string csv = folder.File("table.csv");
    const std::string pygimli = folder.File("data.dat");
    const TRun run = RunInProcess({"--electrodes-csv", positions, "--origin", "500000", "5123400", "0",
                                   "--export", "csv", csv, "--export", "pygimli", pygimli});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(ReadBytes(csv).find(",1,2,3,4,500000.1,5123456.3,102.35,500002.1,5123456.3,102.35,"),
              std::string::npos)
        << ReadBytes(csv);
    const std::string data = ReadBytes(pygimli);
    // pyGIMLi's profile of the line: the distance along it and the real elevation.
    for (const char* x : {"\n0\t102.35\n", "\n10\t102.35\n"}) {
        // The six electrodes are 2 m apart, so the last stands at 5 x 2 = 10 m. The newline in
        // front ties the number to the start of a line, so that 10 cannot match the end of a
        // longer number.
        EXPECT_NE(data.find(x), std::string::npos) << data;
    }
}
