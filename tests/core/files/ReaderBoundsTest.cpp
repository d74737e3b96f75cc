// The readers of lists and positions against sources that never end, folders and large files.
#include "TempFolder.h"
#include "files/QuadripoleList.h"
#include "files/SurveyedPositionsReader.h"
#include "files/TextFileLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the file with read in a child process and exits with 0 when the child's peak memory stayed
// below the given multiple of the file's size.
void ReadAndExitOnPeakMemory(const std::string& fileName, const std::function<void(const std::string&)>& read,
                             uintmax_t multiple) {
    // The peak that getrusage reports covers the whole life of a process, so the reading needs a
    // process of its own, where the memory of other tests cannot raise the figure.
    read(fileName);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the factor 1024. The program's own memory is part
    // of the peak: for an 8 MB file and a multiple of 10, everything together has to stay below 80
    // MB.
    const auto peakBytes = static_cast<uintmax_t>(usage.ru_maxrss) * 1024U;
    std::exit(peakBytes < multiple * std::filesystem::file_size(fileName) ? 0 : 1);
}

// The text repeated until the result holds at least bytes.
std::string Repeated(const std::string& head, const std::string& line, size_t bytes) {
    std::string text = head;
    // Lines are added whole, so the text can run past bytes by less than one line, and the reserve
    // covers that. A line must not be empty, or the loop would never end.
    text.reserve(bytes + line.size());
    while (text.size() < bytes) {
        text += line;
    }
    return text;
}

// GCC defines a macro, while Clang answers through __has_feature. That query stands in a nested
// #if because a preprocessor without it could not parse it in the outer condition.
bool AddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace

TEST(ReaderBounds, SourcesThatAreNoFilesAreRefusedWithoutHanging) {
    const TTempFolder folder;
    const std::string missing = folder.File("missing.csv");
    EXPECT_EQ(ReadQuadripoleListFile(missing).Problems,
              std::vector<std::string>{"cannot open \"" + missing + "\": No such file or directory"});
    // Linux opens a folder for reading and fails only at the read, so the message says "cannot
    // read" where the missing file gives "cannot open".
    const std::string directory = folder.File("");
    EXPECT_EQ(ReadSurveyedPositionsFile(directory).Problems,
              std::vector<std::string>{"cannot read \"" + directory + "\": Is a directory"});
    // A NUL byte ends the text: /dev/zero reads as an empty text after one chunk.
    EXPECT_EQ(ReadQuadripoleListFile("/dev/zero").Problems,
              std::vector<std::string>{"no header naming the columns a, b, m and n"});
    EXPECT_EQ(ReadSurveyedPositionsFile("/dev/zero").Problems,
              std::vector<std::string>{"no electrode position in the file"});
    // A FIFO nobody writes to reads as empty at once.
    const std::string fifo = folder.File("fifo");
    // A blocking open of a FIFO waits for a writer, so a reader that opened it that way would hang
    // here instead of failing the check.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadSurveyedPositionsFile(fifo).Problems,
              std::vector<std::string>{"no electrode position in the file"});
}

TEST(ReaderBounds, AnEndlessStreamIsReadUpTo64MegabytesThenRefused) {
    const TTempFolder folder;
    const std::string fifo = folder.File("endless");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening for both reading and writing succeeds on Linux before any reader exists. This
    // descriptor stays open during the read, so the reader never meets an end of file, and a write
    // after the reader has gone raises no SIGPIPE.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    std::atomic<bool> stop = false;
    std::thread writing([&] {
        const std::string lines = Repeated("", "1,2,3,4\n", 4096);
        while (!stop) {
            // A full pipe gives EAGAIN instead of blocking. A blocked write would never see stop
            // once the reader has left, and join would wait forever.
            if (::write(writer, lines.data(), lines.size()) < 0 && errno == EAGAIN) {
                std::this_thread::yield();
            }
        }
    });
    const TListRead read = ReadQuadripoleListFile(fifo);
    // The order matters: stop ends the loop, join waits for the last write, and only then may the
    // descriptor be closed.
    stop = true;
    writing.join();
    ::close(writer);
    EXPECT_EQ(read.Problems,
              std::vector<std::string>{"\"" + fifo + "\" is larger than 64 MB; these files are far smaller"});
}

TEST(ReaderBounds, MemoryStaysWithinTenTimesTheFileSize) {
    if (AddressSanitizer()) {
        GTEST_SKIP() << "the address sanitizer's shadow memory and quarantine outweigh the readers' own";
    }
    // The size lies well below the 64 MB limit, so size alone does not refuse these files. The
    // list holds 1,048,575 lines of 8 bytes after its header.
    constexpr size_t Bytes = 8U * 1024U * 1024U;
    const TTempFolder folder;
    const std::string list = folder.Write("list.csv", Repeated("a,b,m,n\n", "1,2,3,4\n", Bytes));
    // No data line here is a valid quadripole, so the memory spent on reporting problems is
    // measured too.
    const std::string badList = folder.Write("bad.csv", Repeated("a,b,m,n\n", "1,x\n", Bytes));
    const std::string sequence =
        folder.Write("sequence.txt", Repeated("#\tA\tB\tM\tN\n", "1\t1\t2\t3\t4\n", Bytes));
    const std::string positions = folder.Write("positions.csv", Repeated("x,y,z\n", "1,2,3\n", Bytes));
    const auto readList = [](const std::string& name) { ReadQuadripoleListFile(name); };
    const auto readPositions = [](const std::string& name) { ReadSurveyedPositionsFile(name); };
    for (const std::string& name : {list, badList, sequence}) {
        EXPECT_EXIT(ReadAndExitOnPeakMemory(name, readList, 10), ::testing::ExitedWithCode(0), "") << name;
    }
    EXPECT_EXIT(ReadAndExitOnPeakMemory(positions, readPositions, 10), ::testing::ExitedWithCode(0), "");
}
