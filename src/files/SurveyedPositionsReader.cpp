#include "files/SurveyedPositionsReader.h"

#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/TextFileLoad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <tuple>

namespace {

// Where the number and the coordinates stand in a line; no number column means numbering by order.
struct TPositionColumns {
    std::optional<size_t> Number;
    size_t X = 0;
    size_t Y = 1;
    size_t Z = 2;

    size_t Needed() const { return std::max({Number.value_or(0), X, Y, Z}) + 1; }
};

// The fields of a line: at semicolons, tabs or commas, whichever the line holds first in that order of
// preference, or else at runs of spaces. Empty fields at the end (trailing separators) are dropped.
// Where the separator is not a comma, a comma inside a field is a decimal comma.
std::vector<std::string> PositionFields(std::string_view line) {
    std::vector<std::string> fields;
    bool decimalComma = false;
    for (const char separator : {';', '\t', ','}) {
        if (line.find(separator) != std::string_view::npos) {
            for (const std::string_view field : SplitAt(line, separator)) {
                fields.emplace_back(field);
            }
            decimalComma = separator != ',';
            break;
        }
    }
    if (fields.empty()) {
        fields = SplitFields(line);
    }
    while (!fields.empty() && fields.back().empty()) {
        fields.pop_back();
    }
    if (decimalComma) {
        for (std::string& field : fields) {
            std::replace(field.begin(), field.end(), ',', '.');
        }
    }
    return fields;
}

std::optional<size_t> FindName(const std::vector<std::string>& names,
                               std::initializer_list<std::string_view> wanted,
                               std::initializer_list<std::optional<size_t>> taken = {}) {
    for (size_t column = 0; column < names.size(); ++column) {
        const std::string name = Lowered(names[column]);
        const bool free = std::find(taken.begin(), taken.end(), std::optional<size_t>(column)) == taken.end();
        if (free && std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
            return column;
        }
    }
    return std::nullopt;
}

// The columns a header names: x, y and z (a lone "n" beside "e" being the northing), and a number
// column when one is named.
struct THeader {
    std::optional<size_t> X;
    std::optional<size_t> Y;
    std::optional<size_t> Z;
    std::optional<size_t> Number;

    explicit THeader(const std::vector<std::string>& names)
        : X(FindName(names, {"x", "east", "easting", "e"})), Y(FindName(names, {"y", "north", "northing"})),
          Z(FindName(names, {"z", "elevation", "elev", "height", "h", "alt", "altitude", "depth"})) {
        if (!Y && X && Lowered(names[*X]) == "e") {
            Y = FindName(names, {"n"});
        }
        Number = FindName(names, {"number", "no", "nr", "num", "id", "n", "electrode", "#"}, {X, Y, Z});
    }

    bool NamesAnAxis() const { return X || Y || Z; }

    // The axes it does not name, as "y and z".
    std::string Missing() const {
        std::vector<std::string> missing;
        const std::initializer_list<std::pair<const std::optional<size_t>*, const char*>> axes{
            {&X, "x (x, east, easting or e)"},
            {&Y, "y (y, north, northing or n)"},
            {&Z, "z (z, elevation, height or h)"}};
        for (const auto& [column, name] : axes) {
            if (!*column) {
                missing.emplace_back(name);
            }
        }
        std::string text;
        for (size_t k = 0; k < missing.size(); ++k) {
            text += (k == 0 ? "" : (k + 1 == missing.size() ? " and " : ", ")) + missing[k];
        }
        return text;
    }
};

bool AllNumbers(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return ParseDecimalDouble(field).has_value(); });
}

class TPositionReader {
    static std::optional<double> ParseCoordinate(std::string_view text) {
        const std::optional<double> value = ParseDecimalDouble(text);
        if (!value || std::fabs(*value) > LargestSurveyedCoordinate) {
            return std::nullopt;
        }
        return value;
    }

  public:
    TSurveyedRead Read(std::string_view text) {
        TLineCursor lines(text);
        std::string_view line;
        while (lines.Next(line) && !Stopped) {
            if (!IsBlankLine(line)) {
                ReadLine(PositionFields(line), lines.Index());
            }
        }
        if (Result.Positions.empty() && Result.Problems.empty()) {
            Result.Problems.emplace_back("no electrode position in the file");
        }
        return std::move(Result);
    }

  private:
    void ReadLine(const std::vector<std::string>& fields, size_t index) {
        if (Columns) {
            ReadPosition(fields, index);
        } else if (AllNumbers(fields)) {
            Columns = ColumnsOfFieldCount(fields.size());
            if (Columns) {
                ReadPosition(fields, index);
            } else if (TitleSeen) {
                RefuseFirstLine();
            } else {
                Refuse(index, "a line of numbers holds number, x, y, z or x, y, z, not " +
                                  std::to_string(fields.size()) + " numbers");
            }
        } else {
            ReadHeader(fields, index);
        }
    }

    // A header line, or the title line that may stand before it.
    void ReadHeader(const std::vector<std::string>& fields, size_t index) {
        const THeader header(fields);
        if (header.X && header.Y && header.Z) {
            Columns = TPositionColumns{header.Number, *header.X, *header.Y, *header.Z};
        } else if (header.NamesAnAxis()) {
            Refuse(index, "the header names no column for " + header.Missing());
        } else if (!TitleSeen) {
            TitleSeen = true;
            FirstLine = index;
        } else {
            RefuseFirstLine();
        }
    }

    // The first line is no header, and the line after it neither a header nor a position.
    void RefuseFirstLine() {
        Refuse(FirstLine, "the first line holds number, x, y, z or x, y, z, or a header naming x, y and z");
    }

    void Refuse(size_t index, std::string_view problem) {
        Result.Problems.push_back(LineProblem(index, problem));
        Stopped = true;
    }

    static std::optional<TPositionColumns> ColumnsOfFieldCount(size_t count) {
        if (count == 3) {
            return TPositionColumns{std::nullopt, 0, 1, 2};
        }
        if (count == 4) {
            return TPositionColumns{0, 1, 2, 3};
        }
        return std::nullopt;
    }

    void ReadPosition(const std::vector<std::string>& fields, size_t index) {
        const TPositionColumns& c = *Columns;
        const bool complete = fields.size() >= c.Needed();
        const std::optional<int32_t> number =
            !complete  ? std::nullopt
            : c.Number ? ParseDecimalInteger(fields[*c.Number])
                       : std::optional<int32_t>(static_cast<int32_t>(Result.Positions.size() + 1));
        const auto x = complete ? ParseCoordinate(fields[c.X]) : std::nullopt;
        const auto y = complete ? ParseCoordinate(fields[c.Y]) : std::nullopt;
        const auto z = complete ? ParseCoordinate(fields[c.Z]) : std::nullopt;
        if (!number || *number < 1 || *number > LastScannedSlot || !x || !y || !z) {
            AddLineProblem(Result.Problems, index,
                           "a position line holds " +
                               std::string(c.Number ? "a number from 1 to 1999 and " : "") +
                               "the coordinates x, y and z");
            return;
        }
        if (!Numbers.insert(*number).second) {
            AddLineProblem(Result.Problems, index,
                           "electrode " + std::to_string(*number) + " is listed a second time");
            return;
        }
        Result.Positions.push_back({*number, *x, *y, *z});
    }

    TSurveyedRead Result;
    std::optional<TPositionColumns> Columns;
    bool Stopped = false;
    bool TitleSeen = false;
    size_t FirstLine = 0;
    std::set<int32_t> Numbers;
};

} // namespace

TSurveyedRead ReadSurveyedPositionsText(std::string_view text) {
    const std::optional<std::string_view> plain = PlainText(text);
    if (!plain) {
        return {{}, {std::string(Utf16Problem)}};
    }
    return TPositionReader().Read(*plain);
}

TSurveyedRead ReadSurveyedPositionsFile(const std::string& fileName) {
    std::string problem;
    const std::optional<std::string> text = LoadTextFile(fileName, problem);
    if (!text) {
        return {{}, {problem}};
    }
    return ReadSurveyedPositionsText(*text);
}
