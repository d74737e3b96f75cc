#include "files/FieldSplitter.h"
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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Electrode numbers a file may store: slot 0 is not an electrode, and slots from 2002 on stay unused.
constexpr int32_t FirstStoredNumber = 1;
constexpr int32_t LastStoredNumber = 2001;
constexpr float UnusedSlotCoordinate = 99999.0F;
constexpr size_t ElectrodeFields = 4;

// An offending field is quoted up to this many characters.
constexpr size_t QuotedFieldLength = 40;
constexpr std::string_view Utf16Problem = "UTF-16 text is not supported: save it as UTF-8 or ASCII";

// The lines of a text, one after the other, each ending at CR, at LF or at CR LF; a NUL byte ends
// the text. Keeps no more than its position, whatever the number of lines.
class TLineCursor {
  public:
    explicit TLineCursor(std::string_view text) : Text(text.substr(0, text.find('\0'))) {}

    // The next line; false after the last one.
    bool Next(std::string_view& line) {
        if (AtEnd()) {
            return false;
        }
        const size_t end = std::min(Text.find_first_of("\r\n", Pos), Text.size());
        line = Text.substr(Pos, end - Pos);
        Pos = end + 1;
        if (end < Text.size() && Text[end] == '\r' && Pos < Text.size() && Text[Pos] == '\n') {
            ++Pos;
        }
        ++Taken;
        return true;
    }

    bool AtEnd() const { return Pos >= Text.size(); }
    // The index from 0 of the line Next gave last.
    size_t Index() const { return Taken - 1; }

  private:
    std::string_view Text;
    size_t Pos = 0;
    size_t Taken = 0;
};

// True for text that starts with a UTF-16 byte-order mark, or whose first characters have a NUL
// byte beside each, as UTF-16 gives ASCII.
bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return true;
    }
    if (text.size() < 4) {
        return false;
    }
    const auto nul = [&](size_t i) { return text[i] == '\0'; };
    return (nul(1) && nul(3) && !nul(0) && !nul(2)) || (nul(0) && nul(2) && !nul(1) && !nul(3));
}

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

// Loads the file up to its end or its first NUL byte (which ends the text); answers 0, the errno, or
// EFBIG for a file larger than LargestFileBytes.
int LoadText(const std::string& fileName, std::string& text) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
        if (static_cast<uintmax_t>(status.st_size) > LargestFileBytes) {
            ::close(fd);
            return EFBIG;
        }
        text.reserve(static_cast<size_t>(status.st_size));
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
        if (text.size() + read.size() > LargestFileBytes) {
            error = EFBIG;
            break;
        }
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
    const int error = LoadText(fileName, text);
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
