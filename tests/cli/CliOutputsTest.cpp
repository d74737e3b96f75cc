/*
 * Starts the built program as a separate process through the shell and checks what it leaves on
 * disk: after an output that cannot be written, after refused names, and after a kill in the
 * middle of writing. A separate process is needed because the tests kill it, change its
 * environment and watch which libraries it loads. Each run works inside a temporary folder, and
 * the tests then compare exit code, error text and file contents with what was there before.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Standard output is thrown away by the runs, so there is no field for it. The exit code stays -1
// unless the process ended normally.
struct TProcessRun {
    int Exit = -1;
    std::string Err;
};

// Runs the program in the folder with the arguments, its standard error kept, in the given environment.
TProcessRun RunProgram(const std::string& arguments, const TTempFolder& folder,
                       const std::string& environment = "",
                       const std::string& program = VARANEL_CLI_PROGRAM) {
    // The error text is kept in the same folder as the outputs, so a listing of the folder
    // contains this file too.
    const std::string err = folder.File("stderr");
    // The shell splits this text, so arguments must carry their own quotes where needed, and paths
    // must hold no spaces. Changing the folder first makes relative output names land in the
    // temporary folder.
    const std::string command = "cd " + folder.File("") + " && env " + environment + " " + program + " " +
                                arguments + " > /dev/null 2> " + err;
    // std::system returns a wait status and not the exit code, so it has to be decoded before it
    // is compared.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(err)};
}

// Looks for the marker anywhere in a name, since a temporary file may carry other text before or
// after it.
bool NoTemporaryLeft(const TTempFolder& folder) {
    for (const std::string& entry : folder.Entries()) {
        if (entry.find(".varanel-save-") != std::string::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

// Each run names four outputs that hold "old" before; one of them cannot be written. The run exits 1
// naming it, and no other file changes.
TEST(CliOutputs, ARunThatFailsOnOneOutputChangesNoOtherFile) {
    struct TCase {
        const char* Fault;
        std::string Option;
    };
    for (const TCase& c :
         {TCase{"read-only picture", "--picture"}, TCase{"full device picture", "--picture"},
          TCase{"export in a missing folder", "--export"}, TCase{"read-only output", "--output"}}) {
        SCOPED_TRACE(c.Fault);
        const TTempFolder folder;
        const std::string output = folder.Write("line.txt", "old");
        const std::string csv = folder.Write("line.csv", "old");
        const std::string gimli = folder.Write("line.dat", "old");
        std::string picture = folder.Write("line.svg", "old");
        std::string exportFolder = folder.File("");
        // Copied into a string so that the comparisons below look at the characters and not at the
        // addresses.
        const std::string fault = c.Fault;
        if (fault == "read-only picture") {
            ::chmod(picture.c_str(), 0444);
        } else if (fault == "full device picture") {
            // The name has to be free before the link is made, because create_symlink throws when
            // it exists. Opening /dev/full succeeds and each write to it fails as on a full disk,
            // so the fault shows up only once the picture is being written.
            std::filesystem::remove(picture);
            std::filesystem::create_symlink("/dev/full", picture);
        } else if (fault == "export in a missing folder") {
            // The export goes to a folder that does not exist, while the line.dat written above
            // stays in the main folder and must keep its contents.
            exportFolder = folder.File("missing/");
        } else {
            ::chmod(output.c_str(), 0444);
        }
        const TProcessRun run =
            RunProgram("--line 24 --levels 1-4 --output " + output + " --export csv " + csv +
                           " --export pygimli " + exportFolder + "line.dat --picture " + picture,
                       folder);
        EXPECT_EQ(run.Exit, 1);
        EXPECT_EQ(run.Err.rfind("varanel-cli: " + c.Option + ": ", 0), 0U) << run.Err;
        // The picture is not read back: in one case it is a link to /dev/full, which returns zero
        // bytes without end.
        for (const std::string& file : {output, csv, gimli}) {
            EXPECT_EQ(ReadBytes(file), "old") << file;
        }
        EXPECT_TRUE(NoTemporaryLeft(folder));
    }
}

// Empty names and a file named twice are bad input, refused before anything is computed or written.
TEST(CliOutputs, EmptyNamesAndAFileNamedTwiceAreRefused) {
    const TTempFolder folder;
    const std::string output = folder.File("line.txt");
    // The link points to a file that does not exist yet, so the comparison of names has to follow
    // it without the help of an existing target.
    std::filesystem::create_symlink(output, folder.File("link.txt"));
    // The second text is the start of the message. Where it ends after the opening quote, the path
    // that follows is left open. The same file is reached in several ways: by the same path, with
    // ./ in it, through the link, and as a relative against a full path.
    const std::pair<std::string, std::string> cases[] = {
        {"--export csv \"\"", "--export: \"\" is not accepted; give a file name"},
        {"--output \"\"", "--output: \"\" is not accepted; give a file name"},
        {"--output " + output + " --export csv " + output,
         "--export: \"" + output + "\" is the file --output"},
        {"--export csv " + folder.File("a.csv") + " --export resipy " + folder.File("./a.csv"),
         "--export: \"" + folder.File("./a.csv") + "\" is the file --export"},
        {"--output " + output + " --export csv " + folder.File("link.txt"), "--export: \""},
        {"--output line.txt --export csv ./line.txt", "--export: \"./line.txt\" is the file --output"},
        {"--export csv a.csv --export resipy " + folder.File("a.csv"), "--export: \""},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const TProcessRun run = RunProgram("--line 10 " + arguments, folder);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err.rfind("varanel-cli: " + error, 0), 0U) << run.Err;
        // The existence test follows links, and a write through link.txt would create line.txt, so
        // this covers both names.
        EXPECT_FALSE(std::filesystem::exists(output));
        EXPECT_FALSE(std::filesystem::exists(folder.File("a.csv")));
    }
}

// A picture killed at any moment of its writing holds the old picture or the new one, whole.
TEST(CliOutputs, AKilledPictureWriteLeavesTheOldPictureOrTheNew) {
    const TTempFolder folder;
    for (const std::string name : {"plan.svg", "plan.png"}) {
        const std::string picture = folder.File(name);
        const std::string small = folder.File("small-" + name);
        const std::string large = folder.File("large-" + name);
        // 45 x 44 = 1980 nodes stay under the limit of 1999 and make a large picture, which gives
        // the kill time to fall within the work.
        const std::string largeSurvey = "--grid 45 44 --levels 1-20 --no-optimise --picture ";
        ASSERT_EQ(RunProgram("--line 12 --picture " + small, folder).Exit, 0);
        ASSERT_EQ(RunProgram(largeSurvey + large, folder).Exit, 0);
        const std::string smallBytes = ReadBytes(small);
        const std::string largeBytes = ReadBytes(large);
        for (int attempt = 0; attempt < 12; ++attempt) {
            // Puts the old picture back before each attempt, because an earlier attempt may have
            // finished and left the new one.
            std::filesystem::copy_file(small, picture, std::filesystem::copy_options::overwrite_existing);
            // The delays go from 0 to 0.55 s. A duration of 0 turns the limit of timeout off, so
            // the first attempt runs to its end and must leave the new picture.
            const std::string delay = std::to_string(0.05 * attempt);
            // The program is started by timeout, so it is part of the arguments and the program
            // name is left empty. The exit code is ignored, since a killed run is expected to
            // fail.
            RunProgram("timeout -s KILL " + delay + " " + VARANEL_CLI_PROGRAM + " " + largeSurvey + picture,
                       folder, "", "");
            // Comparing whole contents relies on the same survey giving the same bytes in each
            // run.
            const std::string bytes = ReadBytes(picture);
            EXPECT_TRUE(bytes == smallBytes || bytes == largeBytes)
                << name << " killed after " << delay << " s";
        }
    }
}

// A run without a picture never loads Qt; one with a picture loads the picture library beside the
// program, and says so when the library is missing.
TEST(CliOutputs, QtIsLoadedOnlyForAPicture) {
    const TTempFolder folder;
    // LD_DEBUG=files makes the dynamic loader write each library it opens to standard error, which
    // is where the names are looked for.
    const TProcessRun plain =
        RunProgram("--line 10 --output " + folder.File("line.txt"), folder, "LD_DEBUG=files");
    // A run that stopped early would not mention Qt either, so success has to be established
    // first.
    ASSERT_EQ(plain.Exit, 0);
    EXPECT_EQ(plain.Err.find("libQt6"), std::string::npos);
    const TProcessRun drawn =
        RunProgram("--line 10 --picture " + folder.File("line.png"), folder, "LD_DEBUG=files");
    ASSERT_EQ(drawn.Exit, 0);
    // Finding the names here also shows that the loader's log works, which gives the absence above
    // its meaning.
    EXPECT_NE(drawn.Err.find("varanel-picture.so"), std::string::npos);
    EXPECT_NE(drawn.Err.find("libQt6Gui"), std::string::npos);

    // The copy stands in a folder without the picture library, as after an incomplete
    // installation.
    const std::string alone = folder.File("varanel-cli");
    std::filesystem::copy_file(VARANEL_CLI_PROGRAM, alone);
    const TProcessRun missing =
        RunProgram("--line 10 --picture " + folder.File("alone.png"), folder, "", alone);
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_EQ(missing.Err,
              "varanel-cli: --picture: the picture library varanel-picture.so is not installed beside "
              "the program\n");
    // The same copy still plans a line, so the program does not need the library to start.
    EXPECT_TRUE(RunProgram("--line 10 --output " + folder.File("alone.txt"), folder, "", alone).Exit == 0);
}
