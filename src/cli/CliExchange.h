#pragma once

#include "files/SequenceExport.h"
#include "files/SurveyedPositionsReader.h"
#include "model/Sequence.h"

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class TCliApp;

// The options that bring sequences and positions in from other tools and take sequences out to them:
// --quadripoles, --electrodes-csv, --origin, --export and --remote.

// One file to export: the format and the file (an --export, or the electrode file written beside the
// formats that have one).
struct TExportRequest {
    TExportFormat Format = TExportFormat::Csv;
    std::string File;
    TExportOptions Options;
};

struct TExchangeRequest {
    // A quadripole list that replaces the generation.
    std::optional<std::string> QuadripoleFile;
    // Surveyed positions, the electrode source when given.
    std::optional<std::string> PositionFile;
    // Subtracted from the surveyed positions.
    std::optional<TOrigin> Origin;
    std::vector<TExportRequest> Exports;
};

// The option texts before checking.
struct TExchangeTexts {
    std::string Quadripoles;
    std::string PositionFile;
    std::array<std::string, 3> Origin;
    std::vector<std::pair<std::string, std::string>> Exports;
    std::array<std::string, 3> Remote;
};

void DeclareExchangeOptions(TCliApp& app, TExchangeTexts& texts);

// Receives an option and why its value is not accepted.
using TRejectOption = std::function<void(const std::string& option, const std::string& problem)>;

// Checks the option texts into the request, passing each value not accepted to reject. An export in a
// format with an electrode file adds that file after it (CompanionFileName).
void ReadExchangeOptions(const TCliApp& app, const TExchangeTexts& texts, TExchangeRequest& request,
                         const TRejectOption& reject);

// Fills the electrode table from the surveyed positions when given, otherwise from the electrodes the
// quadripole file lists (a borehole survey taking the depths of a list of heights). Answers the
// problems, one a line, or an empty text.
std::string ReadExchangeElectrodes(TSequence& sequence, const TExchangeRequest& request, bool borehole);

// Puts the quadripole list into the document, checked against the electrodes of the file (when
// fileElectrodes is set and the file lists some) or of the document; with fileElectrodes cleared an
// electrode section of the file is not read (a borehole survey takes the depths of a list of heights).
// Answers the problems, one a line, or an empty text.
std::string LoadQuadripoleFile(TSequence& sequence, const std::string& fileName, bool fileElectrodes,
                               bool borehole);

// Warns about every electrode that the inferred grid misses.
void WarnOffGrid(const TSequence& sequence, bool borehole, std::ostream& err);

// The text of each export, in order, or the first refusal ("--export: ...").
std::string ExportTexts(const TSurveyViews& views, bool borehole, const std::vector<TExportRequest>& exports,
                        std::vector<std::string>& texts);
