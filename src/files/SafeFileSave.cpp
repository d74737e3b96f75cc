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

// A file is replaced through a new file beside it, so a folder that refuses new files refuses the
// save; the old content stays. A folder without any write permission bit counts as read-only, as a file
// does.
TWriteResult FolderRefusal(int error) {
    TWriteResult result = Failure(TWriteStatus::NotWritable, error);
    result.Reason += " (its folder is read-only; the file is replaced only through a new file beside it, "
                     "so it was left as it was)";
    return result;
}

int FolderWriteRefusal(const std::string& target) {
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) == 0 && (folder.st_mode & AnyWriteBit) == 0) {
        return EACCES;
    }
    return 0;
}

TWriteResult StageInPlace(TStagedSave& staged, std::string_view bytes) {
    staged.Way = TStagedSave::TWay::InPlace;
    staged.Bytes.assign(bytes);
    return {};
}

TWriteResult StageThroughTemporary(TStagedSave& staged, const struct stat* existing, std::string_view bytes) {
    if (const int refusal = FolderWriteRefusal(staged.Target); refusal != 0) {
        return existing != nullptr ? FolderRefusal(refusal) : Failure(TWriteStatus::CannotCreate, refusal);
    }
    const int fd = CreateTemporaryTwin(staged.Target, staged.Temporary);
    if (fd < 0) {
        const int error = errno;
        staged.Temporary.clear();
        if (existing != nullptr && (error == EACCES || error == EPERM || error == EROFS)) {
            return FolderRefusal(error);
        }
        return Failure(TWriteStatus::CannotCreate, error);
    }
    if (existing != nullptr) {
        // Keep the mode, and the owner where the system allows it, of the file being replaced.
        ::fchmod(fd, existing->st_mode & 07777);
        [[maybe_unused]] const int ignored = ::fchown(fd, existing->st_uid, existing->st_gid);
    }
    staged.Way = TStagedSave::TWay::Rename;
    const TWriteResult result = WriteAndClose(fd, bytes, true);
    if (!result.Written()) {
        DiscardFileSave(staged);
    }
    return result;
}

} // namespace

TWriteResult StageFileSave(const std::string& fileName, std::string_view bytes, TStagedSave& staged) {
    staged = TStagedSave{};
    if (const int error = FollowLinks(fileName, staged.Target); error != 0) {
        return Failure(TWriteStatus::CannotCreate, error);
    }
    struct stat existing {};
    if (::stat(staged.Target.c_str(), &existing) != 0) {
        return StageThroughTemporary(staged, nullptr, bytes);
    }
    if (S_ISDIR(existing.st_mode)) {
        return Failure(TWriteStatus::CannotCreate, EISDIR);
    }
    if (!S_ISREG(existing.st_mode)) {
        return StageInPlace(staged, bytes);
    }
    if (const int refusal = WriteRefusal(staged.Target, existing); refusal != 0) {
        return Failure(TWriteStatus::NotWritable, refusal);
    }
    return StageThroughTemporary(staged, &existing, bytes);
}

TWriteResult CommitFileSave(TStagedSave& staged, bool removeLeftovers) {
    switch (staged.Way) {
    case TStagedSave::TWay::InPlace:
        return WriteInPlace(staged.Target, staged.Bytes, false);
    case TStagedSave::TWay::Rename:
        break;
    }
    if (std::rename(staged.Temporary.c_str(), staged.Target.c_str()) != 0) {
        const TWriteResult result = Failure(TWriteStatus::CannotReplace, errno);
        DiscardFileSave(staged);
        return result;
    }
    staged.Temporary.clear();
    if (removeLeftovers) {
        RemoveLeftoverTwins(staged.Target);
    }
    return {};
}

void DiscardFileSave(TStagedSave& staged) {
    if (!staged.Temporary.empty()) {
        ::unlink(staged.Temporary.c_str());
        staged.Temporary.clear();
    }
}

TWriteResult SaveFileContents(const std::string& fileName, std::string_view bytes) {
    TStagedSave staged;
    const TWriteResult result = StageFileSave(fileName, bytes, staged);
    return result.Written() ? CommitFileSave(staged) : result;
}

std::string SaveTarget(const std::string& fileName) {
    std::string target;
    return FollowLinks(fileName, target) == 0 ? target : fileName;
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
