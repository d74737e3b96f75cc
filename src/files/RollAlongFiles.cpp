/*
 * Names the files of a roll-along plan after one output file, stages them while the plan is made,
 * and finds files of the same pattern that the plan does not write. RollFileName builds the names
 * and IsRollFileName recognises them, so the two have to change together. TRollFileStaging works
 * through the visit it hands to the planner, gathering the staged names and the failure text.
 */
#include "files/RollAlongFiles.h"

#include "files/SequenceFile.h"
#include "files/TemporaryTwin.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>

namespace {

constexpr int LeastRollDigits = 2;
constexpr std::string_view RollMark = "-roll";

// The output file's name without its suffix, and the suffix (".txt", or empty).
std::pair<std::string, std::string> StemAndSuffix(const std::string& outputFile) {
    const size_t slash = outputFile.find_last_of('/');
    const size_t dot = outputFile.find_last_of('.');
    // The dot must lie in the last path component and, after a slash, not start it: "data.v2/line"
    // and "data/.line" have no suffix.
    const bool suffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return suffix ? std::pair{outputFile.substr(0, dot), outputFile.substr(dot)}
                  : std::pair{outputFile, std::string()};
}

// True when the name is the stem's roll mark, digits and the suffix.
bool IsRollFileName(const std::string& name, const std::string& stem, const std::string& suffix) {
    const std::string prefix = stem + std::string(RollMark);
    // The length test demands at least one digit, since all_of accepts an empty text, and keeps
    // the length given to substr from wrapping below zero.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::string RollFileName(const std::string& outputFile, int32_t roll, int32_t rolls) {
    const auto [stem, suffix] = StemAndSuffix(outputFile);
    // Roll 7 of 12 becomes "07", and roll 7 of 120 becomes "007".
    const size_t digits = std::max<size_t>(LeastRollDigits, std::to_string(std::max(rolls, roll)).size());
    std::string number = std::to_string(roll);
    number.insert(0, digits - std::min(digits, number.size()), '0');
    return stem + std::string(RollMark) + number + suffix;
}

std::string RollStemRefusal(const std::string& outputFile) {
    struct stat existing {};
    if (::stat(SaveTarget(outputFile).c_str(), &existing) != 0 || S_ISREG(existing.st_mode)) {
        return {};
    }
    const std::string kind = S_ISDIR(existing.st_mode) ? "a folder" : "a device or other special file";
    return "\"" + outputFile + "\" is " + kind + "; roll-along writes files beside it named after it (\"" +
           RollFileName(outputFile, 1, 1) + "\", ...): give a file name";
}

TRollFileStaging::TRollFileStaging(TFileSetSave& set, std::string label, std::string outputFile,
                                   int32_t rolls, int sections, char separator)
    : Set(set), Label(std::move(label)), OutputFile(std::move(outputFile)), Rolls(rolls), Sections(sections),
      Separator(separator) {}

TRollVisit TRollFileStaging::Visit() {
    // The roll number comes from the count of files already staged, so visits must come once per
    // roll and in order. The lambda keeps this object's address, which must stay valid for the
    // whole plan.
    return [this](const TRoll& roll) {
        const std::string file = RollFileName(OutputFile, static_cast<int32_t>(Staged.size()) + 1, Rolls);
        Failure = Set.Stage(Label, file, SequenceFileText(*roll.Sequence, Sections, Separator));
        if (Failure.empty()) {
            Staged.push_back(file);
        }
        // False stops the plan, which also preserves the failure text: another visit would
        // overwrite it.
        return Failure.empty();
    };
}

std::vector<std::string> OlderRollFiles(const std::string& outputFile, int32_t rolls) {
    const auto [stem, suffix] = StemAndSuffix(NameOf(outputFile));
    std::set<std::string> written;
    // After a plan of five rolls, a plan of three writes 01 to 03, so 04 and 05 are reported as
    // older.
    for (int32_t k = 1; k <= rolls; ++k) {
        written.insert(NameOf(RollFileName(outputFile, k, rolls)));
    }
    std::vector<std::string> older;
    std::error_code error;
    // The error_code forms end the loop on a folder that cannot be read instead of throwing, so
    // the result may then be short or empty.
    for (std::filesystem::directory_iterator entry(FolderOf(outputFile), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (IsRollFileName(name, stem, suffix) && written.count(name) == 0) {
            older.push_back(name);
        }
    }
    // Directory iteration has no specified order, so sorting keeps the message stable.
    std::sort(older.begin(), older.end());
    return older;
}

std::string DescribeOlderRollFiles(const std::vector<std::string>& older, int32_t rolls) {
    if (older.empty()) {
        return {};
    }
    std::string names;
    for (const std::string& name : older) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return "older roll files of this name that this plan of " + std::to_string(rolls) +
           " rolls does not write were left as they are: " + names;
}
