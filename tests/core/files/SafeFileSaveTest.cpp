/*
 * Saves small texts to real paths and checks the reported status, the bytes left behind and the
 * names in the folder, so that both a damaged file and a forgotten temporary file show up. The
 * cases cover devices, impossible paths, a write cut short, symbolic links, leftovers of an
 * interrupted save and missing permissions. Most tests work in a TTempFolder of their own. Two
 * helpers change the state of the process: the size limit is put back when its object dies, while
 * giving up the superuser's rights cannot be undone and therefore happens only in the child
 * process of an exit test.
 */
#include "files/SafeFileSave.h"
#include "TempFolder.h"
#include "files/TemporaryTwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Limits the size of files this process may write, as a full disk would, for the life of the object.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ kills a process that writes past the limit. With the signal ignored,
        // the write fails with EFBIG and the save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        rlimit limited = Previous;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &Previous); }
    // A copy would put the old limit back when it died, while the first object was still meant to
    // hold it down.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  private:
    rlimit Previous{};
};

// Gives up the superuser's rights, for whom permissions do not stop a write: the rest of the process
// runs as the user nobody. Only for a test's child process.
void RunAsUnprivilegedUser() {
    // An ordinary user is already bound by permissions and could not change to another user
    // anyway.
    if (::geteuid() != 0) {
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    // The group has to change first, because after setuid the process no longer has the right to
    // change it. Exit code 2 keeps a failure here apart from the 0 and 1 with which the test
    // reports the save.
    if (nobody == nullptr || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
        std::exit(2);
    }
}

bool IsSymbolicLink(const std::string& path) {
    // symlink_status looks at the link itself; status would follow it and describe the target.
    return fs::is_symlink(fs::symlink_status(path));
}

} // namespace

TEST(SafeFileSaveTest, FullDeviceIsWrittenInPlaceAndReported) {
    // On Linux every write to /dev/full fails with ENOSPC, which gives a full disk without filling
    // one.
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
    // A regular file stands where the path needs a folder, so the system answers ENOTDIR.
    const TWriteResult underAFile = SaveFileContents(plainFile + "/survey.txt", "bytes");
    EXPECT_EQ(underAFile.Status, TWriteStatus::CannotCreate);
    EXPECT_EQ(underAFile.Reason, "Not a directory");
    const TWriteResult aFolder = SaveFileContents(folder.File(""), "bytes");
    EXPECT_EQ(aFolder.Status, TWriteStatus::CannotCreate);
    EXPECT_EQ(aFolder.Reason, "Is a directory");
    const TWriteResult noFolder = SaveFileContents(folder.File("missing/survey.txt"), "bytes");
    EXPECT_EQ(noFolder.Status, TWriteStatus::CannotCreate);
    // None of the three refused saves may leave a temporary file or create the missing folder.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"plain.txt"});
    EXPECT_EQ(ReadBytes(plainFile), "kept");
}

TEST(SafeFileSaveTest, ShortWriteLeavesTheExistingFileIntact) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "previous survey");
    TWriteResult result;
    {
        // The limit has a scope of its own, so it is lifted before the checks, whose output may
        // itself go to a file. Of the 100 bytes at most 8 fit, and the rest fails with "File too
        // large".
        const TFileSizeLimit limit(8);
        result = SaveFileContents(fileName, std::string(100, 'x'));
    }
    EXPECT_EQ(result.Status, TWriteStatus::WriteFailed);
    EXPECT_EQ(result.Reason, "File too large");
    // The old text has 15 bytes, so even 8 bytes written in place would have shown here.
    EXPECT_EQ(ReadBytes(fileName), "previous survey");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"survey.txt"});
}

TEST(SafeFileSaveTest, CreatesANewFile) {
    const TTempFolder folder;
    ASSERT_TRUE(SaveFileContents(folder.File("new.txt"), "abc").Written());
    EXPECT_EQ(ReadBytes(folder.File("new.txt")), "abc");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"new.txt"});
}

TEST(SafeFileSaveTest, ReadOnlyFileIsRefusedAndKept) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "previous survey");
    // Replacing a file by renaming needs rights to its folder only, so a read-only file is kept
    // only if the save looks at the file's own permissions.
    fs::permissions(fileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const TWriteResult result = SaveFileContents(fileName, "new survey");
    EXPECT_EQ(result.Status, TWriteStatus::NotWritable);
    EXPECT_EQ(DescribeWriteResult(result, fileName), "Cannot write \"" + fileName + "\": Permission denied");
    EXPECT_EQ(ReadBytes(fileName), "previous survey");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"survey.txt"});
}

TEST(SafeFileSaveTest, SymbolicLinksAreWrittenThroughToTheirTarget) {
    const TTempFolder folder;
    const std::string target = folder.Write("target.txt", "previous survey");
    // Relative targets are resolved from the link's folder, not from the working directory. The
    // chain runs from chain.txt over link.txt to target.txt.
    fs::create_symlink("target.txt", folder.File("link.txt"));
    fs::create_symlink("link.txt", folder.File("chain.txt"));
    fs::create_symlink("missing.txt", folder.File("dangling.txt"));
    // This link names itself, so following it ends in ELOOP and not at a file.
    fs::create_symlink("loop.txt", folder.File("loop.txt"));
    ASSERT_TRUE(SaveFileContents(folder.File("chain.txt"), "through two links").Written());
    EXPECT_EQ(ReadBytes(target), "through two links");
    // The link's target does not exist yet: the save creates missing.txt and leaves the link
    // alone.
    ASSERT_TRUE(SaveFileContents(folder.File("dangling.txt"), "new target").Written());
    EXPECT_EQ(ReadBytes(folder.File("missing.txt")), "new target");
    // A rename onto the link's own path would have turned the link into a regular file, with the
    // right bytes but cut off from its target.
    for (const char* link : {"link.txt", "chain.txt", "dangling.txt"}) {
        EXPECT_TRUE(IsSymbolicLink(folder.File(link))) << link;
    }
    const TWriteResult loop = SaveFileContents(folder.File("loop.txt"), "never");
    EXPECT_EQ(loop.Status, TWriteStatus::CannotCreate);
    EXPECT_EQ(loop.Reason, "Too many levels of symbolic links");
    // The six are the target, the four links and missing.txt, so no temporary file is left.
    EXPECT_EQ(folder.Entries().size(), 6U);
}

TEST(SafeFileSaveTest, TemporaryFilesAreNamedAfterTheTargetAndRemovedByTheNextSave) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "previous survey");
    std::string interrupted;
    // The temporary file is created but never written or renamed, which is the state a killed save
    // leaves behind.
    const int fd = CreateTemporaryTwin(fileName, interrupted);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string prefix = folder.File(".survey.txt.varanel-save-");
    // substr throws when it starts past the end. The minimum gives an empty suffix for a name that
    // is too short, and the checks below then report it.
    const std::string suffix = interrupted.substr(std::min(prefix.size(), interrupted.size()));
    EXPECT_EQ(interrupted.substr(0, prefix.size()), prefix);
    EXPECT_EQ(suffix.size(), 6U) << interrupted;
    EXPECT_TRUE(std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    })) << interrupted;
    // Two near misses that the clean-up has to spare: the right pattern for another target, and
    // the right target with more text after the six characters.
    folder.Write(".other.txt.varanel-save-Ab12Cd", "another file's");
    folder.Write(".survey.txt.varanel-save-Ab12Cd.kept", "not a temporary file");
    ASSERT_TRUE(SaveFileContents(fileName, "new survey").Written());
    EXPECT_EQ(folder.Entries(),
              (std::vector<std::string>{".other.txt.varanel-save-Ab12Cd",
                                        ".survey.txt.varanel-save-Ab12Cd.kept", "survey.txt"}));
}

// A folder that refuses the user a new file refuses the save of a writable file in it: writing in place
// would leave the file cut by a failure or a kill.
TEST(SafeFileSaveTest, FolderThatCannotBeWrittenKeepsTheFile) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "previous survey");
    // This leaves mode 0666: anybody may write the file, so a refusal can come only from the
    // folder.
    fs::permissions(fileName, fs::perms::all &
                                  ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    const fs::path locked = fs::path(fileName).parent_path();
    // The other user must be able to enter the folder to reach the file at all. The mode is 0755
    // here and 0555 after the next call.
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The block runs in a child process, so the lost rights do not reach the later tests. The
    // child's standard error is matched against the pattern, and exit code 1 means that the save
    // was refused.
    EXPECT_EXIT(
        {
            RunAsUnprivilegedUser();
            const TWriteResult result = SaveFileContents(fileName, "new survey");
            std::cerr << DescribeWriteResult(result, fileName);
            std::exit(result.Written() ? 0 : 1);
        },
        ::testing::ExitedWithCode(1), "Cannot write .*Permission denied \\(its folder is read-only");
    // Without the write permission an ordinary user could not remove the file from the folder
    // again.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(fileName), "previous survey");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"survey.txt"});
}

// A writable file in a read-only folder cannot be replaced through a new file beside it: the save is
// refused with the folder's reason and the old bytes stay.
TEST(SafeFileSaveTest, WritableFileInReadOnlyFolderIsRefusedAndKept) {
    const TTempFolder folder;
    const std::string fileName = folder.Write("survey.txt", "previous survey");
    fs::permissions(folder.File(""), fs::perms::owner_read | fs::perms::owner_exec);
    const TWriteResult result = SaveFileContents(fileName, "new survey");
    // The permissions come back before the checks, so the folder can be emptied whatever they
    // find.
    fs::permissions(folder.File(""), fs::perms::owner_all);
    EXPECT_EQ(result.Status, TWriteStatus::NotWritable);
    EXPECT_NE(result.Reason.find("its folder is read-only"), std::string::npos) << result.Reason;
    EXPECT_EQ(ReadBytes(fileName), "previous survey");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"survey.txt"});
}
