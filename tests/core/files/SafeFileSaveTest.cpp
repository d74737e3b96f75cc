#include "files/SafeFileSave.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>

namespace {

// Limits the size of files this process may write, as a full disk would, for the life of the object.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        rlimit limited = Previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &Previous); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  private:
    rlimit Previous{};
};

} // namespace

TEST(SafeFileSaveTest, FullDeviceIsWrittenInPlaceAndReported) {
    const TWriteResult result = SaveFileContents("/dev/full", "#\tX\tY\tZ\r\n");
    EXPECT_EQ(result.Status, TWriteStatus::WriteFailed);
    EXPECT_EQ(result.Reason, "No space left on device");
    EXPECT_EQ(DescribeWriteResult(result, "/dev/full"),
              "Cannot write every byte of \"/dev/full\": No space left on device");
}

TEST(SafeFileSaveTest, NullDeviceTakesEverything) {
    EXPECT_TRUE(SaveFileContents("/dev/null", "bytes").Written());
}

// Tests run as root, for whom permissions do not stop a write; these paths fail for everybody.
TEST(SafeFileSaveTest, UnwritablePathsAreReportedAndLeaveNothing) {
    const TTempFolder folder;
    const std::string plainFile = folder.Write("plain.txt", "kept");
    const TWriteResult underAFile = SaveFileContents(plainFile + "/survey.txt", "bytes");
    EXPECT_EQ(underAFile.Status, TWriteStatus::CannotCreate);
    EXPECT_EQ(underAFile.Reason, "Not a directory");
    const TWriteResult aFolder = SaveFileContents(folder.File(""), "bytes");
    EXPECT_EQ(aFolder.Status, TWriteStatus::CannotCreate);
    EXPECT_EQ(aFolder.Reason, "Is a directory");
    const TWriteResult noFolder = SaveFileContents(folder.File("missing/survey.txt"), "bytes");
    EXPECT_EQ(noFolder.Status, TWriteStatus::CannotCreate);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain.txt"});
    EXPECT_EQ(ReadBytes(plainFile), "kept");
}

TEST(SafeFileSaveTest, ShortWriteLeavesTheExistingFileIntact) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "previous survey");
    TWriteResult result;
    {
        const TFileSizeLimit limit(8);
        result = SaveFileContents(fileName, std::string(100, 'x'));
    }
    EXPECT_EQ(result.Status, TWriteStatus::WriteFailed);
    EXPECT_EQ(result.Reason, "File too large");
    EXPECT_EQ(ReadBytes(fileName), "previous survey");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"survey.txt"});
}

TEST(SafeFileSaveTest, CreatesANewFile) {
    const TTempFolder folder;
    ASSERT_TRUE(SaveFileContents(folder.File("new.txt"), "abc").Written());
    EXPECT_EQ(ReadBytes(folder.File("new.txt")), "abc");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"new.txt"});
}
