/*
 * Writes, reads and checks the text file of surveyed electrode positions that goes with a sequence
 * file. Coordinates are real ones in the file and in TPositionsCompanion, but relative to the
 * origin and in single precision in a layout: PositionsCompanionText adds the origin back and
 * CompanionLayout subtracts it. ReadPositionsCompanion takes the origin and header lines, then
 * ReadRows continues on the same stream. CompanionMismatch and CompanionLayout work on a companion
 * that was read without a problem, and the mismatch check belongs before the layout is built.
 */
#include "files/PositionsCompanion.h"

#include "files/ExportFrame.h"
#include "files/NumberParse.h"
#include "files/TextFileLoad.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view OriginPrefix = "# origin,";
constexpr std::string_view Header = "electrode,E,N,H";

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    // std::getline yields no field after a final comma, so "7,1,2," would pass for three fields;
    // the empty one is added to make it four. An empty line has no fields.
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

// Three coordinates from fields[first] on, or nothing.
std::optional<TOrigin> Point(const std::vector<std::string>& fields, size_t first) {
    // The count must match exactly: a row read from field 1 needs four fields, and a fifth refuses
    // it. This also keeps the three reads below within the vector.
    if (fields.size() != first + 3) {
        return std::nullopt;
    }
    const auto x = ParseDecimalDouble(fields[first]);
    const auto y = ParseDecimalDouble(fields[first + 1]);
    const auto z = ParseDecimalDouble(fields[first + 2]);
    if (!x || !y || !z) {
        return std::nullopt;
    }
    return TOrigin{*x, *y, *z};
}

std::string AtLine(size_t line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// Reads the lines after the origin and the header; answers the problem or an empty text.
std::string ReadRows(std::istringstream& lines, TPositionsCompanion& companion) {
    std::set<int32_t> seen;
    size_t number = 2;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A file saved with CRLF leaves the "\r" on the line, where it would make the last
        // coordinate unreadable.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> fields = Fields(line);
        const auto electrode = fields.empty() ? std::nullopt : ParseDecimalInteger(fields[0]);
        const auto point = Point(fields, 1);
        // The range matters beyond the message: CompanionMismatch uses the number as an index into
        // the electrode table without checking it again.
        if (!electrode || !point || *electrode < 1 || *electrode > LastScannedSlot) {
            return AtLine(number, "give an electrode number from 1 to " + std::to_string(LastScannedSlot) +
                                      " and its E, N and H, separated by commas");
        }
        if (!seen.insert(*electrode).second) {
            return AtLine(number, "electrode " + std::to_string(*electrode) + " is placed twice");
        }
        // Rows are kept in file order, and those before a faulty row stay in the companion, so
        // Problem has to be looked at before Positions.
        companion.Positions.push_back({*electrode, point->X, point->Y, point->Z});
    }
    return {};
}

} // namespace

std::string PositionsCompanionName(const std::string& sequenceFile) {
    std::filesystem::path path(sequenceFile);
    // Only the last extension is dropped and the directory stays: "a/line.v2.txt" gives
    // "a/line.v2-positions.csv".
    path.replace_filename(path.stem().string() + "-positions.csv");
    return path.string();
}

std::string PositionsCompanionText(const TSurveyedLayout& layout, const TOrigin& origin) {
    // The sites are held in single precision: each is written as the decimal it stands for, the origin
    // added back, which reads back to the same single-precision site.
    const auto real = [](double site, double from) {
        return FormatShortest(DecimalCoordinate(static_cast<float>(site), from));
    };
    std::string text = std::string(OriginPrefix) + FormatShortest(origin.X) + ',' + FormatShortest(origin.Y) +
                       ',' + FormatShortest(origin.Z) + '\n' + std::string(Header) + '\n';
    // The index in Sites is the electrode number itself. Slots without a site write no row, so
    // numbers in the file may have gaps.
    for (size_t number = 0; number < layout.Sites.size(); ++number) {
        if (const auto& site = layout.Sites[number]) {
            text += std::to_string(number) + ',' + real(site->X, origin.X) + ',' + real(site->Y, origin.Y) +
                    ',' + real(site->Z, origin.Z) + '\n';
        }
    }
    return text;
}

TCompanionRead ReadPositionsCompanion(const std::string& fileName) {
    TCompanionRead read;
    std::error_code error;
    // With the error code, exists answers false instead of throwing when the path cannot be
    // examined, so that case also counts as no companion.
    if (!std::filesystem::exists(fileName, error)) {
        return read;
    }
    read.Present = true;
    const std::optional<std::string> text = LoadTextFile(fileName, read.Problem);
    if (!text) {
        return read;
    }
    std::istringstream lines(*text);
    std::string first;
    std::string second;
    // A missing line leaves its string empty, so a file that is too short is reported through the
    // origin or header check below.
    std::getline(lines, first);
    std::getline(lines, second);
    for (std::string* line : {&first, &second}) {
        if (!line->empty() && line->back() == '\r') {
            line->pop_back();
        }
    }
    // The prefix includes its comma, so "# origin,5,6,7" leaves "5,6,7", whose three coordinates
    // start at field 0.
    const std::optional<TOrigin> origin =
        first.starts_with(OriginPrefix) ? Point(Fields(first.substr(OriginPrefix.size())), 0) : std::nullopt;
    if (!origin) {
        read.Problem = AtLine(1, "give the origin as \"" + std::string(OriginPrefix) + "E,N,H\"");
        return read;
    }
    if (second != Header) {
        read.Problem = AtLine(2, "give the header \"" + std::string(Header) + "\"");
        return read;
    }
    read.Companion.Origin = *origin;
    read.Problem = ReadRows(lines, read.Companion);
    return read;
}

std::string CompanionMismatch(const TPositionsCompanion& companion, const TSequence& nominal) {
    if (companion.Positions.empty()) {
        return "it places no electrode";
    }
    for (const TSurveyedPosition& position : companion.Positions) {
        // The table is indexed by electrode number, and an entry whose Number is 0 stands for an
        // electrode the sequence does not define.
        if (nominal.Electrodes[static_cast<size_t>(position.Number)].Number == 0) {
            return "it places electrode " + std::to_string(position.Number) +
                   ", which the sequence file does not have";
        }
    }
    // Comes last, once each electrode is known to exist; of several precision problems only the
    // first is returned.
    if (const std::vector<std::string> lost = PrecisionProblems(companion.Positions, companion.Origin);
        !lost.empty()) {
        return lost.front();
    }
    return {};
}

TSurveyedLayout CompanionLayout(const TPositionsCompanion& companion, const TSequence& nominal) {
    TNominalGrid grid;
    // The shape comes from the nominal nodes, not from the surveyed coordinates, which seldom lie
    // exactly on a line.
    const bool line = IsSurfaceLine(ShapeOfSurvey(nominal, false));
    grid.Shape = line ? TLayoutShape::StraightLine : TLayoutShape::Grid;
    for (const TSurveyedPosition& position : companion.Positions) {
        // Only the electrode number is filled in; the other members of the place are left at zero.
        grid.Kept.push_back({position.Number, 0, 0, 0.0, 0});
    }
    // Rows of the file may come in any order, so the kept nodes are put in ascending order of
    // number; held below stays in file order.
    std::sort(grid.Kept.begin(), grid.Kept.end(),
              [](const TNodePlace& a, const TNodePlace& b) { return a.Number < b.Number; });
    // Held as the fit holds them: in single precision, the origin subtracted.
    std::vector<TSurveyedPosition> held;
    const TOrigin& origin = companion.Origin;
    for (const TSurveyedPosition& p : companion.Positions) {
        held.push_back({p.Number, HeldCoordinate(p.X, origin.X), HeldCoordinate(p.Y, origin.Y),
                        HeldCoordinate(p.Z, origin.Z)});
    }
    return MakeSurveyedLayout(held, grid);
}
