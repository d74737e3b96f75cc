#pragma once

#include "cli/CliExchange.h"
#include "cli/CliGeometryOptions.h"
#include "cli/CliQualityOptions.h"
#include "draw/PictureOptions.h"
#include "files/SequenceFile.h"
#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the electrodes of a run come from: a sequence file, a line or grid of nodes, surveyed positions,
// or the quadripole file itself.
enum class TElectrodeSource { File, Line, Grid, Surveyed, QuadripoleFile };

// Grid fields given on the command line; each one given overrides the inferred value. The offsets are
// real coordinates, held once the origin (--origin) is subtracted.
struct TGridOverrides {
    std::optional<float> XSpacing;
    std::optional<float> YZSpacing;
    std::optional<double> XOffset;
    std::optional<double> YZOffset;
    std::optional<int32_t> XSize;
    std::optional<int32_t> YZSize;
};

// One run of varanel-cli, every value checked.
struct TCliRequest {
    TElectrodeSource Source = TElectrodeSource::Line;
    std::string ElectrodeFile;
    // Nodes of the --line or --grid placement.
    int32_t Columns = 1;
    int32_t Rows = 1;
    bool Borehole = false;
    // Index in the surface or borehole catalogue.
    int32_t Array = 0;
    TSpacing FirstSpacing{1.0F, {1}};
    std::optional<TSpacing> SecondSpacing;
    std::optional<TSpacing> ThirdSpacing;
    int32_t Channels = 10;
    TGridOverrides Grid;
    bool Optimise = true;
    std::optional<std::string> OutputFile;
    char Separator = '\t';
    int Sections = SaveCoordinates | SaveQuadripoles;
    bool Json = false;
    // The average relative model resolution is measured (always for a design).
    bool Armr = false;
    TExchangeRequest Exchange;
    TOptimiser Optimiser = TOptimiser::Classic;
    // Seconds one injection takes, for the acquisition time.
    double InjectionTime = DefaultInjectionTime;
    // The picture of the computed sequence: its file (.svg or .png), colours and |K| limit.
    std::optional<std::string> PictureFile;
    // None takes the view's own: pseudo-depth for plan views, injection for sections.
    std::optional<TColourBy> PictureColour;
    std::optional<double> KLimit;
    // The JSON gains each quadripole's plotting point, injection number and K.
    bool Points = false;
    // Fitting a grid to surveyed positions, and roll-along.
    TGeometryRequest Geometry;
    // The multiple-gradient separations, reciprocals and polarisation.
    TQualityRequest Quality;
    // The budget, in injections, of a survey designed for resolution in place of the array.
    std::optional<int32_t> DesignInjections;
    // The design's noise model, K limit and polarisation choice.
    TDesignOptions Design;
};

// What the command line asks for: a run, or text to show and an exit status.
struct TCliParse {
    std::optional<TCliRequest> Request;
    // Without a request: 0 after --help or --version, 2 for bad input.
    int ExitCode = 0;
    // The help or version text, for standard output.
    std::string Output;
    // One line naming the option and the values it accepts, for standard error.
    std::string Error;
};

inline constexpr int BadInputExit = 2;
inline constexpr int WriteFailureExit = 1;

// Reads the arguments that follow the program name.
TCliParse ParseCliOptions(const std::vector<std::string>& arguments);

// The long names of every option the command line takes, "--help" among them.
std::vector<std::string> CliOptionFlags();
