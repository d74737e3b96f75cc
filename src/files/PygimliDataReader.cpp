#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/QuadripoleList.h"
#include "files/UnifiedData.h"

#include <array>
#include <cmath>
#include <optional>

// Reads pyGIMLi's unified data format as pyGIMLi loads it: the electrode count, a token line naming the
// position columns, one line per electrode; the data count, a token line naming the data columns (a, b,
// m and n among them), one line per datum. Anything after the data (topography points) is not read.
// "#" starts a comment anywhere; lines holding only a comment are skipped, except the line right after
// a count: when it starts with "#" it is the token line, otherwise the tokens are the defaults ("x y z"
// for positions, "a b m n" for data) and the line is read as data. Position tokens are x, y and z in
// either case, with the unit "/m" or "/mm" (millimetres are converted); other columns are ignored.
// Under a token line every line holds one field per token; under the defaults missing values are 0.
// Fields are separated by white space: a line holding a comma is refused rather than split at it.
// Data tokens take pyGIMLi's aliases (c1, c2, p1 and p2 for a, b, m and n).
// Indices count electrodes from 1 in the order of the list, 0 standing for the remote electrode, and
// may be written as reals ("3.0"); electrode i of the list becomes electrode number i. Positions map
// back as UnifiedData.h says.
namespace {

constexpr std::array<std::string_view, 4> RoleNames{"a", "b", "m", "n"};
constexpr std::array<std::string_view, 4> RoleAliases{"c1", "c2", "p1", "p2"};
constexpr double Millimetre = 0.001;

// The part of a line before its comment.
std::string_view Row(std::string_view line) {
    return TrimField(line.substr(0, line.find('#')));
}

// A position column: the axis (0 to 2 for x, y and z) and the factor to metres.
struct TPositionToken {
    size_t Axis = 0;
    double Scale = 1.0;
};

std::optional<TPositionToken> PositionToken(const std::string& token) {
    constexpr std::string_view Axes = "xyz";
    const size_t axis = token.empty() ? std::string_view::npos : Axes.find(token.front());
    if (axis == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view unit = std::string_view(token).substr(1);
    if (unit.empty() || unit == "/m") {
        return TPositionToken{axis, 1.0};
    }
    if (unit == "/mm") {
        return TPositionToken{axis, Millimetre};
    }
    return std::nullopt;
}

// An electrode index: a whole number of 0 or more, perhaps written as a real ("3.0").
std::optional<int32_t> ParseIndex(std::string_view text) {
    if (const std::optional<int32_t> whole = ParseElectrodeNumber(text)) {
        return whole;
    }
    const std::optional<double> real = ParseDecimalDouble(text);
    if (!real || *real < 0.0 || *real > LastScannedSlot || std::floor(*real) != *real) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*real);
}

// The names of the columns, and whether a token line gave them (rather than the defaults).
struct TTokens {
    std::vector<std::string> Names;
    bool Given = false;
};

class TUnifiedDataReader {
  public:
    explicit TUnifiedDataReader(std::string_view text) : Lines(text) {}

    TListRead Read() {
        const std::optional<int32_t> electrodes = ReadCount("the electrode count", LastScannedSlot);
        if (!electrodes || !ReadElectrodes(*electrodes, ReadTokens({"x", "y", "z"}))) {
            return std::move(Result);
        }
        const std::optional<int32_t> data = ReadCount("the data count", MaxQuadripoles);
        if (data) {
            ReadData(*data, ReadTokens({"a", "b", "m", "n"}));
        }
        return std::move(Result);
    }

  private:
    // The next line holding more than a comment, or nothing at the end (reported as missing what).
    std::optional<std::string_view> NextRow(std::string_view what) {
        std::string_view line;
        while (Lines.Next(line)) {
            if (!Row(line).empty()) {
                return line;
            }
        }
        Result.Problems.push_back("the file ends before " + std::string(what));
        return std::nullopt;
    }

    // A count line: a whole number alone, perhaps followed by a comment. A count above largest is
    // refused naming the limit, whatever its size.
    std::optional<int32_t> ReadCount(std::string_view what, int32_t largest) {
        const std::optional<std::string_view> line = NextRow(what);
        if (!line) {
            return std::nullopt;
        }
        const std::string_view row = Row(*line);
        const std::optional<int32_t> count = ParseDecimalInteger(row);
        if (count && *count >= 0 && *count <= largest) {
            return count;
        }
        if (largest == MaxQuadripoles && IsWholeNumber(row)) {
            Result.Problems.push_back(TooManyQuadripoles(row));
        } else {
            Result.Problems.push_back(
                LineProblem(Lines.Index(),
                            std::string(what) + " is a whole number from 0 to " + std::to_string(largest)));
        }
        return std::nullopt;
    }

    // The tokens of the line right after a count when it starts with "#" (in lower case), otherwise the
    // defaults, leaving that line to be read as data.
    TTokens ReadTokens(std::initializer_list<std::string> defaults) {
        TLineCursor ahead = Lines;
        std::string_view line;
        if (!ahead.Next(line)) {
            return {defaults, false};
        }
        const std::string_view body = TrimField(line);
        if (body.empty() || body.front() != '#') {
            return {defaults, false};
        }
        Lines = ahead;
        TTokens tokens{{}, true};
        const std::string_view names = body.substr(1);
        for (const std::string& token : SplitFields(names.substr(0, names.find('#')))) {
            tokens.Names.push_back(Lowered(token));
        }
        return tokens;
    }

    // The fields of a row, or none when the row holds a comma (the format separates fields by white
    // space and writes decimals with a point) or, under a token line, another count of fields than
    // the tokens; the problem is then added.
    std::optional<std::vector<std::string>> RowFields(std::string_view row, const TTokens& tokens) {
        if (row.find(',') != std::string_view::npos) {
            AddLineProblem(Result.Problems, Lines.Index(),
                           "a comma is not read: pyGIMLi data separate fields by spaces or tabs and write "
                           "decimals with a point");
            return std::nullopt;
        }
        std::vector<std::string> fields = SplitFields(row);
        if (tokens.Given && fields.size() != tokens.Names.size()) {
            AddLineProblem(Result.Problems, Lines.Index(),
                           "the line holds " + std::to_string(fields.size()) +
                               " fields where the token line names " + std::to_string(tokens.Names.size()));
            return std::nullopt;
        }
        return fields;
    }

    bool ReadElectrodes(int32_t count, const TTokens& tokens) {
        std::vector<std::optional<TPositionToken>> columns;
        TUnifiedColumns named;
        for (size_t column = 0; column < tokens.Names.size(); ++column) {
            columns.push_back(PositionToken(tokens.Names[column]));
            if (columns.back()) {
                std::array{&named.X, &named.Y, &named.Z}[columns.back()->Axis]->emplace(column);
            }
        }
        Result.List.Heights = true;
        if (!named.X) {
            Result.Problems.push_back(LineProblem(Lines.Index(), "the position tokens name the column x"));
            return false;
        }
        for (int32_t number = 1; number <= count; ++number) {
            const std::optional<std::string_view> line = NextRow("the last electrode");
            if (!line) {
                return false;
            }
            const std::optional<std::vector<std::string>> fields = RowFields(Row(*line), tokens);
            if (!fields) {
                continue;
            }
            if (const std::optional<TUnifiedPosition> position = ReadPosition(*fields, columns)) {
                Result.List.Electrodes.push_back(ElectrodeFromUnified(*position, named, number));
            } else {
                AddLineProblem(Result.Problems, Lines.Index(),
                               "an electrode line holds a number in each position column");
            }
        }
        return true;
    }

    static std::optional<TUnifiedPosition>
    ReadPosition(const std::vector<std::string>& fields,
                 const std::vector<std::optional<TPositionToken>>& columns) {
        TUnifiedPosition position{};
        for (size_t column = 0; column < fields.size() && column < columns.size(); ++column) {
            if (!columns[column]) {
                continue;
            }
            const std::optional<float> read = ParseDecimalReal(fields[column]);
            if (!read) {
                return std::nullopt;
            }
            const double value = static_cast<double>(*read) * columns[column]->Scale;
            *std::array{&position.X, &position.Y, &position.Z}[columns[column]->Axis] = value;
        }
        return position;
    }

    static std::optional<size_t> RoleColumn(const std::vector<std::string>& tokens, size_t role) {
        for (size_t column = 0; column < tokens.size(); ++column) {
            if (tokens[column] == RoleNames[role] || tokens[column] == RoleAliases[role]) {
                return column;
            }
        }
        return std::nullopt;
    }

    void ReadData(int32_t count, const TTokens& tokens) {
        std::array<size_t, 4> columns{};
        for (size_t role = 0; role < columns.size(); ++role) {
            const std::optional<size_t> column = RoleColumn(tokens.Names, role);
            if (!column) {
                Result.Problems.push_back(
                    LineProblem(Lines.Index(), "the data tokens name the columns a, b, m and n"));
                return;
            }
            columns[role] = *column;
        }
        for (int32_t datum = 0; datum < count; ++datum) {
            const std::optional<std::string_view> line = NextRow("the last datum");
            if (!line) {
                return;
            }
            const std::optional<std::vector<std::string>> fields = RowFields(Row(*line), tokens);
            if (!fields) {
                continue;
            }
            if (const std::optional<TQuadripole> quadripole = ReadDatum(*fields, columns)) {
                Result.List.Add(*quadripole, Lines.Index());
            } else {
                AddLineProblem(Result.Problems, Lines.Index(),
                               "columns a, b, m and n hold electrode indices (0 or more)");
            }
        }
    }

    static std::optional<TQuadripole> ReadDatum(const std::vector<std::string>& fields,
                                                const std::array<size_t, 4>& columns) {
        std::array<int32_t, 4> indices{};
        for (size_t role = 0; role < columns.size(); ++role) {
            const std::optional<int32_t> index =
                columns[role] < fields.size() ? ParseIndex(fields[columns[role]]) : std::nullopt;
            if (!index) {
                return std::nullopt;
            }
            indices[role] = *index;
        }
        return TQuadripole{indices[0], indices[1], indices[2], indices[3]};
    }

    TLineCursor Lines;
    TListRead Result;
};

} // namespace

TListRead ReadPygimliData(std::string_view text) {
    return TUnifiedDataReader(text).Read();
}
