#include "CliRunSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The number after `label` in the summary, or -1.
long long Figure(const std::string& summary, const std::string& label) {
    const size_t at = summary.find(label);
    return at == std::string::npos ? -1 : std::stoll(summary.substr(at + label.size()));
}

} // namespace

// A line whose generation runs past one table: each roll generates its own cable, so the last rolls
// keep their deep levels, the last roll names the line's last electrode, and the quadripoles in rolls
// and those that fit in none make the whole request (16000 generated + 1750 cut off for the line).
TEST(CliRollAlong, RollsOfALongLineCarryTheirWholeCable) {
    const TRun run = RunInProcess({"--line", "900", "--levels", "1-20", "--cable", "48", "--roll", "24"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(run.Out.find("Roll 36: electrodes 841 to 888, 480 quadripoles"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Roll 37: electrodes 865 to 900, 240 quadripoles"), std::string::npos) << run.Out;

    const TRun short20 =
        RunInProcess({"--line", "900", "--levels", "1-20", "--cable", "20", "--roll", "10", "--no-optimise"});
    ASSERT_EQ(short20.Exit, 0) << short20.Err;
    const long long unplaced = Figure(short20.Out, "fit in no roll: ");
    EXPECT_GT(unplaced, 0);
    EXPECT_EQ(Figure(short20.Out, "Quadripoles in all rolls: ") + unplaced, 17750) << short20.Out;

    const TRun ends = RunInProcess({"--line", "100", "--cable", "48", "--roll", "24"});
    EXPECT_NE(ends.Out.find("Roll 4: electrodes 73 to 100, "), std::string::npos) << ends.Out;
}

// Options a roll-along run does not apply, a survey of several rows, a cable too short for one
// quadripole and an output that cannot name roll files are bad input: exit 2, nothing written.
TEST(CliRollAlong, RefusesWhatItCannotPlan) {
    const TTempFolder folder;
    const std::string output = folder.File("line.txt");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--line", "60", "--cable", "24", "--roll", "12", "--design", "40"},
         "--design: roll-along (--cable and --roll) does not apply --design"},
        {{"--line", "60", "--cable", "24", "--roll", "12", "--reciprocals", "all"},
         "--reciprocals: roll-along (--cable and --roll) does not apply"},
        {{"--line", "60", "--cable", "24", "--roll", "12", "--avoid-polarisation"},
         "--avoid-polarisation: roll-along"},
        {{"--grid", "30", "4", "--cable", "24", "--roll", "12"},
         "--cable: roll-along lays the cable along one line, and this survey has 4 rows; plan each row as a "
         "line of its own"},
        {{"--line", "60", "--cable", "3", "--roll", "1"},
         "--cable: a cable of 3 electrodes holds no quadripole of the array chosen; the shortest spans 4 "
         "electrodes"},
        {{"--line", "60", "--cable", "24", "--roll", "12", "--output", "/dev/full"},
         "--output: \"/dev/full\" is a device or other special file; roll-along writes files beside it"},
        {{"--line", "60", "--cable", "24", "--roll", "12", "--output", folder.File("")},
         "--output: \"" + folder.File("") + "\" is a folder"},
    };
    for (const auto& [arguments, error] : cases) {
        std::vector<std::string> all = arguments;
        if (std::find(all.begin(), all.end(), "--output") == all.end()) {
            all.insert(all.end(), {"--output", output});
        }
        SCOPED_TRACE(error);
        const TRun run = RunInProcess(all);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err.rfind("varanel-cli: " + error, 0), 0U) << run.Err;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
    }
}

// The rolls are one set of files: a roll that cannot be written leaves every roll file as it was,
// with no temporary file; roll files of an earlier plan of more rolls are named and left alone.
TEST(CliRollAlong, RollFilesAreWrittenAllOrNothing) {
    const TTempFolder folder;
    const std::vector<std::string> rolls{"line-roll01.txt", "line-roll02.txt", "line-roll03.txt",
                                         "line-roll04.txt"};
    for (const std::string& roll : rolls) {
        folder.Write(roll, "old");
    }
    const std::string locked = folder.File("line-roll03.txt");
    ::chmod(locked.c_str(), 0444);
    const std::vector<std::string> fourRolls{"--line", "60", "--cable",  "24",
                                             "--roll", "12", "--output", folder.File("line.txt")};
    const TRun failed = RunInProcess(fourRolls);
    EXPECT_EQ(failed.Exit, 1);
    EXPECT_EQ(failed.Err, "varanel-cli: --output: Cannot write \"" + locked + "\": Permission denied\n");
    EXPECT_EQ(folder.Entries(), rolls);
    for (const std::string& roll : rolls) {
        EXPECT_EQ(ReadBytes(folder.File(roll)), "old") << roll;
    }

    ::chmod(locked.c_str(), 0644);
    std::vector<std::string> threeRolls = fourRolls;
    threeRolls[1] = "40";
    const TRun fewer = RunInProcess(threeRolls);
    ASSERT_EQ(fewer.Exit, 0) << fewer.Err;
    EXPECT_EQ(fewer.Err, "varanel-cli: warning: older roll files of this name that this plan of 3 rolls does "
                         "not write were left as they are: line-roll04.txt\n");
    EXPECT_EQ(folder.Entries(), rolls);
    EXPECT_NE(ReadBytes(folder.File("line-roll03.txt")), "old");
    EXPECT_EQ(ReadBytes(folder.File("line-roll04.txt")), "old");
}
