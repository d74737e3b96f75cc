/*
 * Reads text from a path into memory under a size limit and sorts out its encoding. Loading passes
 * errno values up from the chunk reader, and LoadTextFile turns them into a message. The encoding
 * checks work on views of text already loaded and copy nothing.
 */
#include "files/TextFileLoad.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// Opens for reading without waiting for the writer of a FIFO, then reads blocking again.
int OpenForReading(const std::string& fileName) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here; O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) {
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        }
    }
    return fd;
}

int ReadChunks(int fd, std::string& text) {
    std::array<char, 65536> chunk{};
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        // A signal interrupted the read before any data arrived, so it is simply tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : 0;
        }
        const std::string_view read(chunk.data(), static_cast<size_t>(count));
        // Tested before appending, so text never grows past the limit, even when the source
        // reports no size or grows while being read.
        if (text.size() + read.size() > LargestFileBytes) {
            return EFBIG;
        }
        text += read;
        if (read.find('\0') != std::string_view::npos) {
            return 0;
        }
    }
}

} // namespace

int LoadBoundedText(const std::string& fileName, std::string& text) {
    const int fd = OpenForReading(fileName);
    if (fd < 0) {
        return errno;
    }
    struct stat status {};
    // The size only allows an early refusal and a single allocation; the limit is still enforced
    // while reading.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        if (static_cast<uintmax_t>(status.st_size) > LargestFileBytes) {
            ::close(fd);
            return EFBIG;
        }
        text.reserve(static_cast<size_t>(status.st_size));
    }
    const int error = ReadChunks(fd, text);
    ::close(fd);
    return error;
}

std::optional<std::string> LoadTextFile(const std::string& fileName, std::string& problem) {
    std::string text;
    const int error = LoadBoundedText(fileName, text);
    if (error == EFBIG) {
        problem = "\"" + fileName + "\" is larger than 64 MB; these files are far smaller";
        return std::nullopt;
    }
    if (error != 0) {
        // A folder opens read-only without error and fails only at the first read, with EISDIR.
        const bool opened = error == EISDIR || error == EIO;
        problem = (opened ? "cannot read \"" : "cannot open \"") + fileName + "\": " + std::strerror(error);
        return std::nullopt;
    }
    return text;
}

bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return true;
    }
    if (text.size() < 4) {
        return false;
    }
    const auto nul = [&](size_t i) { return text[i] == '\0'; };
    // "AB" in UTF-16 is 41 00 42 00 or 00 41 00 42, so the NULs must fall on exactly one side of
    // both pairs.
    return (nul(1) && nul(3) && !nul(0) && !nul(2)) || (nul(0) && nul(2) && !nul(1) && !nul(3));
}

// The result points into the caller's text, which must outlive it.
std::optional<std::string_view> PlainText(std::string_view text) {
    if (LooksLikeUtf16(text)) {
        return std::nullopt;
    }
    if (text.starts_with(Utf8Mark)) {
        text.remove_prefix(Utf8Mark.size());
    }
    return text;
}
