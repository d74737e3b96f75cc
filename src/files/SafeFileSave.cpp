#include "files/SafeFileSave.h"

#include "files/TemporaryTwin.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Symbolic links followed before a save gives up, as the system does.
constexpr int MaxLinkHops = 40;
constexpr size_t LinkTextLimit = 4096;
constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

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

// Writes, flushes to the device when asked, and closes; answers the write status.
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

TWriteResult WriteInPlace(const std::string& fileName, std::string_view bytes, bool flushToDisk) {
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return Failure(TWriteStatus::CannotCreate, errno);
    }
    return WriteAndClose(fd, bytes, flushToDisk);
}

// The file a save writes: the name itself, or the end of the chain of symbolic links it starts,
// whether that file exists or not. Answers 0 or the errno.
int FollowLinks(const std::string& fileName, std::string& target) {
    target = fileName;
    std::vector<char> link(LinkTextLimit);
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat entry {};
        if (::lstat(target.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            return 0;
        }
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<size_t>(length) == link.size()) {
            return length < 0 ? errno : ENAMETOOLONG;
        }
        const std::string text(link.data(), static_cast<size_t>(length));
        target = text.front() == '/' ? text : FolderOf(target) + "/" + text;
    }
    return ELOOP;
}

// 0 when the file may be written, or why not. A file without any write permission bit counts as
// read-only even for the superuser, as editors treat it.
int WriteRefusal(const std::string& target, const struct stat& existing) {
    if ((existing.st_mode & AnyWriteBit) == 0) {
        return EACCES;
    }
    return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
}

// The folder refused a new file: the complete text is written over the existing file instead. A
// write that fails there has already cut the old content, and the reason says so.
TWriteResult WriteInPlaceForFolder(const std::string& target, std::string_view bytes) {
    TWriteResult result = WriteInPlace(target, bytes, true);
    if (result.Status == TWriteStatus::WriteFailed) {
        result.Reason +=
            " (the folder cannot be written, so the file was written in place and is now incomplete)";
    }
    return result;
}

TWriteResult ReplaceThroughTemporary(const std::string& target, const struct stat* existing,
                                     std::string_view bytes) {
    std::string temporaryName;
    const int fd = CreateTemporaryTwin(target, temporaryName);
    if (fd < 0) {
        const int error = errno;
        if (existing != nullptr && (error == EACCES || error == EPERM)) {
            return WriteInPlaceForFolder(target, bytes);
        }
        return Failure(TWriteStatus::CannotCreate, error);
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
    } else {
        RemoveLeftoverTwins(target);
    }
    return result;
}

} // namespace

TWriteResult SaveFileContents(const std::string& fileName, std::string_view bytes) {
    std::string target;
    if (const int error = FollowLinks(fileName, target); error != 0) {
        return Failure(TWriteStatus::CannotCreate, error);
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) {
        return ReplaceThroughTemporary(target, nullptr, bytes);
    }
    if (!S_ISREG(existing.st_mode)) {
        return WriteInPlace(target, bytes, false);
    }
    if (const int refusal = WriteRefusal(target, existing); refusal != 0) {
        return Failure(TWriteStatus::NotWritable, refusal);
    }
    return ReplaceThroughTemporary(target, &existing, bytes);
}

std::string DescribeWriteResult(const TWriteResult& result, const std::string& fileName) {
    switch (result.Status) {
    case TWriteStatus::Written:
        break;
    case TWriteStatus::CannotCreate:
        return "Cannot create \"" + fileName + "\": " + result.Reason;
    case TWriteStatus::NotWritable:
        return "Cannot write \"" + fileName + "\": " + result.Reason;
    case TWriteStatus::WriteFailed:
        return "Cannot write every byte of \"" + fileName + "\": " + result.Reason;
    case TWriteStatus::CannotReplace:
        return "Cannot replace \"" + fileName + "\": " + result.Reason;
    }
    return "\"" + fileName + "\" written";
}
