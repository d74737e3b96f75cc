#pragma once

#include "model/Tquadripole.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers the list and position readers share.

// "line 7: " and the problem, for the line at that index (counted from 0).
std::string LineProblem(size_t lineIndex, std::string_view problem);

// The readers keep the first this many problems of a file.
inline constexpr size_t ProblemsKept = 100;

// Adds LineProblem to the problems while fewer than ProblemsKept are held; past them a last problem
// counts the others ("and 998,991 more lines have problems"), so that a file of millions of bad lines
// costs no more memory than one of a hundred.
void AddLineProblem(std::vector<std::string>& problems, size_t lineIndex, std::string_view problem);

// A count with its thousands grouped by commas ("998,991").
std::string GroupedCount(size_t count);

// The last problem AddLineProblem keeps past ProblemsKept, and the count it holds.
std::string MoreProblems(size_t count);
std::optional<size_t> MoreProblemsCount(std::string_view problem);

// The text without the characters of codes 1 to 32 at either end, nor one pair of double quotes
// around what remains.
std::string_view TrimField(std::string_view text);

// The text in lower case (ASCII).
std::string Lowered(std::string_view text);

// Splits a line at every separator, each field trimmed; an empty line gives no field.
std::vector<std::string_view> SplitAt(std::string_view line, char separator);

// Whether the line holds only characters of codes 1 to 32.
bool IsBlankLine(std::string_view line);

// Whether the text is a whole number of any size written in decimal digits alone ("1000000000000").
bool IsWholeNumber(std::string_view text);

// The problem of a list of count quadripoles (a whole number in decimals), more than the quadripole
// table holds.
std::string TooManyQuadripoles(std::string_view count);
std::string TooManyQuadripoles(size_t count);

// An electrode number of a quadripole: an integer of 0 (the remote electrode) or more.
std::optional<int32_t> ParseElectrodeNumber(std::string_view text);

// The quadripole of four electrode numbers, or nothing when one of them is not a number of 0 or more.
std::optional<TQuadripole> ParseQuadripole(std::string_view a, std::string_view b, std::string_view m,
                                           std::string_view n);
