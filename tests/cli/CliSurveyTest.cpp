/*
 * Checks how a parsed command line becomes a survey. Request turns arguments into a TCliRequest,
 * PrepareSurvey fills a TSequence from it, and the tests read the electrodes, grid, array and
 * levels back. PrepareSurvey returns an empty string on success and otherwise the message to show,
 * so one comparison covers both outcomes.
 */
#include "cli/CliSurvey.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string Fixtures = VARANEL_CLI_FIXTURES;

// The request of a command line that parses.
TCliRequest Request(const std::vector<std::string>& arguments) {
    // EXPECT is used because ASSERT returns without a value and so compiles only in void
    // functions. After a parse failure the default request lets the test go on, with the parse
    // error already reported.
    const TCliParse parse = ParseCliOptions(arguments);
    EXPECT_TRUE(parse.Request.has_value()) << parse.Error;
    return parse.Request.value_or(TCliRequest{});
}

} // namespace

// Electrodes are indexed by their number, from 1: the tenth stands nine spacings from the first,
// at X = 9. Options not given keep their defaults, here array 2 and no level in the second
// spacing.
TEST(CliSurveyTest, LinePlacesElectrodesAndInfersTheGrid) {
    auto sequence = std::make_unique<TSequence>();
    ASSERT_EQ(PrepareSurvey(*sequence, Request({"--line", "10", "--levels", "1-6", "--channels", "4"})), "");
    EXPECT_EQ(sequence->NbNodes, 10);
    EXPECT_EQ(sequence->Electrodes[10].Number, 10);
    EXPECT_EQ(sequence->Electrodes[10].X, 9.0F);
    EXPECT_EQ(sequence->XGridSpacing, 1.0F);
    EXPECT_EQ(sequence->XGridSize, 10);
    EXPECT_EQ(sequence->YZGridSize, 1);
    EXPECT_EQ(sequence->ArrayType, 2);
    EXPECT_EQ(CountLevels(sequence->Spacings[0]), 6);
    EXPECT_EQ(CountLevels(sequence->Spacings[1]), 0);
    EXPECT_EQ(sequence->NbChannel, 4);
}

// Three columns put electrode 5 in the second row and second column, since 1 x 3 + 1 + 1 = 5,
// hence X = 1 and Z = 1. Y stays 0 in a borehole survey.
TEST(CliSurveyTest, BoreholeGridNumbersRowByRowDownZ) {
    auto sequence = std::make_unique<TSequence>();
    ASSERT_EQ(PrepareSurvey(*sequence, Request({"--grid", "3", "2", "--borehole", "--array", "1"})), "");
    EXPECT_EQ(sequence->NbNodes, 6);
    EXPECT_EQ(sequence->Electrodes[5].X, 1.0F);
    EXPECT_EQ(sequence->Electrodes[5].Z, 1.0F);
    EXPECT_EQ(sequence->Electrodes[5].Y, 0.0F);
    EXPECT_EQ(sequence->XGridSize, 3);
    EXPECT_EQ(sequence->YZGridSize, 2);
    // The borehole array has a field of its own; choosing it leaves the surface array at its
    // default.
    EXPECT_EQ(sequence->BoreholeArrayType, 1);
    EXPECT_EQ(sequence->ArrayType, 2);
}

// Given grid options replace the inferred values one by one. The spacings, the X size and the
// other offset still follow from the file, and a Z size of 5 adds empty rows without adding
// electrodes.
TEST(CliSurveyTest, FileElectrodesWithGridOverrides) {
    auto sequence = std::make_unique<TSequence>();
    ASSERT_EQ(PrepareSurvey(*sequence, Request({"--electrodes", Fixtures + "/borehole2x3.txt", "--borehole",
                                                "--x-offset", "-2", "--yz-size", "5", "--levels", "1,3"})),
              "");
    EXPECT_EQ(sequence->NbNodes, 6);
    EXPECT_EQ(sequence->XGridSpacing, 4.0F);
    EXPECT_EQ(sequence->XGridSize, 2);
    EXPECT_EQ(sequence->XGridOffset, -2.0F);
    EXPECT_EQ(sequence->YZGridOffset, 0.5F);
    EXPECT_EQ(sequence->YZGridSpacing, 1.0F);
    EXPECT_EQ(sequence->YZGridSize, 5);
    // "1,3" is a list of two levels, not a range.
    EXPECT_EQ(CountLevels(sequence->Spacings[0]), 2);
}

// The options count spacings from 1 and the array from 0, so --spacing2 fills Spacings[1].
TEST(CliSurveyTest, SecondSpacingTakesItsFactorAndLevels) {
    auto sequence = std::make_unique<TSequence>();
    ASSERT_EQ(PrepareSurvey(*sequence, Request({"--line", "10", "--spacing2", "2:2,4"})), "");
    EXPECT_EQ(sequence->Spacings[1].Factor, 2.0F);
    EXPECT_EQ(CountLevels(sequence->Spacings[1]), 2);
    EXPECT_EQ(CountLevels(sequence->Spacings[2]), 0);
}

TEST(CliSurveyTest, ElectrodeFileProblemsAreNamed) {
    const TTempFolder folder;
    // The semicolon joins two values into the field "1;0", which must be named together with its
    // line, 3.
    const std::string bad = folder.Write("bad.txt", "#,X,Y,Z\r\n1,0,0,0\r\n2,1;0,0,0\r\n");
    const std::string headerOnly = folder.Write("header.txt", "#\tX\tY\tZ\r\n");
    const std::string quadripolesOnly = folder.Write("quads.txt", "#,A,B,M,N\r\n1,1,2,3,4 \r\n");
    // Unlike the header-only file, this one has a line after the electrode header. It therefore
    // reads as a valid file with zero electrodes, and gets the other message.
    const std::string noElectrode = folder.Write("none.txt", "#,X,Y,Z\r\n#,A,B,M,N\r\n");
    // The content is a valid electrode table, so the extension alone causes the refusal.
    const std::string sqx = folder.Write("line.sqx", "#,X,Y,Z\r\n1,0,0,0\r\n");
    const std::string missing = folder.File("missing.txt");
    // Starts from a fresh sequence for each file, so nothing left by one failure can affect the
    // next message.
    const auto problem = [](const std::string& file) {
        auto sequence = std::make_unique<TSequence>();
        return PrepareSurvey(*sequence, Request({"--electrodes", file}));
    };
    EXPECT_EQ(problem(bad),
              "--electrodes: Coordinate file error in \"" + bad + "\" (line 3: \"1;0\" is not a number)");
    EXPECT_EQ(problem(headerOnly), "--electrodes: Coordinate file error in \"" + headerOnly +
                                       "\" (no line after the electrode header)");
    EXPECT_EQ(problem(quadripolesOnly), "--electrodes: Coordinate file error in \"" + quadripolesOnly +
                                            "\" (no electrode header (a line with \"#\" and \"X\"))");
    EXPECT_EQ(problem(noElectrode), "--electrodes: no electrodes in \"" + noElectrode + "\"");
    EXPECT_EQ(problem(sqx),
              "--electrodes: no electrodes in \"" + sqx + "\" (files with the extension SQX are not read)");
    EXPECT_EQ(problem(missing), "--electrodes: no electrodes in \"" + missing + "\" (no such file)");
}
