#include "files/FieldSplitter.h"
#include "files/NumberParse.h"
#include "files/SequenceFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Electrode numbers a file may store: slot 0 is not an electrode, and slots from 2002 on stay unused.
constexpr int32_t FirstStoredNumber = 1;
constexpr int32_t LastStoredNumber = 2001;
constexpr float UnusedSlotCoordinate = 99999.0F;
constexpr size_t ElectrodeFields = 4;

bool Contains(std::string_view line, char c) {
    return line.find(c) != std::string_view::npos;
}

std::string LineLabel(size_t index) {
    return "line " + std::to_string(index + 1) + ": ";
}

TReadResult Failure(int32_t count, std::string detail) {
    return {count, true, std::move(detail)};
}

// Looks for the electrode header from the first line on. Answers the index of the first line after it,
// or the reason why there is none.
std::optional<size_t> FindElectrodeHeader(const std::vector<std::string_view>& lines, std::string& problem) {
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (!Contains(line, '#')) {
            continue;
        }
        if (Contains(line, 'X')) {
            if (index + 1 == lines.size()) {
                problem = "no line after the electrode header";
                return std::nullopt;
            }
            return index + 1;
        }
        if (!Contains(line, 'A')) {
            problem =
                LineLabel(index) + "a \"#\" line that is neither the electrode nor the quadripole header";
            return std::nullopt;
        }
    }
    problem = "no electrode header (a line with \"#\" and \"X\")";
    return std::nullopt;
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
            problem = "\"" + fields[axis + 1] + "\" is not a number";
            return TLineOutcome::NotANumber;
        }
        electrode.*coordinates[axis] = *value;
    }
    electrode.Number = *number;
    return TLineOutcome::Stored;
}

TReadResult ReadElectrodeSection(TSequence& sequence, std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::string problem;
    const std::optional<size_t> first = FindElectrodeHeader(lines, problem);
    if (!first) {
        return Failure(0, problem);
    }
    int32_t count = 0;
    for (size_t index = *first; index < lines.size(); ++index) {
        const std::vector<std::string> fields = SplitFields(lines[index]);
        if (fields.size() != ElectrodeFields) {
            continue;
        }
        const TLineOutcome outcome = StoreElectrodeLine(sequence, fields, problem);
        if (outcome == TLineOutcome::NotANumber) {
            return Failure(count, LineLabel(index) + problem);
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

// Loads the file up to its end or its first NUL byte (which ends the text); answers 0 or the errno.
int LoadText(const std::string& fileName, std::string& text) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno;
    }
    std::array<char, 65536> chunk{};
    int error = 0;
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            error = count < 0 ? errno : 0;
            break;
        }
        const std::string_view read(chunk.data(), static_cast<size_t>(count));
        text += read;
        if (Contains(read, '\0')) {
            break;
        }
    }
    ::close(fd);
    return error;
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
    if (const int error = LoadText(fileName, text); error != 0) {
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
