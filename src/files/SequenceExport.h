#pragma once

#include "files/SafeFileSave.h"
#include "model/Sequence.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The formats the sequence exports to.
enum class TExportFormat {
    Pygimli, // pyGIMLi's (and BERT's) unified data format
    Resipy,  // ResIPy's protocol file for forward modelling
    Csv,     // a table for spreadsheets
};

// The text of an export, or why the survey cannot be exported in that format.
struct TExportText {
    std::string Text;
    // Empty when the text holds the export.
    std::string Refusal;
};

// The format named "pygimli", "resipy" or "csv".
std::optional<TExportFormat> ParseExportFormat(std::string_view name);

// The export of the document's quadripole table and electrodes, for a surface or a borehole survey.
TExportText ExportSequenceText(TExportFormat format, const TSequence& sequence, bool borehole);

// Each format's writer.
TExportText PygimliDataText(const TSequence& sequence, bool borehole);
TExportText ResipyProtocolText(const TSequence& sequence, bool borehole);
TExportText CsvTableText(const TSequence& sequence, bool borehole);

// Why the table cannot be exported in any format (no quadripole, or one naming an electrode that is not
// defined), or an empty text.
std::string CommonExportRefusal(const TSequence& sequence);

// For each electrode number, its position (from 1) in the list of electrodes given; 0 for the others.
std::array<int32_t, ElectrodeSlots> PositionsInList(const std::vector<TElectrode>& electrodes);

// Writes the export to the file: the refusal, or the outcome of the write, in one line for the
// operator; an empty text once every byte is written.
std::string WriteSequenceExport(TExportFormat format, const TSequence& sequence, bool borehole,
                                const std::string& fileName);
