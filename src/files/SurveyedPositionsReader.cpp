#include "files/SurveyedPositionsReader.h"

#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/TextFileLoad.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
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

// A column name reduced to its letters, digits and "#", in lower case, without a unit in brackets:
// "Ortho. Height (m)" is "orthoheight", "Point ID" is "pointid".
std::string ColumnKey(std::string_view name) {
    name = name.substr(0, name.find_first_of("([{"));
    std::string key;
    for (const char c : Lowered(name)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '#') {
            key += c;
        }
    }
    return key;
}

// The first column whose name is one of wanted, the names tried in their order; taken columns are
// passed over.
std::optional<size_t> FindName(const std::vector<std::string>& names,
                               std::initializer_list<std::string_view> wanted,
                               std::initializer_list<std::optional<size_t>> taken = {}) {
    for (const std::string_view key : wanted) {
        for (size_t column = 0; column < names.size(); ++column) {
            const bool free =
                std::find(taken.begin(), taken.end(), std::optional<size_t>(column)) == taken.end();
            if (free && ColumnKey(names[column]) == key) {
                return column;
            }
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
        : X(FindName(names, {"x", "easting", "east", "e"})), Y(FindName(names, {"y", "northing", "north"})),
          Z(FindName(names, {"z", "elevation", "elev", "orthoheight", "orthometricheight", "height", "h",
                             "alt", "altitude", "depth"})) {
        if (!Y && X && ColumnKey(names[*X]) == "e") {
            Y = FindName(names, {"n"});
        }
        Number = FindName(names,
                          {"number", "no", "nr", "num", "id", "pointid", "point", "pt", "ptid", "name",
                           "pointname", "station", "stn", "electrode", "n", "#"},
                          {X, Y, Z});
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

// The electrode number of a point: a whole number, or the one that ends a name ("E18", "P-18").
std::optional<int32_t> PointNumber(std::string_view text) {
    if (const std::optional<int32_t> whole = ParseDecimalInteger(text)) {
        return whole;
    }
    const size_t digits = text.find_last_not_of("0123456789") + 1;
    const std::string_view name = text.substr(0, digits);
    const bool named = std::any_of(name.begin(), name.end(),
                                   [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    return named && digits < text.size() ? ParseDecimalInteger(text.substr(digits)) : std::nullopt;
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
        if (!c.Number && Result.Positions.size() >= static_cast<size_t>(LastScannedSlot)) {
            Refuse(index, "a table without a number column holds at most " + std::to_string(LastScannedSlot) +
                              " electrodes, numbered 1 to " + std::to_string(LastScannedSlot) +
                              " in line order");
            return;
        }
        const bool complete = fields.size() >= c.Needed();
        const std::optional<int32_t> number =
            !complete  ? std::nullopt
            : c.Number ? PointNumber(fields[*c.Number])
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
        const auto [first, added] = FirstLines.emplace(*number, index);
        if (!added) {
            AddLineProblem(Result.Problems, index,
                           "electrode " + std::to_string(*number) +
                               " is listed a second time, first on line " +
                               std::to_string(first->second + 1));
            return;
        }
        Result.Positions.push_back({*number, *x, *y, *z});
    }

    TSurveyedRead Result;
    std::optional<TPositionColumns> Columns;
    bool Stopped = false;
    bool TitleSeen = false;
    size_t FirstLine = 0;
    // The line (index) of each electrode number read.
    std::map<int32_t, size_t> FirstLines;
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
