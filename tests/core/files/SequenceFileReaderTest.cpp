/*
 * Checks how sequence text becomes an electrode table, first from strings and then from files.
 * Apart from the memory test, the tests read into a TSequence and compare the returned
 * TReadResult, the table left behind, or both; slot n of the table holds electrode n. The file
 * tests add what is decided around the parsing, such as a missing file, the extension and the size
 * limit. The read-back test runs the writer first and so ties the two directions together.
 */
#include "SurveyFixtures.h"
#include "TempFolder.h"
#include "files/SequenceFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/resource.h>

// GCC names the address sanitizer with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VARANEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARANEL_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef VARANEL_ADDRESS_SANITIZER
#define VARANEL_ADDRESS_SANITIZER 0
#endif

using namespace std::string_literals;

namespace {

// Count is compared with both the returned count and NbNodes. Text is a std::string so that a case
// can hold a NUL byte.
struct TReadCase {
    const char* Name;
    std::string Text;
    int Count;
    bool Error;
};

void PrintTo(const TReadCase& c, std::ostream* out) {
    *out << c.Name;
}

// The plain TEST cases below share this name but not the fixture; the prefix Cases/ keeps the
// parameterized suite apart from theirs.
class ReadSequenceTextTest : public ::testing::TestWithParam<TReadCase> {};

class ReadBackTest : public ::testing::TestWithParam<char> {};

// Reads the file in a child process and exits with 0 when the child's peak memory stayed below the
// given multiple of the file's size.
void ReadAndExitOnPeakMemory(const std::string& fileName, uintmax_t multiple) {
    auto sequence = std::make_unique<TSequence>();
    ReadSequenceFile(*sequence, fileName);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, for the whole process.
    const auto peakBytes = static_cast<uintmax_t>(usage.ru_maxrss) * 1024U;
    // std::exit does not unwind the stack, so the child does not destroy the calling test's
    // TTempFolder, and the files stay for the parent.
    std::exit(peakBytes < multiple * std::filesystem::file_size(fileName) ? 0 : 1);
}

} // namespace

TEST_P(ReadSequenceTextTest, FindsTheHeaderAndStoresFourFieldLines) {
    const TReadCase& c = GetParam();
    auto sequence = std::make_unique<TSequence>();
    const TReadResult result = ReadSequenceText(*sequence, c.Text);
    EXPECT_EQ(result.Count, c.Count) << result.Detail;
    EXPECT_EQ(result.CoordinateFileError, c.Error) << result.Detail;
    EXPECT_EQ(sequence->NbNodes, c.Count);
}

// A count of 0 is not by itself an error: a header with nothing after it is one, but a header
// whose following lines are all skipped is not. With decimal commas the electrode line splits at
// tabs and commas into 1, 1, 50, 0, 00, 0 and 00, seven fields instead of four, and is skipped. A
// bad coordinate ends the read, so the case with abc never reaches electrode 3. Tests are named by
// index because GoogleTest allows no spaces or signs in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSequenceTextTest,
    ::testing::Values(
        TReadCase{"electrode section", "#\tX\tY\tZ\r\n1\t0.00\t0.00\t0.00\r\n2\t1.50\t0.00\t0.00\r\n", 2,
                  false},
        TReadCase{"text without # before the header", "Line 3\r\nnotes\r\n#,X,Y,Z\r\n1,2,3,4\r\n", 1, false},
        TReadCase{"quadripole header before the header", "#,A,B,M,N\r\n#,X,Y,Z\r\n1,2,3,4\r\n", 1, false},
        TReadCase{"# line without X or A", "# survey\r\n#,X,Y,Z\r\n1,2,3,4\r\n", 0, true},
        TReadCase{"the tests are case-sensitive", "#,x,y,z\r\n1,2,3,4\r\n", 0, true},
        TReadCase{"# and X anywhere in the line", "X marks the spot #\r\n1 2 3 4\r\n", 1, false},
        TReadCase{"header only", "#\tX\tY\tZ\r\n", 0, true},
        TReadCase{"header then quadripole header", "#\tX\tY\tZ\r\n#\tA\tB\tM\tN\r\n", 0, false},
        TReadCase{"quadripole section only", "#\tA\tB\tM\tN\r\n1\t1\t2\t3\t4 \r\n", 0, true},
        TReadCase{"empty text", "", 0, true}, TReadCase{"no # at all", "1,2,3,4\r\n", 0, true},
        TReadCase{"both sections", "#,X,Y,Z\r\n1,0,0,0\r\n#,A,B,M,N\r\n1,1,2,0,0 \r\n", 1, false},
        TReadCase{"CR, LF and CR LF end lines", "#,X,Y,Z\r1,0,0,0\n2,1,0,0\r\n3,2,0,0", 3, false},
        TReadCase{"NUL ends the text", "#,X,Y,Z\r\n1,0,0,0\r\n\0002,1,0,0\r\n"s, 1, false},
        TReadCase{"blank and short lines are skipped", "#,X,Y,Z\r\n\r\n \r\n1,0,0\r\n2,1,0,0\r\n", 1, false},
        TReadCase{"five-field lines are skipped", "#,X,Y,Z\r\n1,0,0,0,0\r\n2,1,0,0\r\n", 1, false},
        TReadCase{"quoted fields", "#,X,Y,Z\r\n\"1\",\"2.5\",0,0\r\n", 1, false},
        TReadCase{"coordinate that is not a number", "#,X,Y,Z\r\n1,0,0,0\r\n2,abc,0,0\r\n3,0,0,0\r\n", 1,
                  true},
        TReadCase{"empty coordinate", "#,X,Y,Z\r\n1,,0,0\r\n", 0, true},
        TReadCase{"decimal commas split the lines", "#\tX\tY\tZ\r\n1\t1,50\t0,00\t0,00\r\n", 0, false},
        TReadCase{"numbers 2001 kept, 2002, 7.5, 0, -3 and words skipped",
                  "#,X,Y,Z\r\n2001,1,1,1\r\n2002,1,1,1\r\n7.5,1,1,1\r\n0,1,1,1\r\n-3,1,1,1\r\nabc,1,1,1\r\n",
                  1, false},
        TReadCase{"a skipped number does not check its coordinates", "#,X,Y,Z\r\n2002,a,b,c\r\n1,0,0,0\r\n",
                  1, false},
        TReadCase{"duplicates are counted twice", "#,X,Y,Z\r\n5,1,0,0\r\n5,2,0,0\r\n", 2, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Electrode 5 is listed twice: the later line replaces its coordinates, yet both lines count,
// which makes 3 with electrode 2001. A float holds these values exactly, so EXPECT_EQ is enough.
TEST(ReadSequenceTextTest, StoresEachElectrodeInItsSlot) {
    auto sequence = std::make_unique<TSequence>();
    const TReadResult result =
        ReadSequenceText(*sequence, "#,X,Y,Z\r\n2001,1,2,3\r\n5,1,0,0\r\n5,-2.5,4e1,+.25\r\n");
    EXPECT_EQ(result.Count, 3);
    EXPECT_TRUE(result.Detail.empty());
    EXPECT_EQ(sequence->Electrodes[2001].Number, 2001);
    EXPECT_EQ(sequence->Electrodes[2001].Z, 3.0F);
    const TElectrode& five = sequence->Electrodes[5];
    EXPECT_EQ(five.Number, 5);
    EXPECT_EQ(five.X, -2.5F);
    EXPECT_EQ(five.Y, 40.0F);
    EXPECT_EQ(five.Z, 0.25F);
    EXPECT_EQ(sequence->Electrodes[1].Number, 0);
}

// A read clears the whole electrode table, so electrode 1 of the old grid is gone although the
// text names only electrode 3. The other fields set here must survive.
TEST(ReadSequenceTextTest, ReplacesTheTableAndTouchesNothingElse) {
    auto sequence = MakeGridSurvey(4, 2);
    sequence->Quadripoles[0] = {1, 2, 3, 4};
    sequence->QuadCount = 1;
    sequence->XGridSpacing = 2.5F;
    sequence->XGridSize = 4;
    sequence->NbChannel = 7;
    ReadSequenceText(*sequence, "#,X,Y,Z\r\n3,9,9,9\r\n");
    const TElectrode& slot0 = sequence->Electrodes[0];
    EXPECT_EQ(slot0.X, 99999.0F);
    EXPECT_EQ(slot0.Y, 99999.0F);
    EXPECT_EQ(slot0.Z, 0.0F);
    EXPECT_EQ(slot0.Number, 0);
    EXPECT_EQ(sequence->Electrodes[1].Number, 0);
    EXPECT_EQ(sequence->Electrodes[1].X, 0.0F);
    EXPECT_EQ(sequence->Electrodes[3].X, 9.0F);
    EXPECT_EQ(sequence->NbNodes, 1);
    EXPECT_EQ(sequence->Quadripoles[0], (TQuadripole{1, 2, 3, 4}));
    EXPECT_EQ(sequence->QuadCount, 1);
    EXPECT_EQ(sequence->XGridSpacing, 2.5F);
    EXPECT_EQ(sequence->XGridSize, 4);
    EXPECT_EQ(sequence->NbChannel, 7);
}

// Coordinates are stored one by one: X 1.5 is already in slot 4 when 1;5 fails as Y. The number
// has not been stored by then, so the slot keeps Number 0 and the line is not counted.
TEST(ReadSequenceTextTest, ErrorKeepsWhatWasStoredAndSaysWhere) {
    auto sequence = std::make_unique<TSequence>();
    const TReadResult result = ReadSequenceText(*sequence, "#,X,Y,Z\r\n1,7,0,0\r\n4,1.5,1;5,0\r\n");
    EXPECT_TRUE(result.CoordinateFileError);
    EXPECT_EQ(result.Count, 1);
    EXPECT_EQ(result.Detail, "line 3: \"1;5\" is not a number");
    EXPECT_EQ(sequence->Electrodes[1].X, 7.0F);
    EXPECT_EQ(sequence->Electrodes[4].X, 1.5F);
    EXPECT_EQ(sequence->Electrodes[4].Number, 0);
}

// The field has 44 characters; the message quotes the first 40, 39 times a and the b, followed by
// three dots.
TEST(ReadSequenceTextTest, MessagesQuoteTheStartOfALongField) {
    auto sequence = std::make_unique<TSequence>();
    const TReadResult result =
        ReadSequenceText(*sequence, "#,X,Y,Z\r\n1," + std::string(39, 'a') + "bcdef,0,0\r\n2,1,0,0\r\n");
    EXPECT_EQ(result.Detail, "line 2: \"" + std::string(39, 'a') + "b...\" is not a number");
}

TEST(ReadSequenceTextTest, Utf16TextIsNamed) {
    // Little-endian and big-endian text with a byte order mark, then both without one. The s
    // suffix keeps the NUL bytes in the strings.
    for (const std::string& text :
         {"\xFF\xFE#\0,\0X\0"s, "\xFE\xFF\0#\0,\0X"s, "#\0,\0X\0,\0Y\0"s, "\0#\0,\0X"s}) {
        auto sequence = std::make_unique<TSequence>();
        const TReadResult result = ReadSequenceText(*sequence, text);
        EXPECT_TRUE(result.CoordinateFileError);
        EXPECT_EQ(result.Detail, "UTF-16 text is not supported: save it as UTF-8 or ASCII");
    }
}

TEST_P(ReadBackTest, WrittenFilesReadBackToTheHundredth) {
    auto written = MakeGridSurvey(3, 2, 1.25F, 0.333F);
    // The nearest float is about -1.004999995, so two decimals give -1.00 and not -1.01.
    written->Electrodes[4].Z = -1.005F;
    const TTempFolder folder;
    const std::string fileName = folder.File("survey.txt");
    ASSERT_TRUE(
        WriteSequenceFile(*written, fileName, SaveCoordinates | SaveQuadripoles, GetParam()).Written());
    auto read = std::make_unique<TSequence>();
    const TReadResult result = ReadSequenceFile(*read, fileName);
    EXPECT_FALSE(result.CoordinateFileError);
    EXPECT_EQ(result.Count, 6);
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(read->Electrodes[e].Number, e);
    }
    EXPECT_EQ(read->Electrodes[2].X, 1.25F);
    EXPECT_EQ(read->Electrodes[4].Y, 0.33F);
    EXPECT_EQ(read->Electrodes[4].Z, -1.0F);
    EXPECT_EQ(read->Electrodes[6].X, 2.5F);
}

INSTANTIATE_TEST_SUITE_P(Separators, ReadBackTest,
                         ::testing::Values(CommaSeparator, SpaceSeparator, TabSeparator),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A missing file is no error but still clears the table: the old electrode 1 is gone and slot 0 is
// reset.
TEST(ReadSequenceFileTest, MissingFileGivesNoElectrodesAndNoError) {
    auto sequence = MakeGridSurvey(2, 2);
    const TTempFolder folder;
    const TReadResult result = ReadSequenceFile(*sequence, folder.File("missing.txt"));
    EXPECT_EQ(result.Count, 0);
    EXPECT_FALSE(result.CoordinateFileError);
    EXPECT_EQ(result.Detail, "no such file");
    EXPECT_EQ(sequence->NbNodes, 0);
    EXPECT_EQ(sequence->Electrodes[1].Number, 0);
    EXPECT_EQ(sequence->Electrodes[0].X, 99999.0F);
}

// The text in these files would give one electrode, so a count of 0 shows that the extension
// decided, in any letter case.
TEST(ReadSequenceFileTest, SqxExtensionIsNotRead) {
    const TTempFolder folder;
    for (const char* name : {"survey.SQX", "survey.Sqx", "survey.sqx"}) {
        auto sequence = MakeGridSurvey(2, 2);
        const TReadResult result = ReadSequenceFile(*sequence, folder.Write(name, "#,X,Y,Z\r\n1,0,0,0\r\n"));
        EXPECT_EQ(result.Count, 0) << name;
        EXPECT_FALSE(result.CoordinateFileError) << name;
        EXPECT_EQ(sequence->NbNodes, 0) << name;
        EXPECT_EQ(sequence->Electrodes[1].Number, 0) << name;
    }
    auto sequence = std::make_unique<TSequence>();
    EXPECT_EQ(ReadSequenceFile(*sequence, folder.Write("survey.sqx.txt", "#,X,Y,Z\r\n1,0,0,0\r\n")).Count, 1);
}

TEST(ReadSequenceFileTest, UnreadableFileIsACoordinateFileError) {
    const TTempFolder folder;
    auto sequence = std::make_unique<TSequence>();
    // Joining an empty name to the folder gives the path of the folder itself.
    const TReadResult result = ReadSequenceFile(*sequence, folder.File(""));
    EXPECT_TRUE(result.CoordinateFileError);
    EXPECT_EQ(result.Count, 0);
    EXPECT_EQ(result.Detail, "cannot read the file: Is a directory");
}

TEST(ReadSequenceFileTest, StopsReadingAtTheFirstNulByte) {
    auto sequence = std::make_unique<TSequence>();
    // The device yields NUL bytes without end, so the text before the first one is empty, which is
    // an error.
    const TReadResult result = ReadSequenceFile(*sequence, "/dev/zero");
    EXPECT_TRUE(result.CoordinateFileError);
    EXPECT_EQ(result.Count, 0);
}

TEST(ReadSequenceFileTest, FilesAbove64MegabytesAreRefused) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("huge.txt", "#,X,Y,Z\r\n1,0,0,0\r\n");
    // Growing the file fills it with NUL bytes up to 67108865 bytes, one over the limit. Without
    // the size check the read would end at the first NUL and count electrode 1.
    std::filesystem::resize_file(fileName, 64U * 1024U * 1024U + 1U);
    auto sequence = std::make_unique<TSequence>();
    const TReadResult result = ReadSequenceFile(*sequence, fileName);
    EXPECT_TRUE(result.CoordinateFileError);
    EXPECT_EQ(result.Count, 0);
    EXPECT_EQ(result.Detail, "the file is larger than 64 MB; sequence files are far smaller");
}

TEST(ReadSequenceFileTest, MemoryStaysWithinASmallMultipleOfTheFileSize) {
#if VARANEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's shadow memory and quarantine outweigh the reader's own";
#endif
    // Half the 64 MB limit, so the reader does not refuse the files.
    constexpr size_t Bytes = 32U * 1024U * 1024U;
    const TTempFolder folder;
    // Line ends alone, and one line of fields alone, are the costly shapes for a reader that keeps
    // an entry per line or field: 16 bytes for each 2-byte field would take 8 times the file size,
    // twice the multiple allowed.
    const std::string emptyLines = folder.Write("empty-lines.txt", "#,X,Y,Z\n" + std::string(Bytes, '\n'));
    std::string fields = "#,X,Y,Z\n";
    while (fields.size() < Bytes) {
        fields += "1,";
    }
    const std::string oneLine = folder.Write("one-line.txt", fields);
    // Frees the 32 MB before the children start, since a forked child begins with its parent's
    // resident memory and would count the string in its peak.
    fields = std::string();
    EXPECT_EXIT(ReadAndExitOnPeakMemory(emptyLines, 4), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ReadAndExitOnPeakMemory(oneLine, 4), ::testing::ExitedWithCode(0), "");
}
