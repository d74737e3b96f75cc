/*
 * Reads a text table of electrode positions and moves the result into a sequence's float table.
 * TPositionReader splits each line into fields, lets the first non-blank line settle the columns,
 * and then collects positions and problems side by side. SuggestedOrigin and PrecisionProblems
 * work on the full-precision positions, so they can be consulted before StoreSurveyedPositions
 * rounds them. The origin given to PrecisionProblems must be the one later used for storing, or
 * its answer describes other values.
 */
#include "files/SurveyedPositions.h"

#include "files/FieldSplitter.h"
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

    // The field count a line must reach before its columns may be indexed: columns 0, 1, 2 and 3
    // need 4 fields. A missing number column counts as 0 and so never raises the result.
    size_t Needed() const { return std::max({Number.value_or(0), X, Y, Z}) + 1; }
};

// The fields of a line: at semicolons, tabs or commas, whichever the line holds first in that order of
// preference, or else at runs of spaces.
std::vector<std::string> PositionFields(std::string_view line) {
    // The order matters when a line holds several separators: "1;2,5;3" is cut at the semicolons
    // and "2,5" stays one field.
    for (const char separator : {';', '\t', ','}) {
        if (line.find(separator) != std::string_view::npos) {
            std::vector<std::string> fields;
            for (const std::string_view field : SplitAt(line, separator)) {
                fields.emplace_back(field);
            }
            return fields;
        }
    }
    return SplitFields(line);
}

// The leftmost matching column wins, whatever the order of the wanted names: in "id, x, y, h, z"
// the height is column 3, not 4.
std::optional<size_t> FindName(const std::vector<std::string>& names,
                               std::initializer_list<std::string_view> wanted) {
    for (size_t column = 0; column < names.size(); ++column) {
        const std::string name = Lowered(names[column]);
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
            return column;
        }
    }
    return std::nullopt;
}

// The columns a header names, or nothing when it does not name x, y and z.
std::optional<TPositionColumns> ColumnsOfHeader(const std::vector<std::string>& names) {
    const auto x = FindName(names, {"x", "east", "easting", "e"});
    const auto y = FindName(names, {"y", "north", "northing"});
    const auto z = FindName(names, {"z", "elevation", "elev", "height", "h", "alt", "altitude", "depth"});
    // The number column is left out of this test, since without it the electrodes are numbered by
    // order.
    if (!x || !y || !z) {
        return std::nullopt;
    }
    return TPositionColumns{FindName(names, {"number", "no", "nr", "num", "id", "n", "electrode", "#"}), *x,
                            *y, *z};
}

bool AllNumbers(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return ParseDecimalDouble(field).has_value(); });
}

// Holds the state of one pass over one text. Columns stays empty until the first non-blank line
// settles it, and Read moves Result out at the end, so a reader serves for a single Read.
class TPositionReader {
    static std::optional<double> ParseCoordinate(std::string_view text) {
        const std::optional<double> value = ParseDecimalDouble(text);
        // The limit applies to the magnitude, so large negative coordinates are refused as well.
        if (!value || std::fabs(*value) > LargestSurveyedCoordinate) {
            return std::nullopt;
        }
        return value;
    }

  public:
    TSurveyedRead Read(std::string_view text) {
        const std::vector<std::string_view> lines = SplitLines(text);
        for (size_t index = 0; index < lines.size(); ++index) {
            if (!IsBlankLine(lines[index])) {
                // The index counts blank lines too, so a problem points at the line's place in the
                // file.
                ReadLine(PositionFields(lines[index]), index);
            }
        }
        // Reached by a blank text or a lone header; an earlier problem already explains an empty
        // result.
        if (Result.Positions.empty() && Result.Problems.empty()) {
            Result.Problems.emplace_back("no electrode position in the file");
        }
        // Result is a member, so without the explicit move it would be copied.
        return std::move(Result);
    }

  private:
    void ReadLine(const std::vector<std::string>& fields, size_t index) {
        // Once the columns cannot be settled, the remaining lines are passed over, leaving one
        // problem instead of one for each line.
        if (Stopped) {
            return;
        }
        if (!Columns) {
            // A first line of numbers is both layout and data: "1 10 20 5" sets four columns and
            // is then read as electrode 1. A line with any non-number is taken as a header and
            // yields no position.
            Columns = AllNumbers(fields) ? ColumnsOfFieldCount(fields.size()) : ColumnsOfHeader(fields);
            if (!Columns) {
                Result.Problems.push_back(LineProblem(
                    index, "the first line holds number, x, y, z or x, y, z, or a header naming x, y and z"));
                Stopped = true;
            }
            if (!AllNumbers(fields)) {
                return;
            }
        }
        // A first line of, say, five numbers gets here with Columns still empty; this test keeps
        // ReadPosition from dereferencing it.
        if (!Stopped) {
            ReadPosition(fields, index);
        }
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

    // Needs Columns to be set. A refused line adds a problem and no position, and reading goes on,
    // so one pass reports the problems of many lines.
    void ReadPosition(const std::vector<std::string>& fields, size_t index) {
        const TPositionColumns& c = *Columns;
        const bool complete = fields.size() >= c.Needed();
        // The completeness test comes first because it guards the indexing here and below; surplus
        // fields are ignored. Without a number column the next number is the count of accepted
        // positions plus one, so after two accepted lines it is 3.
        const std::optional<int32_t> number =
            !complete  ? std::nullopt
            : c.Number ? ParseDecimalInteger(fields[*c.Number])
                       : std::optional<int32_t>(static_cast<int32_t>(Result.Positions.size() + 1));
        const auto x = complete ? ParseCoordinate(fields[c.X]) : std::nullopt;
        const auto y = complete ? ParseCoordinate(fields[c.Y]) : std::nullopt;
        const auto z = complete ? ParseCoordinate(fields[c.Z]) : std::nullopt;
        if (!number || *number < 1 || *number > LastScannedSlot || !x || !y || !z) {
            Result.Problems.push_back(
                LineProblem(index, "a position line holds " +
                                       std::string(c.Number ? "a number from 1 to 1999 and " : "") +
                                       "the coordinates x, y and z"));
            return;
        }
        // insert reports false for a number already present; the first listing is kept.
        if (!Numbers.insert(*number).second) {
            Result.Problems.push_back(
                LineProblem(index, "electrode " + std::to_string(*number) + " is listed a second time"));
            return;
        }
        Result.Positions.push_back({*number, *x, *y, *z});
    }

    TSurveyedRead Result;
    std::optional<TPositionColumns> Columns;
    bool Stopped = false;
    std::set<int32_t> Numbers;
};

} // namespace

TSurveyedRead ReadSurveyedPositionsText(std::string_view text) {
    return TPositionReader().Read(text);
}

TSurveyedRead ReadSurveyedPositionsFile(const std::string& fileName) {
    std::string problem;
    const std::optional<std::string> text = LoadTextFile(fileName, problem);
    if (!text) {
        // The loading problem becomes the only entry, with no positions, so callers handle it like
        // a problem in the text.
        return {{}, {problem}};
    }
    return ReadSurveyedPositionsText(*text);
}

// Expects distinct numbers, as the reader delivers them, because count rises with each write to a
// slot.
void StoreSurveyedPositions(TSequence& sequence, const std::vector<TSurveyedPosition>& positions,
                            const TOrigin& origin) {
    // Clears the whole table first, so electrodes of an earlier, longer survey do not linger in
    // slots that are not rewritten.
    sequence.Electrodes.fill(TElectrode{});
    int32_t count = 0;
    for (const TSurveyedPosition& p : positions) {
        // The number is also the array index, so this check bounds the write; positions outside
        // the range are neither stored nor counted.
        if (p.Number >= 1 && p.Number <= LastScannedSlot) {
            sequence.Electrodes[static_cast<size_t>(p.Number)] =
                TElectrode{HeldCoordinate(p.X, origin.X), HeldCoordinate(p.Y, origin.Y),
                           HeldCoordinate(p.Z, origin.Z), p.Number};
            ++count;
        }
    }
    sequence.NbNodes = count;
    sequence.Origin = origin;
}

std::vector<std::string> PrecisionProblems(const std::vector<TSurveyedPosition>& positions,
                                           const TOrigin& origin) {
    std::vector<std::string> problems;
    for (const TSurveyedPosition& p : positions) {
        // Each axis is judged separately, so one electrode can add up to three lines. An empty
        // result means every coordinate is held within the tolerance.
        const std::initializer_list<std::tuple<const char*, double, double>> axes{
            {"X", p.X, origin.X}, {"Y", p.Y, origin.Y}, {"Z", p.Z, origin.Z}};
        for (const auto& [axis, value, zero] : axes) {
            if (!IsHeldWithinTolerance(value, zero)) {
                problems.push_back("electrode " + std::to_string(p.Number) + ": " +
                                   HeldCoordinateLoss(axis, value, zero));
            }
        }
    }
    return problems;
}

// Treats the axes independently: large Y values can receive a shift while X and Z stay at 0. Only
// the offset below the lowest coordinate is removed, so a very wide spread may still lose
// precision, which PrecisionProblems shows when given this origin.
TOrigin SuggestedOrigin(const std::vector<TSurveyedPosition>& positions) {
    TOrigin origin;
    const std::array<std::pair<double TSurveyedPosition::*, double TOrigin::*>, 3> axes{
        {{&TSurveyedPosition::X, &TOrigin::X},
         {&TSurveyedPosition::Y, &TOrigin::Y},
         {&TSurveyedPosition::Z, &TOrigin::Z}}};
    for (const auto& axis : axes) {
        // Named copies: a lambda cannot capture a structured binding.
        const auto coordinate = axis.first;
        const auto shift = axis.second;
        const bool needed = std::any_of(positions.begin(), positions.end(), [&](const TSurveyedPosition& p) {
            // Tests against a zero origin, that is, whether the coordinate could be stored
            // unshifted. A single failing position is enough to shift the axis.
            return !IsHeldWithinTolerance(p.*coordinate, 0.0);
        });
        // With no positions any_of gives false, so front() is not called on an empty vector.
        if (needed) {
            double lowest = positions.front().*coordinate;
            for (const TSurveyedPosition& p : positions) {
                lowest = std::min(lowest, p.*coordinate);
            }
            // With a lowest Y of 5123456.789 the origin becomes 5123400, leaving 56.789 to be held
            // as a float.
            origin.*shift = OriginBelow(lowest);
        }
    }
    return origin;
}
