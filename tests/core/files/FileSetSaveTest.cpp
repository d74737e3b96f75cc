#include "files/FileSetSave.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs in the folder for the life of the object, so that relative names land there.
class TWorkingFolder {
  public:
    explicit TWorkingFolder(const std::string& folder) : Previous(fs::current_path()) {
        fs::current_path(folder);
    }
    ~TWorkingFolder() { fs::current_path(Previous); }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

  private:
    fs::path Previous;
};

const std::vector<std::string> ThreeFiles{"a.txt", "b.txt", "c.txt"};

std::vector<std::string> Contents(const TTempFolder& folder) {
    std::vector<std::string> contents;
    for (const std::string& name : ThreeFiles) {
        contents.push_back(ReadBytes(folder.File(name)));
    }
    return contents;
}

} // namespace

// A file not yet made, named twice in other spellings, is found before anything is written.
TEST(FileSetSaveTest, OneFileSpelledTwoWaysIsNamedTwice) {
    const TTempFolder folder;
    const TWorkingFolder inside(folder.File(""));
    const std::string absolute = fs::absolute("a.txt").string();
    for (const std::string& other : {std::string("./a.txt"), absolute, std::string("sub/../a.txt")}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(TFileSetSave::CheckNames({{"--output", "a.txt"}, {"--export", other}}),
                  "--export: \"" + other +
                      "\" is the file --output writes (\"a.txt\"); give each output "
                      "its own file");
        TFileSetSave set;
        ASSERT_EQ(set.Stage("--output", "a.txt", "one"), "");
        EXPECT_NE(set.Stage("--export", other, "two"), "");
    }
    EXPECT_EQ(TFileSetSave::CheckNames({{"--output", "a.txt"}, {"--export", "b.txt"}}), "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

// A failure at any file leaves every file of the set as it was and no temporary file behind; a
// commit replaces them all.
TEST(FileSetSaveTest, FailureAtAnyFileLeavesEveryFileOld) {
    const TTempFolder folder;
    const std::vector<std::string> old{"old a", "old b", "old c"};
    for (size_t k = 0; k < ThreeFiles.size(); ++k) {
        folder.Write(ThreeFiles[k], old[k]);
    }
    for (size_t failing = 0; failing < ThreeFiles.size(); ++failing) {
        SCOPED_TRACE(failing);
        const std::string refused = folder.File(ThreeFiles[failing]);
        fs::permissions(refused, fs::perms::owner_read);
        {
            TFileSetSave set;
            std::string problem;
            for (const std::string& name : ThreeFiles) {
                problem = set.Stage("roll " + name, folder.File(name), "new " + name);
                if (!problem.empty()) {
                    break;
                }
            }
            EXPECT_EQ(problem, "roll " + ThreeFiles[failing] + ": Cannot write \"" + refused +
                                   "\": Permission denied");
        }
        fs::permissions(refused, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Contents(folder), old);
        EXPECT_EQ(folder.Entries(), ThreeFiles);
    }
    TFileSetSave set;
    for (const std::string& name : ThreeFiles) {
        ASSERT_EQ(set.Stage(name, folder.File(name), "new " + name), "");
    }
    EXPECT_EQ(Contents(folder), old) << "nothing is replaced before the commit";
    EXPECT_EQ(set.Commit(), "");
    EXPECT_EQ(Contents(folder), (std::vector<std::string>{"new a.txt", "new b.txt", "new c.txt"}));
    EXPECT_EQ(folder.Entries(), ThreeFiles);
}

// A rename that fails at the commit (here a target turned into a folder after the stage) puts back
// the files renamed before it: every file is old, a file that did not exist is gone again.
TEST(FileSetSaveTest, FailedRenamePutsBackTheFilesBefore) {
    const TTempFolder folder;
    folder.Write("a.txt", "old a");
    folder.Write("b.txt", "old b");
    TFileSetSave set;
    ASSERT_EQ(set.Stage("a", folder.File("a.txt"), "new a"), "");
    ASSERT_EQ(set.Stage("new", folder.File("new.txt"), "new file"), "");
    ASSERT_EQ(set.Stage("b", folder.File("b.txt"), "new b"), "");
    fs::remove(folder.File("b.txt"));
    fs::create_directory(folder.File("b.txt"));
    folder.Write("b.txt/inside", "");

    EXPECT_EQ(set.Commit().rfind("b: Cannot replace", 0), 0U);
    EXPECT_EQ(ReadBytes(folder.File("a.txt")), "old a");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.txt", "b.txt"}));
}
