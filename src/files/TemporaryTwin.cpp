/*
 * Makes the hidden sibling files that a save works with, and clears away those left behind.
 * Creating and linking both build a stem from the target's folder and name, then try random
 * suffixes until the system accepts an unused one. The cleanup rebuilds the same prefix to
 * recognise leftovers, so naming and recognition must change together.
 */
#include "files/TemporaryTwin.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int TemporaryNameAttempts = 100;
constexpr std::string_view TwinMark = ".varanel-save-";
constexpr size_t SuffixLength = 6;
constexpr std::string_view SuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string TwinPrefix(const std::string& target) {
    return "." + NameOf(target) + std::string(TwinMark);
}

std::string RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, SuffixCharacters.size() - 1);
    std::string suffix(SuffixLength, ' ');
    for (char& c : suffix) {
        c = SuffixCharacters[pick(generator)];
    }
    return suffix;
}

// The length must match exactly: for a target a.txt the prefix has 20 characters, so only names of
// 26 can be twins.
bool IsTwinName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + SuffixLength || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    const std::string_view suffix = name.substr(prefix.size());
    return std::all_of(suffix.begin(), suffix.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // Cutting before a slash at index 0 would leave an empty text, so "/a" gives "/" while "/d/a"
    // gives "/d".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int CreateTemporaryTwin(const std::string& target, std::string& temporaryName) {
    const std::string stem = FolderOf(target) + "/" + TwinPrefix(target);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        temporaryName = stem + RandomSuffix();
        // O_EXCL makes testing for the name and creating it one step, so an existing file is never
        // opened or overwritten.
        const int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another suffix; any other failure returns at once with errno
        // still set by open.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

std::string LinkTemporaryTwin(const std::string& target) {
    const std::string stem = FolderOf(target) + "/" + TwinPrefix(target);
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        std::string name = stem + RandomSuffix();
        if (::link(target.c_str(), name.c_str()) == 0) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

void RemoveLeftoverTwins(const std::string& target) {
    RemoveLeftoverTwins(std::vector<std::string>{target});
}

void RemoveLeftoverTwins(const std::vector<std::string>& targets) {
    // Targets in one folder share a single scan, and the set drops repeated targets.
    std::map<std::string, std::set<std::string>> prefixesByFolder;
    for (const std::string& target : targets) {
        prefixesByFolder[FolderOf(target)].insert(TwinPrefix(target));
    }
    for (const auto& [folder, prefixes] : prefixesByFolder) {
        std::error_code error;
        // With the error code, an unreadable folder or a failed step ends this scan without
        // throwing, and the next folder still gets its turn.
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            // The size test comes first because the subtraction below is unsigned and would wrap
            // for a shorter name.
            if (name.size() > SuffixLength &&
                prefixes.count(name.substr(0, name.size() - SuffixLength)) > 0 &&
                IsTwinName(name, name.substr(0, name.size() - SuffixLength))) {
                ::unlink(entry->path().c_str());
            }
        }
    }
}
