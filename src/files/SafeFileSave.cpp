#include "files/SafeFileSave.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int TemporaryNameAttempts = 100;

TWriteResult Failure(TWriteStatus status, int error) {
    return {status, std::system_category().message(error)};
}

// Writes every byte, going on after partial writes and interruptions; answers 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written == 0 ? ENOSPC : errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

// Writes, flushes to the device when it can be, and closes; answers the write status.
TWriteResult WriteAndClose(int fd, std::string_view bytes, bool flushToDisk) {
    int error = WriteAll(fd, bytes);
    if (error == 0 && flushToDisk && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error == 0 ? TWriteResult{} : Failure(TWriteStatus::WriteFailed, error);
}

TWriteResult WriteInPlace(const std::string& fileName, std::string_view bytes) {
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Failure(TWriteStatus::CannotCreate, errno);
    }
    return WriteAndClose(fd, bytes, false);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a new file next to target, named after it; answers its descriptor (or -1 with errno set)
// and its name. The umask applies to its permissions, as for any new file.
int CreateTemporaryTwin(const std::string& target, std::string& temporaryName) {
    std::random_device random;
    const std::string stem = FolderOf(target) + "/." + NameOf(target) + ".";
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporaryName = stem + std::to_string(random()) + ".tmp";
        const int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The file a save replaces: the target of a symbolic link, or the name itself.
std::string ReplacedFile(const std::string& fileName) {
    char* resolved = ::realpath(fileName.c_str(), nullptr);
    if (resolved == nullptr) {
        return fileName;
    }
    std::string target(resolved);
    std::free(resolved);
    return target;
}

TWriteResult ReplaceThroughTemporary(const std::string& target, const struct stat* existing,
                                     std::string_view bytes) {
    std::string temporaryName;
    const int fd = CreateTemporaryTwin(target, temporaryName);
    if (fd < 0) {
        return Failure(TWriteStatus::CannotCreate, errno);
    }
    if (existing != nullptr) {
        // Keep the mode, and the owner where the system allows it, of the file being replaced.
        ::fchmod(fd, existing->st_mode & 07777);
        [[maybe_unused]] const int ignored = ::fchown(fd, existing->st_uid, existing->st_gid);
    }
    TWriteResult result = WriteAndClose(fd, bytes, true);
    if (result.Written() && std::rename(temporaryName.c_str(), target.c_str()) != 0) {
        result = Failure(TWriteStatus::CannotReplace, errno);
    }
    if (!result.Written()) {
        ::unlink(temporaryName.c_str());
    }
    return result;
}

} // namespace

TWriteResult SaveFileContents(const std::string& fileName, std::string_view bytes) {
    struct stat existing {};
    if (::stat(fileName.c_str(), &existing) != 0) {
        return ReplaceThroughTemporary(fileName, nullptr, bytes);
    }
    if (!S_ISREG(existing.st_mode)) {
        return WriteInPlace(fileName, bytes);
    }
    return ReplaceThroughTemporary(ReplacedFile(fileName), &existing, bytes);
}

std::string DescribeWriteResult(const TWriteResult& result, const std::string& fileName) {
    switch (result.Status) {
    case TWriteStatus::Written:
        break;
    case TWriteStatus::CannotCreate:
        return "Cannot create \"" + fileName + "\": " + result.Reason;
    case TWriteStatus::WriteFailed:
        return "Cannot write every byte of \"" + fileName + "\": " + result.Reason;
    case TWriteStatus::CannotReplace:
        return "Cannot replace \"" + fileName + "\": " + result.Reason;
    }
    return "\"" + fileName + "\" written";
}
