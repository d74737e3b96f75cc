/*
 * Gives the readers their shared text steps: wording and capping line problems, trimming and
 * splitting fields, and parsing electrode numbers into quadripoles. The capped problem list has no
 * separate counter; the count lives in the text of its last entry, which MoreProblems writes and
 * MoreProblemsCount reads back, so the two must stay inverse. TrimField and SplitAt return views
 * into the caller's text, which must outlive them. Failed parses give an empty optional.
 */
#include "files/ListReading.h"

#include "files/NumberParse.h"
#include "model/Sequence.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

} // namespace

std::string LineProblem(size_t lineIndex, std::string_view problem) {
    return "line " + std::to_string(lineIndex + 1) + ": " + std::string(problem);
}

namespace {

// Both the writing and the reading of the counting problem use these two texts, so a new wording
// belongs here and nowhere else.
constexpr std::string_view MoreStart = "and ";
constexpr std::string_view MoreEnd = " more lines have problems";

} // namespace

std::string GroupedCount(size_t count) {
    std::string digits = std::to_string(count);
    // Works from the right, so the positions still to be visited do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t k = digits.size(); k > 3; k -= 3) {
        digits.insert(k - 3, ",");
    }
    return digits;
}

std::optional<size_t> MoreProblemsCount(std::string_view problem) {
    if (!problem.starts_with(MoreStart) || !problem.ends_with(MoreEnd)) {
        return std::nullopt;
    }
    std::string digits;
    for (const char c :
         problem.substr(MoreStart.size(), problem.size() - MoreStart.size() - MoreEnd.size())) {
        if (c != ',') {
            digits += c;
        }
    }
    size_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Digits must fill the whole middle part; an empty one, stray characters or a count too large
    // for size_t give nothing.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional<size_t>(count)
                                                                        : std::nullopt;
}

std::string MoreProblems(size_t count) {
    return std::string(MoreStart) + GroupedCount(count) + std::string(MoreEnd);
}

void AddLineProblem(std::vector<std::string>& problems, size_t lineIndex, std::string_view problem) {
    if (problems.size() < ProblemsKept) {
        problems.push_back(LineProblem(lineIndex, problem));
    } else if (problems.size() == ProblemsKept) {
        problems.push_back(MoreProblems(1));
    } else {
        // The list stops growing at ProblemsKept + 1 entries: with 103 bad lines it holds 100
        // problems and "and 3 more lines have problems". The last entry is overwritten whatever it
        // says, so nothing else may be appended to a list that is still being filled.
        problems.back() = MoreProblems(MoreProblemsCount(problems.back()).value_or(0) + 1);
    }
}

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Takes the count as text so that a number too large for size_t can still be quoted.
std::string TooManyQuadripoles(std::string_view count) {
    return "the list holds " + std::string(count) + " quadripoles; a sequence holds at most " +
           std::to_string(MaxQuadripoles);
}

std::string TooManyQuadripoles(size_t count) {
    return TooManyQuadripoles(std::to_string(count));
}

std::string_view TrimField(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    // Quotes go after the outer blanks, so blanks inside them stay. The size test keeps a lone
    // quote from counting as both ends of a pair.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::vector<std::string_view> SplitAt(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    // Tested before splitting, so a line of tabs alone gives no field even when the separator is a
    // tab.
    if (IsBlankLine(line)) {
        return fields;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(separator, start);
        // Each separator ends a field, even inside quotes, and the last one is followed by another
        // field: "1;;2;" split at ';' gives 1, empty, 2, empty.
        fields.push_back(TrimField(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

bool IsBlankLine(std::string_view line) {
    // Also true for an empty line, as all_of is on an empty range.
    return std::all_of(line.begin(), line.end(), IsBlank);
}

std::optional<int32_t> ParseElectrodeNumber(std::string_view text) {
    const std::optional<int32_t> number = ParseDecimalInteger(text);
    if (!number || *number < 0) {
        return std::nullopt;
    }
    return number;
}

std::optional<TQuadripole> ParseQuadripole(std::string_view a, std::string_view b, std::string_view m,
                                           std::string_view n) {
    const auto ra = ParseElectrodeNumber(a);
    const auto rb = ParseElectrodeNumber(b);
    const auto rm = ParseElectrodeNumber(m);
    const auto rn = ParseElectrodeNumber(n);
    // One bad number rejects all four. Nothing here compares them with each other or with the
    // survey's electrodes, so 3 3 3 3 passes.
    if (!ra || !rb || !rm || !rn) {
        return std::nullopt;
    }
    return TQuadripole{*ra, *rb, *rm, *rn};
}
