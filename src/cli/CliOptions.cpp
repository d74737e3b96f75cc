/*
 * Turns the arguments of varanel-cli into a checked TCliRequest, or into text and an exit status.
 * CLI11 first stores the values as raw text in one TOptionTexts; the Read functions then parse
 * them group by group into the request, leaving defaults where an option was not given. They share
 * one TRequestReader, which keeps the first problem, so the order of the groups decides what the
 * user is told. Later groups use values set by earlier ones, and the check against the plan option
 * table comes last because it looks at the filled request.
 */
#include "cli/CliOptions.h"

#include "cli/CliDesign.h"
#include "cli/CliOptimiserOptions.h"
#include "cli/MessageText.h"
#include "cli/OptionValues.h"
#include "files/NumberParse.h"
#include "generate/Compute.h"
#include "model/GridCheck.h"
#include "plan/OptimiserName.h"
#include "plan/PlanOptionTable.h"

#include "cli/CliApp.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#ifndef VARANEL_VERSION
// Must be a string literal, because the --version text is built by joining adjacent literals at
// compile time.
#define VARANEL_VERSION "unknown"
#endif

namespace {

// The command line's text before checking: one string per option value.
struct TOptionTexts {
    std::string Electrodes;
    std::string Line;
    // Two texts, because --grid takes two values; CLI11 fills a pair from two arguments.
    std::pair<std::string, std::string> Grid;
    bool Borehole = false;
    std::string Array;
    std::string Levels;
    std::string Spacing2;
    std::string Spacing3;
    std::string Channels;
    std::string XSpacing;
    std::string YZSpacing;
    std::string XOffset;
    std::string YZOffset;
    std::string XSize;
    std::string YZSize;
    // Negative as on the command line; ReadOutput inverts it into Optimise.
    bool NoOptimise = false;
    std::string Output;
    std::string Separator;
    std::string Sections;
    bool Json = false;
    bool Armr = false;
    std::string Picture;
    std::string Colour;
    std::string KLimit;
    bool Points = false;
    bool Version = false;
    // This group and the four after it are each bound by a Declare function of their own, called
    // from DeclareOptions.
    TExchangeTexts Exchange;
    TOptimiserOptionTexts Optimisation;
    TGeometryOptionTexts Geometry;
    TQualityTexts Quality;
    TDesignTexts Design;
};

// --k-limit is declared with the picture but also serves a design, so ReadPicture accepts it
// without --picture when a design is asked for.
void DeclarePictureOptions(TCliApp& app, TOptionTexts& texts) {
    app.add_option("--picture", texts.Picture,
                   "Draw the computed sequence's plotting points into a PNG or SVG file (no display needed)")
        ->type_name("FILE.svg|FILE.png");
    app.add_option("--colour", texts.Colour,
                   "Colour of the picture's points (default depth in plan views, else injection)")
        ->type_name("injection|pair|k|level|depth");
    app.add_option("--k-limit", texts.KLimit,
                   "Ring the picture's points whose |K| exceeds this value; in a design, leave out the "
                   "configurations above it (metres)")
        ->type_name("VALUE");
    app.add_flag("--points", texts.Points,
                 "With --json: list each quadripole's plotting point, injection number and K");
}

// Binds the options to fields of texts by reference, so texts must outlive the parse. Values stay
// strings here: number formats and ranges are left to the readers, which word a bad value in one
// common way through TRequestReader::Read.
void DeclareOptions(TCliApp& app, TOptionTexts& texts) {
    app.add_option("--electrodes", texts.Electrodes, "Read the electrode section of a sequence file")
        ->type_name("FILE");
    app.add_option("--line", texts.Line,
                   "Place N electrodes on the grid nodes along X (1 m apart by default)")
        ->type_name("N");
    app.add_option("--grid", texts.Grid,
                   "Place NX x NY electrodes on the grid nodes (1 m apart by default), numbered row by row")
        ->type_name("NX NY");
    app.add_flag("--borehole", texts.Borehole, "Borehole survey (X, Z) instead of a surface survey (X, Y)");
    app.add_option("--array", texts.Array,
                   "Array by catalogue index or name (default dipole-dipole, or dipole-dipole "
                   "equatorial with --borehole)")
        ->type_name("NAME|INDEX");
    app.add_option("--levels", texts.Levels, "Depth levels of the first spacing, as in 1-6,8")
        ->type_name("LIST");
    app.add_option("--spacing2", texts.Spacing2, "Second spacing: a factor and its levels, as in 2:2,4")
        ->type_name("F:LIST");
    app.add_option("--spacing3", texts.Spacing3, "Third spacing: a factor and its levels")
        ->type_name("F:LIST");
    app.add_option("--channels", texts.Channels, "Channels read in one injection")->type_name("N");
    app.add_option("--x-spacing", texts.XSpacing,
                   "X grid spacing (default: inferred from --electrodes, 1 with --line or --grid)")
        ->type_name("D");
    app.add_option("--yz-spacing", texts.YZSpacing, "Y (or Z) grid spacing")->type_name("D");
    app.add_option("--x-offset", texts.XOffset, "X grid offset")->type_name("O");
    app.add_option("--yz-offset", texts.YZOffset, "Y (or Z) grid offset")->type_name("O");
    app.add_option("--x-size", texts.XSize, "Number of grid columns")->type_name("N");
    app.add_option("--yz-size", texts.YZSize, "Number of grid rows")->type_name("N");
    app.add_flag("--no-optimise", texts.NoOptimise,
                 "Keep the generated order: no multi-channel optimisation");
    app.add_option("--output", texts.Output, "Write the sequence file")->type_name("FILE");
    app.add_option("--separator", texts.Separator, "Field separator of the file")
        ->type_name("comma|space|tab");
    app.add_option("--sections", texts.Sections, "Sections of the file")
        ->type_name("both|electrodes|quadripoles");
    app.add_flag("--json", texts.Json, "Print the figures as one JSON object");
    app.add_flag("--armr", texts.Armr,
                 "Measure the average relative model resolution of a line of 4 to 40 electrodes (always for "
                 "a design)");
    DeclarePictureOptions(app, texts);
    app.add_flag("--version", texts.Version, "Print the version");
    DeclareExchangeOptions(app, texts.Exchange);
    DeclareOptimiserOptions(app, texts.Optimisation);
    DeclareGeometryOptions(app, texts.Geometry);
    DeclareQualityOptions(app, texts.Quality);
    DeclareDesignOptions(app, texts.Design);
}

// Checks the option texts one by one into a request; keeps the first problem.
class TRequestReader {
  public:
    // Keeps a reference to the app, which must outlive the reader and be parsed already: before
    // the parse no option counts as given.
    explicit TRequestReader(const TCliApp& app) : App(app) {}

    // When the option was given, parses its text into target, or records why it is not accepted.
    template <typename T, typename Parse>
    void Read(const char* option, const std::string& text, Parse parse, const std::string& accepted,
              T& target) {
        // Nothing is parsed after a problem or for an option left out. The target then keeps the
        // value it had, which is how the defaults of the request survive.
        if (!Error.empty() || App.count(option) == 0) {
            return;
        }
        // The parser returns an optional; the target may be a plain value or an optional itself.
        // With --channels 99 and a range of 1 to 10 the parser returns nothing, the target stays
        // untouched and the problem names the option, the text 99 and the accepted range.
        if (const auto value = parse(text)) {
            target = *value;
        } else {
            Reject(option, "\"" + text + "\" is not accepted; give " + accepted);
        }
    }

    // Later problems are dropped, so a check that fails only because an earlier value was refused
    // cannot hide the real cause.
    void Reject(const std::string& option, const std::string& problem) {
        if (Error.empty()) {
            Error = OneLine(option + ": " + problem);
        }
    }

    // Tells whether the option appeared at all, whatever its value, for rules about combinations
    // of options.
    bool Given(const std::string& option) const { return App.count(option) > 0; }
    const std::string& Problem() const { return Error; }

  private:
    const TCliApp& App;
    // Empty means no problem so far; Read and Reject both test it.
    std::string Error;
};

// The bounds are captured by value because the returned function is called after this one has
// ended.
std::function<std::optional<int32_t>(const std::string&)> IntegerIn(int32_t low, int32_t high) {
    return [=](const std::string& text) { return ParseIntegerIn(text, low, high); };
}

// A whole number within the range of the table's option.
std::function<std::optional<int32_t>(const std::string&)> IntegerIn(std::string_view flag) {
    // The casts cut a fraction off a bound, so 0.1 would become 0; use this only for options whose
    // range has whole bounds.
    const TNumberRange range = OptionRange(flag);
    return IntegerIn(static_cast<int32_t>(range.Low), static_cast<int32_t>(range.High));
}

// "a number of channels from 1 to 10": what the option takes, its range from the table.
std::string NumberFrom(std::string_view what, std::string_view flag) {
    // The range comes from OptionRange, as it does in IntegerIn, so the message names the same
    // limits that the check applies for that flag.
    return "a number of " + std::string(what) + " from " + RangeText(OptionRange(flag));
}

// The value named by the text among the choices.
template <typename T>
std::optional<T> Choose(std::string_view text,
                        std::initializer_list<std::pair<std::string_view, T>> choices) {
    // The match is exact and case matters: comma is found, Comma is not.
    for (const auto& [name, value] : choices) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The type argument is spelled out because the compiler cannot deduce it from a nested braced
// list.
std::optional<char> ParseSeparator(const std::string& text) {
    return Choose<char>(text, {{"comma", CommaSeparator}, {"space", SpaceSeparator}, {"tab", TabSeparator}});
}

// The sections are bit flags, so both is their bitwise OR, the same value the request holds by
// default.
std::optional<int> ParseSections(const std::string& text) {
    return Choose<int>(text, {{"both", SaveCoordinates | SaveQuadripoles},
                              {"electrodes", SaveCoordinates},
                              {"quadripoles", SaveQuadripoles}});
}

// The two node counts of --grid, each at least 1, at most 1999 nodes in all.
void ReadGridNodes(TRequestReader& reader, const std::pair<std::string, std::string>& nodes,
                   TCliRequest& request) {
    // A grid shares the node limit of --line. Each count is held to it alone first, and the
    // product after that.
    const auto most = static_cast<int32_t>(OptionRange("--line").High);
    const auto columns = ParseIntegerIn(nodes.first, 1, most);
    const auto rows = ParseIntegerIn(nodes.second, 1, most);
    // The tests for missing counts come first and guard the dereferences. Both factors are within
    // the limit by then, so the product stays small: with a limit of 1999 it reaches at most 1999
    // * 1999 = 3996001, well inside 32 bits. A grid of 50 by 40 gives 2000 and is refused, 1999 by
    // 1 passes.
    if (!columns || !rows || *columns * *rows > most) {
        reader.Reject("--grid", "\"" + nodes.first + " " + nodes.second +
                                    "\" is not accepted; give two numbers of nodes NX NY, at most " +
                                    std::to_string(most) + " nodes in all");
        return;
    }
    request.Columns = *columns;
    request.Rows = *rows;
}

// Counts the source options given, so that two of them are refused rather than one silently
// winning. No source at all is accepted only with --quadripoles; with --quadripoles and --line
// together the count is 1 and the source is the line.
void ReadElectrodeSource(TRequestReader& reader, const TOptionTexts& texts, TCliRequest& request) {
    const int sources = static_cast<int>(reader.Given("--electrodes")) +
                        static_cast<int>(reader.Given("--line")) + static_cast<int>(reader.Given("--grid")) +
                        static_cast<int>(reader.Given("--electrodes-csv"));
    // A quadripole file may bring its own electrodes.
    if (sources == 0 && reader.Given("--quadripoles")) {
        request.Source = TElectrodeSource::QuadripoleFile;
        return;
    }
    if (sources != 1) {
        reader.Reject("--electrodes, --line, --grid",
                      "give exactly one of --electrodes FILE, --line N or --grid NX NY");
        return;
    }
    // Exactly one source is given from here on, so only one of the following branches applies and
    // their order does not matter.
    if (reader.Given("--electrodes-csv")) {
        request.Source = TElectrodeSource::Surveyed;
    }
    if (reader.Given("--electrodes")) {
        request.Source = TElectrodeSource::File;
        request.ElectrodeFile = texts.Electrodes;
    }
    // Does nothing unless --line was given. Rows keeps its default of 1, so a line of N electrodes
    // is N columns by 1 row.
    reader.Read("--line", texts.Line, IntegerIn("--line"), NumberFrom("electrodes", "--line"),
                request.Columns);
    if (reader.Given("--line")) {
        request.Source = TElectrodeSource::Line;
    }
    if (reader.Given("--grid")) {
        request.Source = TElectrodeSource::Grid;
        ReadGridNodes(reader, texts.Grid, request);
    }
}

// Sets Borehole and Array, which the geometry and quality groups receive later, so this has to run
// before them.
void ReadSequenceChoices(TRequestReader& reader, const TOptionTexts& texts, TCliRequest& request) {
    const bool borehole = texts.Borehole;
    request.Borehole = borehole;
    // The default array depends on the kind of survey, so it is set before the read, which
    // replaces it only when --array is given and accepted.
    request.Array = DefaultArray(borehole);
    // The parser carries the kind of survey because the surface and borehole catalogues differ.
    // Indices start at 0, so a catalogue of 20 arrays would accept 0 to 19.
    reader.Read(
        "--array", texts.Array, [&](const std::string& text) { return ParseArray(text, borehole); },
        "an index from 0 to " + std::to_string(ArrayCount(borehole) - 1) +
            " or a name: " + ArrayNames(borehole),
        request.Array);
    const std::string levels = "level numbers from 1 to 64 as in 1-6,8";
    reader.Read("--levels", texts.Levels, ParseLevelList, levels, request.FirstSpacing);
    // The colon parts the factor from the levels: 3:1-6,8 is factor 3 with levels 1 to 6 and 8.
    const std::string spacing = "a factor from 2 to 12, a colon and " + levels + " (3:1-6,8)";
    reader.Read("--spacing2", texts.Spacing2, ParseSpacingOption, spacing, request.SecondSpacing);
    reader.Read("--spacing3", texts.Spacing3, ParseSpacingOption, spacing, request.ThirdSpacing);
    reader.Read("--channels", texts.Channels, IntegerIn("--channels"), NumberFrom("channels", "--channels"),
                request.Channels);
    // This can be judged only once the array and both spacings are read. When both spacings are
    // given the message names --spacing2. If a value was refused above, the reader keeps that
    // problem and drops this one.
    if ((request.SecondSpacing || request.ThirdSpacing) && UsesFirstSpacingOnly(borehole, request.Array)) {
        const std::string array =
            borehole ? "borehole arrays use" : "the " + ArrayName(false, request.Array) + " array uses";
        reader.Reject(request.SecondSpacing ? "--spacing2" : "--spacing3",
                      "not accepted: " + array + " the first spacing only");
    }
}

// The fields are optionals that stay empty when the option is missing, which tells a value left to
// be inferred from one the user fixed.
void ReadGridOverrides(TRequestReader& reader, const TOptionTexts& texts, TGridOverrides& grid) {
    const std::string real = "a real number with a point as decimal separator, as in 2.5";
    reader.Read("--x-spacing", texts.XSpacing, ParseDecimalReal, real, grid.XSpacing);
    reader.Read("--yz-spacing", texts.YZSpacing, ParseDecimalReal, real, grid.YZSpacing);
    const auto coordinate = [](std::string_view text) { return ParseCoordinate(text); };
    const std::string offset =
        "a real number with a point as decimal separator, as in 2.5, at most 1e9 in size";
    reader.Read("--x-offset", texts.XOffset, coordinate, offset, grid.XOffset);
    reader.Read("--yz-offset", texts.YZOffset, coordinate, offset, grid.YZOffset);
    reader.Read("--x-size", texts.XSize, IntegerIn("--x-size"), NumberFrom("nodes", "--x-size"), grid.XSize);
    reader.Read("--yz-size", texts.YZSize, IntegerIn("--yz-size"), NumberFrom("nodes", "--yz-size"),
                grid.YZSize);
}

void ReadOutput(TRequestReader& reader, const TOptionTexts& texts, TCliRequest& request) {
    request.Optimise = !texts.NoOptimise;
    request.Json = texts.Json;
    request.Armr = texts.Armr;
    // The file name is taken as typed. When the option is missing the field stays empty and
    // OutputNames lists no sequence file.
    if (reader.Given("--output")) {
        request.OutputFile = texts.Output;
    }
    reader.Read("--separator", texts.Separator, ParseSeparator, "comma, space or tab", request.Separator);
    reader.Read("--sections", texts.Sections, ParseSections, "both, electrodes or quadripoles",
                request.Sections);
}

// Runs before the design options are read, since they receive InjectionTime; without
// --injection-time they get the default.
void ReadOptimisation(TRequestReader& reader, const TOptimiserOptionTexts& texts, TCliRequest& request) {
    reader.Read("--optimiser", texts.Optimiser, OptimiserFromName, "classic or fewest", request.Optimiser);
    reader.Read("--injection-time", texts.InjectionTime, ParseInjectionTime,
                NumberFrom("seconds", "--injection-time") + ", as in 4 or 2.5", request.InjectionTime);
}

// Judges the name by what follows its last dot, in any case: Line10.SVG gives svg and passes, and
// the name is returned as typed. A name without a dot has an empty suffix and is refused.
std::optional<std::string> ParsePictureFile(const std::string& text) {
    const auto dot = text.find_last_of('.');
    std::string suffix = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // std::tolower is undefined for negative values other than EOF, so each character is taken as
    // unsigned first.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return suffix == "svg" || suffix == "png" ? std::optional(text) : std::nullopt;
}

std::optional<TColourBy> ParseColour(const std::string& text) {
    return Choose<TColourBy>(text, {{"injection", TColourBy::Injection},
                                    {"pair", TColourBy::CurrentPair},
                                    {"k", TColourBy::GeometricFactor},
                                    {"level", TColourBy::Level},
                                    {"depth", TColourBy::Depth}});
}

// Zero is refused along with negative numbers: 0 fails the comparison and gives nothing, just like
// text that does not parse.
std::optional<double> ParsePositiveReal(const std::string& text) {
    const auto value = ParseDecimalReal(text);
    return value && *value > 0.0F ? std::optional<double>(*value) : std::nullopt;
}

void ReadPicture(TRequestReader& reader, const TOptionTexts& texts, TCliRequest& request) {
    reader.Read("--picture", texts.Picture, ParsePictureFile, "a file name ending in .svg or .png",
                request.PictureFile);
    reader.Read("--colour", texts.Colour, ParseColour, "injection, pair, k, level or depth",
                request.PictureColour);
    reader.Read("--k-limit", texts.KLimit, ParsePositiveReal,
                "a positive real number with a point as decimal separator, as in 1000", request.KLimit);
    // A colour has no effect without a picture. A refused --picture also leaves PictureFile empty,
    // but its own problem was recorded first and stands.
    if (!request.PictureFile && reader.Given("--colour")) {
        reader.Reject("--colour", "not accepted without --picture");
    }
    // Looks at the options themselves because DesignInjections is filled only later, by
    // ReadDesignOptions.
    const bool design = reader.Given("--design") || reader.Given("--design-time");
    if (!request.PictureFile && !design && reader.Given("--k-limit")) {
        reader.Reject("--k-limit", "not accepted without --picture (rings the points above it) or a design "
                                   "(leaves out the configurations above it)");
    }
    request.Points = texts.Points;
    // The points are added to the JSON object, so the flag would do nothing on its own.
    if (texts.Points && !texts.Json) {
        reader.Reject("--points", "not accepted without --json");
    }
}

// Tells whether the condition of a table row holds for this request. It reads Optimise,
// DesignInjections, Source and the exports, so these must have their final values. For a design
// given with --no-optimise, Optimised is false and Ordered is true.
bool Applies(TWhere where, const TCliRequest& request) {
    switch (where) {
    case TWhere::Optimised:
        // Tests whether a budget is present, not its size: an empty optional means the run is no
        // design.
        return request.Optimise && !request.DesignInjections;
    case TWhere::Ordered:
        return request.Optimise || request.DesignInjections;
    case TWhere::Designed:
        return request.DesignInjections.has_value();
    case TWhere::SurveyedPositions:
        return request.Source == TElectrodeSource::Surveyed;
    case TWhere::Export:
        return !request.Exchange.Exports.empty();
    case TWhere::Always:
        break;
    }
    // Reached for Always. The switch has no default label, which lets compilers warn when a new
    // TWhere value is not handled.
    return true;
}

// An option given where it does not shape the plan is refused, never dropped.
void RefuseWhereNotApplying(TRequestReader& reader, const TCliRequest& request) {
    // Goes through the table in its own order, so of several options that do not apply the first
    // row is reported, provided nothing was refused earlier.
    for (const TPlanOptionRow& row : PlanOptionRows()) {
        const std::string flag(row.Flag);
        if (reader.Given(flag) && !Applies(row.Applies, request)) {
            // An option for optimised runs can fail for two reasons, a design or no optimisation.
            // The design has its own message, which is used even when both hold.
            const bool design = row.Applies == TWhere::Optimised && request.DesignInjections;
            reader.Reject(flag, std::string(design ? NotForADesign() : WhereItDoesNotApply(row.Applies)));
        }
    }
}

// The help of each option of the table ends with what it accepts and its default, as the table holds
// them: "(0.1 to 600 s; default 4)".
void DescribeFromTable(TCliApp& app) {
    // Appends to the descriptions in place, so a second call on the same app would repeat the
    // text. It is called only on the way to printing the help.
    for (CLI::Option* option : app.get_options()) {
        const std::vector<std::string>& names = option->get_lnames();
        // CLI11 keeps long names without their dashes, so these are put back for the lookup. Only
        // the first long name is tried; an option without one, or without a row, keeps its
        // description.
        const TPlanOptionRow* row = names.empty() ? nullptr : FindPlanOption("--" + names.front());
        if (row == nullptr || (row->Range.empty() && row->Default.empty())) {
            continue;
        }
        std::string accepted = row->Range;
        if (!row->Default.empty()) {
            // A row with no range but a default of 4 gives "default 4"; with a range before it the
            // parts are joined by a semicolon.
            accepted += (accepted.empty() ? "default " : "; default ") + row->Default;
        }
        option->description(option->get_description() + " (" + accepted + ")");
    }
}

// The missing request marks the failure. The third member, the text for standard output, stays
// empty, and the problem goes into the error text.
TCliParse Rejected(const std::string& problem) {
    return {std::nullopt, BadInputExit, {}, "varanel-cli: " + problem};
}

} // namespace

// Makes the same declarations as ParseCliOptions and reads the names back without parsing, so the
// list follows DeclareOptions by itself. The texts serve only as targets for the bindings. An
// option with two long names adds two entries.
std::vector<std::string> CliOptionFlags() {
    TCliApp app;
    TOptionTexts texts;
    DeclareOptions(app, texts);
    std::vector<std::string> flags;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            flags.push_back("--" + name);
        }
    }
    return flags;
}

TCliParse ParseCliOptions(const std::vector<std::string>& arguments) {
    TCliApp app{"Plans a measurement sequence for a resistivity survey: reads or places the electrodes, "
                "generates the quadripoles of an array, optimises them for multi-channel acquisition, "
                "prints the statistics and writes a sequence file.",
                "varanel-cli", arguments};
    app.footer("Example:\n  varanel-cli --line 10 --levels 1-6 --output line10.txt");
    TOptionTexts texts;
    DeclareOptions(app, texts);
    // Holds pointers into the argument strings, which stay unchanged during the parse. The program
    // name goes first because CLI11 does not treat argv[0] as an argument; without it the first
    // real argument would be lost.
    std::vector<const char*> argv{"varanel-cli"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // CLI11 reports both help and bad input by exceptions. CallForHelp derives from ParseError, so
    // it must be caught first, or --help would end as bad input with status 2.
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // The ranges and defaults must be in the descriptions before help() formats them.
        DescribeFromTable(app);
        return {std::nullopt, 0, app.help(), {}};
    } catch (const CLI::ParseError& error) {
        return Rejected(OneLine(error.what()) + " (varanel-cli --help lists the options)");
    }
    // Answered before any value is checked, so --version succeeds even beside a value that the
    // readers would refuse. Arguments that CLI11 cannot parse have failed already.
    if (texts.Version) {
        return {std::nullopt, 0, "varanel-cli " VARANEL_VERSION "\n", {}};
    }
    TCliRequest request;
    TRequestReader reader(app);
    // The order of these calls matters twice: it decides which of several problems is reported,
    // and it sets values before later steps take them.
    ReadElectrodeSource(reader, texts, request);
    ReadSequenceChoices(reader, texts, request);
    ReadGridOverrides(reader, texts, request.Grid);
    ReadOutput(reader, texts, request);
    // The readers that take a callback pass their problems on to the same Reject, so the first
    // problem stands across all groups.
    ReadExchangeOptions(
        app, texts.Exchange, request.Exchange,
        [&](const std::string& option, const std::string& problem) { reader.Reject(option, problem); });
    ReadOptimisation(reader, texts.Optimisation, request);
    ReadPicture(reader, texts, request);
    ReadGeometryOptions(
        app, texts.Geometry, request.Borehole, request.Geometry,
        [&](const std::string& option, const std::string& problem) { reader.Reject(option, problem); });
    ReadQualityOptions(
        app, texts.Quality, request.Borehole, request.Array, request.Quality,
        [&](const std::string& option, const std::string& problem) { reader.Reject(option, problem); });
    // Needs the quadripole file from ReadExchangeOptions and the time from ReadOptimisation, so it
    // follows both. An empty result means the run is no design.
    request.DesignInjections = ReadDesignOptions(
        app, texts.Design, request.InjectionTime, request.Exchange.QuadripoleFile.has_value(),
        [&](const std::string& option, const std::string& problem) { reader.Reject(option, problem); });
    // The limit of --k-limit is handed on only when there is a design budget; without one it
    // belongs to the picture alone.
    request.Design = ReadDesignModel(
        app, texts.Design, request.DesignInjections ? request.KLimit : std::nullopt,
        [&](const std::string& option, const std::string& problem) { reader.Reject(option, problem); });
    // Comes last because the conditions depend on the source, the exports, the optimisation and
    // the design budget together.
    RefuseWhereNotApplying(reader, request);
    // Problems are looked at only here. The steps above are all called even after one is found,
    // and the partly filled request is then discarded.
    if (!reader.Problem().empty()) {
        return Rejected(reader.Problem());
    }
    return {request, 0, {}, {}};
}
