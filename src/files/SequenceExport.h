#pragma once

#include "files/SafeFileSave.h"
#include "geometry/SurveyViews.h"
#include "model/Sequence.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The formats the sequence exports to.
enum class TExportFormat {
    Pygimli,          // pyGIMLi's (and BERT's) unified data format
    R2,               // R2's protocol file for forward modelling, for surveys on one line
    Resipy,           // ResIPy's custom sequence: a CSV table a,b,m,n
    ResipyElectrodes, // the electrode positions beside it, as ResIPy imports electrodes: x,y,z
    R3t,              // R3t's protocol file: string and electrode of each of a, b, m and n
    R3tElectrodes,    // the electrode positions beside it: x,y,z and the string and electrode
    Csv,              // a table for spreadsheets
};

// Where the remote electrodes of pole arrays stand in the formats that give them a position.
struct TRemotePosition {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

struct TExportOptions {
    // The remote current electrode stands here and the remote potential electrode at its mirror image
    // in x (-X, Y, Z), as ResIPy places the remote electrodes of pole-pole data at -x and +x; without
    // it the formats that need a position refuse pole arrays.
    std::optional<TRemotePosition> Remote;
    // Whose commands a refusal points to: the command line's formats and options, or the desktop
    // program's export commands.
    enum class TAdvice { CommandLine, Desktop };
    TAdvice Advice = TAdvice::CommandLine;
};

// The text of an export, or why the survey cannot be exported in that format.
struct TExportText {
    std::string Text;
    // Empty when the text holds the export.
    std::string Refusal;
};

// The format of that name in the table of formats (ExportFormats), or nothing.
std::optional<TExportFormat> ParseExportFormat(std::string_view name);

// The format of the electrode file written beside an export of that format (ResIPy reads the sequence
// and the positions from two files), or nothing.
std::optional<TExportFormat> CompanionFormat(TExportFormat format);
// The name of that file beside fileName: the same folder and name without its extension, followed by
// "-electrodes.csv" ("survey/line1.csv" gives "survey/line1-electrodes.csv").
std::string CompanionFileName(const std::string& fileName);

// The export of the document's quadripole table and electrodes, for a surface or a borehole survey.
// The order of the electrodes comes from the nominal nodes, their positions from where they stand, in
// the format's frame.
TExportText ExportSequenceText(TExportFormat format, const TSurveyViews& views, bool borehole,
                               const TExportOptions& options = {});

// Each format's writer.
TExportText PygimliDataText(const TSurveyViews& views, bool borehole);
TExportText R2ProtocolText(const TSurveyViews& views, bool borehole, const TExportOptions& options = {});
TExportText ResipySequenceText(const TSurveyViews& views, bool borehole, const TExportOptions& options,
                               bool positions);
TExportText R3tProtocolText(const TSurveyViews& views, bool borehole, const TExportOptions& options,
                            bool positions);
TExportText CsvTableText(const TSurveyViews& views, bool borehole);

// Why the table cannot be exported in any format (no quadripole, or one naming an electrode that is not
// defined), or an empty text.
std::string CommonExportRefusal(const TSequence& sequence);

// For each electrode number, its position (from 1) in the list of electrodes given; 0 for the others.
std::array<int32_t, ElectrodeSlots> PositionsInList(const std::vector<TElectrode>& electrodes);

// Writes the export to the file: the refusal, or the outcome of the write, in one line for the
// operator; an empty text once every byte is written.
std::string WriteSequenceExport(TExportFormat format, const TSequence& sequence, bool borehole,
                                const std::string& fileName);
