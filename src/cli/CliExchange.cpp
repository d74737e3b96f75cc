/*
 * Checks the import and export options into a request, then carries it out on the sequence.
 * ReadExchangeOptions fills the request; ReadExchangeElectrodes supplies the electrode table,
 * LoadQuadripoleFile checks and stores the quadripoles against it, and ExportTexts renders the
 * files to write. Option values are refused through reject, while the later steps answer a problem
 * text that is empty on success. Each reading step finishes its checks before it stores, so a
 * refused file leaves the sequence as it was.
 */
#include "cli/CliExchange.h"

#include "cli/OptionValues.h"
#include "cli/OriginAdvice.h"
#include "files/ExportFormats.h"
#include "files/QuadripoleList.h"
#include "generate/GridFit.h"

#include "cli/CliApp.h"

namespace {

std::string Quoted(const std::string& fileName) {
    return "\"" + fileName + "\"";
}

// The problems (the first few, and how many more), each on its own line after the option and the file.
std::string ProblemLines(const std::string& option, const std::string& fileName,
                         const std::vector<std::string>& problems) {
    // The prefix is repeated after each line break, so every line of a long list still names its
    // option and file.
    const std::string prefix = option + ": " + Quoted(fileName) + ": ";
    std::string text = prefix;
    for (const char c : DescribeProblems(problems)) {
        text += c;
        if (c == '\n') {
            text += prefix;
        }
    }
    return text;
}

// The help of --export: each format with the frame of its positions, and its electrode file.
std::string ExportHelp() {
    std::string help = "Export the sequence; repeatable. The positions of each format:";
    for (const TExportFormatEntry& entry : ExportFormats()) {
        help += std::string(" ") + std::string(entry.Name) + ", " + std::string(entry.Frame) +
                (entry.Companion ? ", in NAME-electrodes.csv beside FILE" : "") + ";";
    }
    // Each format ends in a semicolon; the last one becomes the full stop of the sentence.
    help.back() = '.';
    return help;
}

// A point is taken whole or not at all: one coordinate that does not parse empties the result.
std::optional<TOrigin> ParsePoint(const std::array<std::string, 3>& texts) {
    const auto x = ParseCoordinate(texts[0]);
    const auto y = ParseCoordinate(texts[1]);
    const auto z = ParseCoordinate(texts[2]);
    if (!x || !y || !z) {
        return std::nullopt;
    }
    return TOrigin{*x, *y, *z};
}

// Reads the file, tests the positions against the origin they will be measured from, and only then
// stores them. The test and the storing must use the same origin, or the test would say nothing
// about the stored values.
std::string ReadPositions(TSequence& sequence, const std::string& fileName,
                          const std::optional<TOrigin>& origin) {
    const TSurveyedRead read = ReadSurveyedPositionsFile(fileName);
    if (!read.Problems.empty()) {
        return ProblemLines("--electrodes-csv", fileName, read.Problems);
    }
    std::vector<std::string> problems = PrecisionProblems(read.Positions, origin.value_or(TOrigin{}));
    if (!problems.empty()) {
        // The advice goes in front because ProblemLines shows only the first few problems; at the
        // end of a long list it would be cut.
        problems.insert(problems.begin(), OriginAdvice("positions", SuggestedOrigin(read.Positions)));
        return ProblemLines("--electrodes-csv", fileName, problems);
    }
    StoreSurveyedPositions(sequence, read.Positions, origin.value_or(TOrigin{}));
    return {};
}

} // namespace

void DeclareExchangeOptions(TCliApp& app, TExchangeTexts& texts) {
    app.add_option(
           "--quadripoles", texts.Quadripoles,
           "Read the quadripoles from a sequence file, a CSV table (a, b, m, n) or pyGIMLi data instead "
           "of generating them")
        ->type_name("FILE");
    app.add_option(
           "--electrodes-csv", texts.PositionFile,
           "Read surveyed electrode positions: number,x,y,z or x,y,z (comma, semicolon, tab or spaces)")
        ->type_name("FILE");
    app.add_option(
           "--origin", texts.Origin,
           "Measure coordinates from this real-world point (UTM): subtracted from the surveyed positions "
           "and the grid offsets, added back in the exports")
        ->type_name("X Y Z");
    app.add_option("--export", texts.Exports, ExportHelp())->type_name(ExportFormatNames("|", "|") + " FILE");
    app.add_option("--remote", texts.Remote,
                   "Where the remote electrodes of pole arrays stand in the resipy and r3t exports: the "
                   "current electrode at X Y Z, the potential electrode at -X Y Z")
        ->type_name("X Y Z");
}

void ReadExchangeOptions(const TCliApp& app, const TExchangeTexts& texts, TExchangeRequest& request,
                         const TRejectOption& reject) {
    if (app.count("--quadripoles") > 0) {
        request.QuadripoleFile = texts.Quadripoles;
    }
    if (app.count("--electrodes-csv") > 0) {
        request.PositionFile = texts.PositionFile;
    }
    if (app.count("--origin") > 0) {
        // A refused origin leaves the request as if none had been given, so the caller must stop
        // on the refusal rather than go on with the request.
        request.Origin = ParsePoint(texts.Origin);
        if (!request.Origin) {
            reject("--origin",
                   "\"" + texts.Origin[0] + " " + texts.Origin[1] + " " + texts.Origin[2] +
                       "\" is not accepted; give three real numbers with a point as decimal separator");
        }
    }
    // The remote position has to be settled before the loop over the exports, which copies these
    // options into each request.
    TExportOptions options;
    if (app.count("--remote") > 0) {
        if (const std::optional<TOrigin> remote = ParsePoint(texts.Remote)) {
            options.Remote = TRemotePosition{remote->X, remote->Y, remote->Z};
        } else {
            reject("--remote",
                   "\"" + texts.Remote[0] + " " + texts.Remote[1] + " " + texts.Remote[2] +
                       "\" is not accepted; give three real numbers with a point as decimal separator");
        }
    }
    for (const auto& [format, file] : texts.Exports) {
        const std::optional<TExportFormat> parsed = ParseExportFormat(format);
        if (!parsed) {
            reject("--export", "\"" + format + "\" is not accepted; give " + ExportFormatNames(", ", " or ") +
                                   " and a file");
            // The other exports are still checked, so one run reports every format that is not
            // accepted.
            continue;
        }
        request.Exports.push_back({*parsed, file, options});
        // The electrode file follows its main file directly and shares its options. One --export
        // can thus give two requests, so positions in request.Exports do not match those in
        // texts.Exports.
        if (const std::optional<TExportFormat> companion = CompanionFormat(*parsed)) {
            request.Exports.push_back({*companion, CompanionFileName(file), options});
        }
    }
}

// Surveyed positions win over the electrodes of a quadripole file. With neither source the answer
// is empty too, and the table is left for another source to fill.
std::string ReadExchangeElectrodes(TSequence& sequence, const TExchangeRequest& request, bool borehole) {
    if (request.PositionFile) {
        return ReadPositions(sequence, *request.PositionFile, request.Origin);
    }
    if (!request.QuadripoleFile) {
        return {};
    }
    const std::string& fileName = *request.QuadripoleFile;
    TListRead read = ReadQuadripoleListFile(fileName);
    if (!read.Problems.empty()) {
        return ProblemLines("--quadripoles", fileName, read.Problems);
    }
    if (borehole) {
        TakeDepths(read.List);
    }
    // Without electrodes in the file there is nothing to place the quadripoles on, so the message
    // lists the other electrode sources.
    if (read.List.Electrodes.empty()) {
        return "--quadripoles: " + Quoted(fileName) +
               " lists no electrodes; give --electrodes FILE, --electrodes-csv FILE, --line N or --grid NX "
               "NY";
    }
    // Only the electrodes are stored at this stage. The quadripoles wait for LoadQuadripoleFile,
    // which reads the file again and checks them.
    TQuadripoleList electrodesOnly;
    electrodesOnly.Electrodes = read.List.Electrodes;
    StoreQuadripoleList(sequence, electrodesOnly);
    return {};
}

std::string LoadQuadripoleFile(TSequence& sequence, const std::string& fileName, bool fileElectrodes,
                               bool borehole) {
    TListRead read = ReadQuadripoleListFile(fileName);
    if (!read.Problems.empty()) {
        return ProblemLines("--quadripoles", fileName, read.Problems);
    }
    // Dropping the file's electrodes before the check makes it test the quadripoles against those
    // in the document, and keeps the store from bringing in the file's own.
    if (!fileElectrodes) {
        read.List.Electrodes.clear();
    } else if (borehole) {
        // The list was read afresh, so a conversion made in ReadExchangeElectrodes does not carry
        // over and is needed here as well.
        TakeDepths(read.List);
    }
    if (const std::vector<std::string> problems = CheckQuadripoleList(read.List, sequence);
        !problems.empty()) {
        return ProblemLines("--quadripoles", fileName, problems);
    }
    StoreQuadripoleList(sequence, read.List);
    return {};
}

// Only warns: the run goes on, and the sequence is not changed.
void WarnOffGrid(const TSequence& sequence, bool borehole, std::ostream& err) {
    for (const std::string& line : DescribeOffGrid(FindOffGridElectrodes(sequence, borehole), borehole)) {
        err << "varanel-cli: warning: " << line << "; the arrays leave it out\n";
    }
}

// Appends one text per request, so with an empty list passed in, texts[i] belongs to exports[i]. A
// refusal ends the loop but leaves the earlier texts in the list; the caller should use them only
// when the answer is empty.
std::string ExportTexts(const TSurveyViews& views, bool borehole, const std::vector<TExportRequest>& exports,
                        std::vector<std::string>& texts) {
    for (const TExportRequest& request : exports) {
        TExportText exported = ExportSequenceText(request.Format, views, borehole, request.Options);
        if (!exported.Refusal.empty()) {
            return "--export: " + exported.Refusal;
        }
        texts.push_back(std::move(exported.Text));
    }
    return {};
}
