#pragma once

#include "model/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A list of quadripoles read from a file, with the electrodes of that file when it has them.
struct TQuadripoleList {
    // Electrodes listed in the file, each with its number; empty when the file lists none.
    std::vector<TElectrode> Electrodes;
    // The quadripoles, up to as many as the quadripole table holds.
    std::vector<TQuadripole> Quadripoles;
    // The line (counted from 1) each quadripole was read from.
    std::vector<int32_t> Lines;
    // For R3t protocols, the string of each electrode of each kept quadripole, whose Quadripoles then
    // hold the electrodes' places along their strings; empty for the other formats.
    std::vector<TQuadripole> Strings;
    // Quadripoles read after the table's capacity was reached: counted, not kept.
    size_t Unkept = 0;
    // True when the Z of the electrodes is a height, upwards (pyGIMLi data): a borehole survey takes
    // their depths (TakeDepths).
    bool Heights = false;

    void Add(const TQuadripole& quadripole, size_t lineIndex);
    // Every quadripole read, kept or not.
    size_t Count() const { return Quadripoles.size() + Unkept; }
};

// A list as read, and every problem met ("line 7: ...") in file order; the list counts only when
// there is no problem.
struct TListRead {
    TQuadripoleList List;
    std::vector<std::string> Problems;
};

// The formats a quadripole list may come in.
enum class TListFormat {
    Sequence, // the quadripole section of a sequence file, with its electrode section if any
    Csv,      // a table with a header naming columns a, b, m and n
    Pygimli,  // pyGIMLi's unified data format
    Protocol, // an R2 or R3t protocol file
};

// The format of a text, from its first line holding more than a comment (lines starting with "#" that
// are not a sequence header, "#" followed by the fields "X" and "Y" or "A" and "B"): after a count, a
// protocol when the next line holds five whole numbers or more, otherwise the unified data format; a sequence
// file when that line is a sequence header or holds "#" and "X" or "A"; otherwise a table.
TListFormat DetectListFormat(std::string_view text);

// Reads the text in its format (DetectListFormat).
TListRead ReadQuadripoleListText(std::string_view text);
// Reads the file; a file that cannot be read is one problem.
TListRead ReadQuadripoleListFile(const std::string& fileName);

// The readers of each format.
TListRead ReadSequenceQuadripoles(std::string_view text);
TListRead ReadCsvQuadripoles(std::string_view text);
TListRead ReadPygimliData(std::string_view text);
TListRead ReadProtocol(std::string_view text);

// Checks the list against the electrodes it will be used with: those of the list when it has some,
// otherwise the defined electrodes of the table. Refuses a list longer than the quadripole table or
// an empty one, every quadripole naming an electrode that is not defined and every quadripole naming
// one electrode twice (the remote electrode, 0, may stand for B and N both), by its line. The strings
// and places of an R3t protocol are first resolved to the electrodes of the table (ElectrodeStrings),
// each place that names no electrode being a problem of its line.
std::vector<std::string> CheckQuadripoleList(const TQuadripoleList& list, const TCable& cable);

// For a borehole survey: turns the heights of a list that holds heights into depths (positive
// downwards); other lists are left as they are.
void TakeDepths(TQuadripoleList& list);

// Puts a checked list into the document: its electrodes (when it has some) replace the electrode
// table and set NbNodes; its quadripoles (resolved as CheckQuadripoleList does) replace the quadripole
// table and set QuadCount.
void StoreQuadripoleList(TSequence& sequence, const TQuadripoleList& list);

// The problems for a message: the first few, one a line, and how many more there are.
std::string DescribeProblems(const std::vector<std::string>& problems);
