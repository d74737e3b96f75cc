/*
 * Reads quadripoles from delimited text in a single pass. ReadCsvQuadripoles skips blank lines,
 * lets ReadHeader settle the separator and the columns from the first other line, and hands the
 * later ones to ReadRow. A bad header ends the reading at once, whereas a bad row only adds a
 * problem, so a result can hold both quadripoles and problems.
 */
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/QuadripoleList.h"

#include <array>
#include <optional>

// Reads a table whose first line holding text is a header naming the columns a, b, m and n (in any
// case, in any order, among other columns), fields separated by commas, semicolons or tabs.
namespace {

constexpr std::array<char, 3> Separators{'\t', ';', ','};
constexpr std::array<std::string_view, 4> RoleNames{"a", "b", "m", "n"};

struct TColumns {
    char Separator = ',';
    // The column of each role, in the order of RoleNames: the header "id,m,n,a,b" gives 3, 4, 1,
    // 2.
    std::array<size_t, 4> Index{};
};

std::optional<size_t> FindColumn(const std::vector<std::string_view>& header, std::string_view name) {
    for (size_t column = 0; column < header.size(); ++column) {
        // Only the header field is lowered, so `name` must be in lower case already. Of two
        // columns with the same name the first one counts.
        if (Lowered(header[column]) == name) {
            return column;
        }
    }
    return std::nullopt;
}

// The separator that splits the header into fields naming all four roles, and their columns.
std::optional<TColumns> ReadHeader(std::string_view line) {
    // The first separator that yields all four names wins. Splitting "a;b;m;n" at tabs finds no
    // role, so the semicolon is tried next.
    for (const char separator : Separators) {
        const std::vector<std::string_view> header = SplitAt(line, separator);
        TColumns columns{separator, {}};
        bool complete = true;
        for (size_t role = 0; role < RoleNames.size() && complete; ++role) {
            const std::optional<size_t> column = FindColumn(header, RoleNames[role]);
            complete = column.has_value();
            // The 0 only fills the place of a missing role; incomplete columns are never returned.
            columns.Index[role] = column.value_or(0);
        }
        if (complete) {
            return columns;
        }
    }
    return std::nullopt;
}

std::optional<TQuadripole> ReadRow(std::string_view line, const TColumns& columns) {
    const std::vector<std::string_view> fields = SplitAt(line, columns.Separator);
    for (const size_t column : columns.Index) {
        // A row may be shorter than the header as long as it reaches the four columns; this test
        // must come before the fields are indexed below.
        if (column >= fields.size()) {
            return std::nullopt;
        }
    }
    const auto& at = columns.Index;
    return ParseQuadripole(fields[at[0]], fields[at[1]], fields[at[2]], fields[at[3]]);
}

} // namespace

TListRead ReadCsvQuadripoles(std::string_view text) {
    TListRead result;
    TLineCursor lines(text);
    std::string_view line;
    std::optional<TColumns> columns;
    while (lines.Next(line)) {
        const size_t index = lines.Index();
        if (IsBlankLine(line)) {
            continue;
        }
        if (!columns) {
            columns = ReadHeader(line);
            if (!columns) {
                result.Problems.push_back(LineProblem(
                    index,
                    "the header names the columns a, b, m and n, separated by commas, semicolons or tabs"));
                return result;
            }
            continue;
        }
        if (const std::optional<TQuadripole> quadripole = ReadRow(line, *columns)) {
            result.List.Add(*quadripole, index);
        } else {
            AddLineProblem(result.Problems, index,
                           "columns a, b, m and n hold electrode numbers (0 or more)");
        }
    }
    // Reached without columns only when the text has no line but blank ones, since a bad header
    // has returned above.
    if (!columns) {
        result.Problems.emplace_back("no header naming the columns a, b, m and n");
    }
    return result;
}
