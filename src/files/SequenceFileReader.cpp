#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/NumberParse.h"
#include "files/SequenceFile.h"
#include "files/TextFileLoad.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// Electrode numbers a file may store: slot 0 is not an electrode, and slots from 2002 on stay unused.
constexpr int32_t FirstStoredNumber = 1;
constexpr int32_t LastStoredNumber = 2001;
constexpr float UnusedSlotCoordinate = 99999.0F;
constexpr size_t ElectrodeFields = 4;

// An offending field is quoted up to this many characters.
constexpr size_t QuotedFieldLength = 40;

// The field between quotes for a message, cut after QuotedFieldLength characters.
// Appended piece by piece: GCC 12 warns of overlapping copies (-Wrestrict) in the Release build of a
// concatenation that starts from a literal.
std::string Quoted(std::string_view field) {
    const bool cut = field.size() > QuotedFieldLength;
    std::string text(1, '"');
    text.append(field.substr(0, QuotedFieldLength));
    text.append(cut ? "...\"" : "\"");
    return text;
}

bool Contains(std::string_view line, char c) {
    return line.find(c) != std::string_view::npos;
}

std::string LineLabel(size_t index) {
    return "line " + std::to_string(index + 1) + ": ";
}

TReadResult Failure(int32_t count, std::string detail) {
    return {count, true, std::move(detail)};
}

// Looks for the electrode header from the first line on and leaves the cursor after it. Answers
// false with the reason when there is none.
bool FindElectrodeHeader(TLineCursor& lines, std::string& problem) {
    std::string_view line;
    while (lines.Next(line)) {
        if (!Contains(line, '#')) {
            continue;
        }
        if (Contains(line, 'X')) {
            if (lines.AtEnd()) {
                problem = "no line after the electrode header";
                return false;
            }
            return true;
        }
        if (!Contains(line, 'A')) {
            problem = LineLabel(lines.Index()) +
                      "a \"#\" line that is neither the electrode nor the quadripole header";
            return false;
        }
    }
    problem = "no electrode header (a line with \"#\" and \"X\")";
    return false;
}

enum class TLineOutcome { Stored, Skipped, NotANumber };

// Stores one four-field electrode line. Lines whose first field is not an electrode number from 1 to
// 2001 are skipped; a coordinate that is not a number stops the read, the coordinates before it stored.
TLineOutcome StoreElectrodeLine(TSequence& sequence, const std::vector<std::string>& fields,
                                std::string& problem) {
    const std::optional<int32_t> number = ParseDecimalInteger(fields[0]);
    if (!number || *number < FirstStoredNumber || *number > LastStoredNumber) {
        return TLineOutcome::Skipped;
    }
    TElectrode& electrode = sequence.Electrodes[static_cast<size_t>(*number)];
    const std::array coordinates{&TElectrode::X, &TElectrode::Y, &TElectrode::Z};
    for (size_t axis = 0; axis < coordinates.size(); ++axis) {
        const std::optional<float> value = ParseDecimalReal(fields[axis + 1]);
        if (!value) {
            problem = Quoted(fields[axis + 1]) + " is not a number";
            return TLineOutcome::NotANumber;
        }
        electrode.*coordinates[axis] = *value;
    }
    electrode.Number = *number;
    return TLineOutcome::Stored;
}

TReadResult ReadElectrodeSection(TSequence& sequence, std::string_view text) {
    if (LooksLikeUtf16(text)) {
        return Failure(0, std::string(Utf16Problem));
    }
    TLineCursor lines(text);
    std::string problem;
    if (!FindElectrodeHeader(lines, problem)) {
        return Failure(0, problem);
    }
    int32_t count = 0;
    std::string_view line;
    while (lines.Next(line)) {
        // One field more than an electrode line has is enough to know that this is not one.
        const std::vector<std::string> fields = SplitFields(line, ElectrodeFields + 1);
        if (fields.size() != ElectrodeFields) {
            continue;
        }
        const TLineOutcome outcome = StoreElectrodeLine(sequence, fields, problem);
        if (outcome == TLineOutcome::NotANumber) {
            return Failure(count, LineLabel(lines.Index()) + problem);
        }
        if (outcome == TLineOutcome::Stored) {
            ++count;
        }
    }
    return {count, false, {}};
}

void ClearElectrodeTable(TSequence& sequence) {
    sequence.Electrodes.fill(TElectrode{});
    sequence.Electrodes[0] = TElectrode{UnusedSlotCoordinate, UnusedSlotCoordinate, 0.0F, 0};
}

bool HasSqxExtension(const std::string& fileName) {
    const std::string name = std::filesystem::path(fileName).filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension == "SQX";
}

// Loads the text of a sequence file; answers why nothing was read, or nothing when the text is loaded.
std::optional<TReadResult> LoadSequenceText(const std::string& fileName, std::string& text) {
    std::error_code missing;
    if (!std::filesystem::exists(fileName, missing)) {
        return TReadResult{0, false, "no such file"};
    }
    if (HasSqxExtension(fileName)) {
        return TReadResult{0, false, "files with the extension SQX are not read"};
    }
    const int error = LoadBoundedText(fileName, text);
    if (error == EFBIG) {
        return Failure(0, "the file is larger than 64 MB; sequence files are far smaller");
    }
    if (error != 0) {
        return Failure(0, "cannot read the file: " + std::system_category().message(error));
    }
    return std::nullopt;
}

} // namespace

TReadResult ReadSequenceText(TSequence& sequence, std::string_view text) {
    ClearElectrodeTable(sequence);
    TReadResult result = ReadElectrodeSection(sequence, text);
    sequence.NbNodes = result.Count;
    return result;
}

TReadResult ReadSequenceFile(TSequence& sequence, const std::string& fileName) {
    std::string text;
    const std::optional<TReadResult> unread = LoadSequenceText(fileName, text);
    if (!unread) {
        return ReadSequenceText(sequence, text);
    }
    ClearElectrodeTable(sequence);
    sequence.NbNodes = 0;
    return *unread;
}
