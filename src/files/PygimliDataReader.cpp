#include "files/FieldSplitter.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/QuadripoleList.h"
#include "files/UnifiedData.h"

#include <limits>
#include <optional>

// Reads pyGIMLi's unified data format: the electrode count, a token line naming the position columns,
// one line per electrode; the data count, a token line naming the data columns (a, b, m and n among
// them), one line per datum. Anything after the data (topography points) is not read. Indices count
// electrodes from 1 in the order of the list, 0 standing for the remote electrode; electrode i of the
// list becomes electrode number i. Positions map back as the writer maps them (UnifiedData.h).
namespace {

class TUnifiedDataReader {
  public:
    explicit TUnifiedDataReader(std::string_view text) : Lines(SplitLines(text)) {}

    TListRead Read() {
        const std::optional<int32_t> electrodes = ReadCount("the electrode count", LastScannedSlot);
        const std::optional<std::vector<std::string>> positionTokens =
            electrodes ? ReadTokens() : std::nullopt;
        if (!positionTokens || !ReadElectrodes(*electrodes, *positionTokens)) {
            return std::move(Result);
        }
        const std::optional<int32_t> data = ReadCount("the data count", std::numeric_limits<int32_t>::max());
        if (data && *data > MaxQuadripoles) {
            Result.Problems.push_back(TooManyQuadripoles(static_cast<size_t>(*data)));
            return std::move(Result);
        }
        const std::optional<std::vector<std::string>> dataTokens = data ? ReadTokens() : std::nullopt;
        if (dataTokens) {
            ReadData(*data, *dataTokens);
        }
        return std::move(Result);
    }

  private:
    // The next line holding text, or nothing at the end (reported as missing what).
    std::optional<std::string_view> NextLine(std::string_view what) {
        while (Next < Lines.size() && IsBlankLine(Lines[Next])) {
            ++Next;
        }
        if (Next == Lines.size()) {
            Result.Problems.push_back("the file ends before " + std::string(what));
            return std::nullopt;
        }
        return Lines[Next++];
    }

    // A count line: a whole number, perhaps followed by a "#" comment.
    std::optional<int32_t> ReadCount(std::string_view what, int32_t largest) {
        const std::optional<std::string_view> line = NextLine(what);
        if (!line) {
            return std::nullopt;
        }
        const std::optional<int32_t> count = ParseDecimalInteger(TrimField(line->substr(0, line->find('#'))));
        if (!count || *count < 0 || *count > largest) {
            Result.Problems.push_back(LineProblem(
                Next - 1, std::string(what) + " is a whole number from 0 to " + std::to_string(largest)));
            return std::nullopt;
        }
        return count;
    }

    // A token line: "#" and the names of the columns, in lower case.
    std::optional<std::vector<std::string>> ReadTokens() {
        const std::optional<std::string_view> line = NextLine("a token line");
        if (!line) {
            return std::nullopt;
        }
        const std::string_view body = TrimField(*line);
        if (body.empty() || body.front() != '#') {
            Result.Problems.push_back(
                LineProblem(Next - 1, "a token line starting with \"#\" follows each count"));
            return std::nullopt;
        }
        std::vector<std::string> tokens;
        for (const std::string& token : SplitFields(body.substr(1))) {
            tokens.push_back(Lowered(token));
        }
        return tokens;
    }

    static std::optional<size_t> Column(const std::vector<std::string>& tokens, std::string_view name) {
        for (size_t column = 0; column < tokens.size(); ++column) {
            if (tokens[column] == name) {
                return column;
            }
        }
        return std::nullopt;
    }

    bool ReadElectrodes(int32_t count, const std::vector<std::string>& tokens) {
        const TUnifiedColumns columns{Column(tokens, "x"), Column(tokens, "y"), Column(tokens, "z")};
        if (!columns.X) {
            Result.Problems.push_back(LineProblem(Next - 1, "the position tokens name the column x"));
            return false;
        }
        for (int32_t number = 1; number <= count; ++number) {
            const std::optional<std::string_view> line = NextLine("the last electrode");
            if (!line) {
                return false;
            }
            if (const std::optional<TUnifiedPosition> position = ReadPosition(*line, columns)) {
                Result.List.Electrodes.push_back(ElectrodeFromUnified(*position, columns, number));
            } else {
                Result.Problems.push_back(
                    LineProblem(Next - 1, "an electrode line holds a number in each position column"));
            }
        }
        return true;
    }

    static std::optional<TUnifiedPosition> ReadPosition(std::string_view line,
                                                        const TUnifiedColumns& columns) {
        const std::vector<std::string> fields = SplitFields(line);
        TUnifiedPosition position{};
        const std::initializer_list<std::pair<std::optional<size_t>, double*>> wanted{
            {columns.X, &position.X}, {columns.Y, &position.Y}, {columns.Z, &position.Z}};
        for (const auto& [column, value] : wanted) {
            if (!column) {
                continue;
            }
            const std::optional<float> read =
                *column < fields.size() ? ParseDecimalReal(fields[*column]) : std::nullopt;
            if (!read) {
                return std::nullopt;
            }
            *value = *read;
        }
        return position;
    }

    void ReadData(int32_t count, const std::vector<std::string>& tokens) {
        const std::array columns{Column(tokens, "a"), Column(tokens, "b"), Column(tokens, "m"),
                                 Column(tokens, "n")};
        for (const std::optional<size_t>& column : columns) {
            if (!column) {
                Result.Problems.push_back(
                    LineProblem(Next - 1, "the data tokens name the columns a, b, m and n"));
                return;
            }
        }
        for (int32_t datum = 0; datum < count; ++datum) {
            const std::optional<std::string_view> line = NextLine("the last datum");
            if (!line) {
                return;
            }
            const std::vector<std::string> fields = SplitFields(*line);
            std::optional<TQuadripole> quadripole;
            if (*columns[0] < fields.size() && *columns[1] < fields.size() && *columns[2] < fields.size() &&
                *columns[3] < fields.size()) {
                quadripole = ParseQuadripole(fields[*columns[0]], fields[*columns[1]], fields[*columns[2]],
                                             fields[*columns[3]]);
            }
            if (quadripole) {
                Result.List.Add(*quadripole, Next - 1);
            } else {
                Result.Problems.push_back(
                    LineProblem(Next - 1, "columns a, b, m and n hold electrode indices (0 or more)"));
            }
        }
    }

    std::vector<std::string_view> Lines;
    size_t Next = 0;
    TListRead Result;
};

} // namespace

TListRead ReadPygimliData(std::string_view text) {
    return TUnifiedDataReader(text).Read();
}
