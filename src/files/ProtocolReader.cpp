#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/QuadripoleList.h"

#include <array>
#include <optional>

// Reads the protocol files of R2 and R3t, as ResIPy writes and reads them: the number of measurements,
// then one line per measurement, fields separated by white space: its index and A, B, M and N (R2), or
// its index and the string and electrode of each of A, B, M and N (R3t), perhaps followed by measured
// values. A file is R3t when its first measurement holds at least nine fields, the first nine whole
// numbers. Electrode numbers of R2 are the electrode numbers of the survey; R3t's strings are resolved
// against the survey's electrodes when the list is checked (ElectrodeStrings).
namespace {

constexpr size_t R2Fields = 5;
constexpr size_t R3tFields = 9;

bool WholeNumbers(const std::vector<std::string>& fields, size_t count) {
    if (fields.size() < count) {
        return false;
    }
    for (size_t k = 0; k < count; ++k) {
        if (!ParseDecimalInteger(fields[k])) {
            return false;
        }
    }
    return true;
}

class TProtocolReader {
  public:
    explicit TProtocolReader(std::string_view text) : Lines(text) {}

    TListRead Read() {
        const std::optional<size_t> count = ReadCount();
        if (!count) {
            return std::move(Result);
        }
        for (size_t k = 0; k < *count; ++k) {
            std::string_view line;
            do {
                if (!Lines.Next(line)) {
                    Result.Problems.emplace_back("the file ends before the last measurement");
                    return std::move(Result);
                }
            } while (IsBlankLine(line));
            ReadMeasurement(SplitFields(line, R3tFields + 1));
        }
        CheckNothingFollows(*count);
        return std::move(Result);
    }

  private:
    std::optional<size_t> ReadCount() {
        std::string_view line;
        while (Lines.Next(line) && IsBlankLine(line)) {
        }
        CountLine = Lines.Index();
        const std::string_view row = TrimField(line);
        const std::optional<int32_t> count = ParseDecimalInteger(row);
        if (count && *count >= 0 && *count <= MaxQuadripoles) {
            return static_cast<size_t>(*count);
        }
        Result.Problems.push_back(
            IsWholeNumber(row) ? TooManyQuadripoles(row)
                               : LineProblem(CountLine, "the number of measurements is a whole number"));
        return std::nullopt;
    }

    // A count smaller than the measurements that follow would drop the last ones unseen.
    void CheckNothingFollows(size_t count) {
        size_t more = 0;
        std::string_view line;
        while (Lines.Next(line)) {
            more += IsBlankLine(line) ? 0 : 1;
        }
        if (more > 0) {
            Result.Problems.push_back(LineProblem(CountLine, "the count is " + std::to_string(count) +
                                                                 ", but " + std::to_string(count + more) +
                                                                 " measurement lines follow it"));
        }
    }

    void ReadMeasurement(const std::vector<std::string>& fields) {
        if (!ThreeD) {
            ThreeD = WholeNumbers(fields, R3tFields);
        }
        std::optional<TQuadripole> electrodes;
        std::optional<TQuadripole> strings = TQuadripole{};
        if (WholeNumbers(fields, *ThreeD ? R3tFields : R2Fields)) {
            electrodes = *ThreeD ? Pick(fields, {2, 4, 6, 8}) : Pick(fields, {1, 2, 3, 4});
            if (*ThreeD) {
                strings = Pick(fields, {1, 3, 5, 7});
            }
        }
        if (!electrodes || !strings) {
            AddLineProblem(Result.Problems, Lines.Index(),
                           *ThreeD
                               ? "a measurement holds its index and the string and electrode of A, B, M and N"
                               : "a measurement holds its index and the electrodes A, B, M and N");
            return;
        }
        const size_t kept = Result.List.Quadripoles.size();
        Result.List.Add(*electrodes, Lines.Index());
        if (*ThreeD && Result.List.Quadripoles.size() > kept) {
            Result.List.Strings.push_back(*strings);
        }
    }

    // The quadripole of the fields at those places, or nothing when one is below 0.
    static std::optional<TQuadripole> Pick(const std::vector<std::string>& fields,
                                           const std::array<size_t, 4>& at) {
        return ParseQuadripole(fields[at[0]], fields[at[1]], fields[at[2]], fields[at[3]]);
    }

    TLineCursor Lines;
    TListRead Result;
    std::optional<bool> ThreeD;
    size_t CountLine = 0;
};

} // namespace

TListRead ReadProtocol(std::string_view text) {
    return TProtocolReader(text).Read();
}
