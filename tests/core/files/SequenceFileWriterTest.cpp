/*
 * Checks the bytes that saving produces, as text from SequenceFileText and as files from
 * WriteSequenceFile. The options pick the sections, and a section is a header line followed by its
 * rows, with CR LF line ends. Most tests compare whole texts; the last two look at what saving
 * does to an existing file, its mode and a symbolic link.
 */
#include "SurveyFixtures.h"
#include "TempFolder.h"
#include "files/SequenceFile.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include <sys/stat.h>

namespace {

// The two electrodes and one quadripole of the five-line example.
std::unique_ptr<TSequence> MakeFiveLineDocument() {
    auto sequence = std::make_unique<TSequence>();
    PlaceElectrode(*sequence, 1, 0.0F, 0.0F);
    PlaceElectrode(*sequence, 2, 1.5F, 0.0F);
    sequence->Quadripoles[0] = {1, 2, 0, 0};
    sequence->QuadCount = 1;
    return sequence;
}

// The quadripole row ends in a space before its CR LF whichever separator is used; the electrode
// rows do not.
std::string FiveLineFile(char s) {
    return std::string("#") + s + "X" + s + "Y" + s + "Z\r\n" + //
           "1" + s + "0.00" + s + "0.00" + s + "0.00\r\n" +     //
           "2" + s + "1.50" + s + "0.00" + s + "0.00\r\n" +     //
           "#" + s + "A" + s + "B" + s + "M" + s + "N\r\n" +    //
           "1" + s + "1" + s + "2" + s + "0" + s + "0 \r\n";
}

class SeparatorTest : public ::testing::TestWithParam<char> {};

// A decimal comma for the C++ global locale.
struct TCommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST_P(SeparatorTest, WritesTheFiveLineExampleByteForByte) {
    const TTempFolder folder;
    const std::string fileName = folder.File("example.txt");
    const TWriteResult result =
        WriteSequenceFile(*MakeFiveLineDocument(), fileName, SaveCoordinates | SaveQuadripoles, GetParam());
    ASSERT_TRUE(result.Written()) << result.Reason;
    EXPECT_EQ(ReadBytes(fileName), FiveLineFile(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Separators, SeparatorTest,
                         ::testing::Values(CommaSeparator, SpaceSeparator, TabSeparator),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SequenceFileWriterTest, OptionsSelectTheSections) {
    auto sequence = MakeFiveLineDocument();
    EXPECT_EQ(SequenceFileText(*sequence, 0, '\t'), "");
    EXPECT_EQ(SequenceFileText(*sequence, SaveCoordinates, ','),
              "#,X,Y,Z\r\n1,0.00,0.00,0.00\r\n2,1.50,0.00,0.00\r\n");
    EXPECT_EQ(SequenceFileText(*sequence, SaveQuadripoles, ','), "#,A,B,M,N\r\n1,1,2,0,0 \r\n");
}

TEST(SequenceFileWriterTest, EmptySectionsKeepTheirHeaders) {
    auto sequence = MakeFiveLineDocument();
    // The slots still hold both electrodes, so it is the count of 0 that leaves the section
    // without rows.
    sequence->NbNodes = 0;
    sequence->QuadCount = 0;
    EXPECT_EQ(SequenceFileText(*sequence, SaveCoordinates | SaveQuadripoles, ','),
              "#,X,Y,Z\r\n#,A,B,M,N\r\n");
}

TEST(SequenceFileWriterTest, WritesSlotsOneTo1999WithAllThreeCoordinates) {
    auto sequence = std::make_unique<TSequence>();
    // The float for -2.675 is about -2.67499995 and gives -2.67, while 0.125 is an exact half and
    // rounds away from zero to 0.13.
    PlaceElectrode(*sequence, 1999, -2.675F, 0.125F);
    // Rounds to zero, which must be written without a minus sign.
    sequence->Electrodes[1999].Z = -0.005F;
    // Slots 2000 and 2001 lie past the last one written, just as slot 0 lies before the first.
    PlaceElectrode(*sequence, 2000, 1.0F, 1.0F);
    PlaceElectrode(*sequence, 2001, 1.0F, 1.0F);
    sequence->Electrodes[0] = {5.0F, 5.0F, 5.0F, 0};
    EXPECT_EQ(SequenceFileText(*sequence, SaveCoordinates, ' '), "# X Y Z\r\n1999 -2.67 0.13 0.00\r\n");
}

// Numbers such as 0 and -1 are written unchanged, and no electrode is placed here, so the table
// does not limit them.
TEST(SequenceFileWriterTest, QuadripoleLinesCountFromOneAndWriteNumbersAsStored) {
    auto sequence = std::make_unique<TSequence>();
    sequence->Quadripoles[0] = {0, 12, 0, 1999};
    sequence->Quadripoles[1] = {-1, 3, 4, 5};
    sequence->QuadCount = 2;
    EXPECT_EQ(SequenceFileText(*sequence, SaveQuadripoles, '\t'),
              "#\tA\tB\tM\tN\r\n1\t0\t12\t0\t1999 \r\n2\t-1\t3\t4\t5 \r\n");
}

TEST(SequenceFileWriterTest, DecimalCommaLocaleChangesNoByte) {
    // The locale owns the facet and deletes it. A stream that took this locale would write 1,50
    // and so add a field to a comma-separated row.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new TCommaDecimal));
    const std::string text =
        SequenceFileText(*MakeFiveLineDocument(), SaveCoordinates | SaveQuadripoles, ',');
    // Put back before the check so that later tests run with the old locale.
    std::locale::global(previous);
    EXPECT_EQ(text, FiveLineFile(','));
}

TEST(SequenceFileWriterTest, SavingReplacesAnExistingFileAndKeepsItsMode) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "old content that is longer than the new one");
    // A new file commonly gets 0644 or 0600, so 0640 shows that the old mode was carried over.
    ASSERT_EQ(::chmod(fileName.c_str(), 0640), 0);
    ASSERT_TRUE(WriteSequenceFile(*MakeFiveLineDocument(), fileName, SaveQuadripoles, ',').Written());
    EXPECT_EQ(ReadBytes(fileName), "#,A,B,M,N\r\n1,1,2,0,0 \r\n");
    struct stat status {};
    ASSERT_EQ(::stat(fileName.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"survey.txt"});
}

TEST(SequenceFileWriterTest, SavingThroughASymbolicLinkReplacesItsTarget) {
    const TTempFolder folder;
    const std::string target = folder.Write("target.txt", "old");
    const std::string link = folder.File("link.txt");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // Options of 0 give an empty text, so the target loses its old content while the link stays a
    // link.
    ASSERT_TRUE(WriteSequenceFile(*MakeFiveLineDocument(), link, 0, ',').Written());
    EXPECT_EQ(ReadBytes(target), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}
