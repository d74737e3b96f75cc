#include "cli/CliSurvey.h"

#include "cli/CliGeometry.h"
#include "cli/ElectrodePlacement.h"
#include "cli/EmptyPlan.h"
#include "cli/OriginAdvice.h"
#include "files/SequenceFile.h"
#include "model/GridCheck.h"
#include "model/GridInference.h"

namespace {

std::string ReadElectrodes(TSequence& sequence, const std::string& fileName) {
    const TReadResult result = ReadSequenceFile(sequence, fileName);
    const std::string file = "\"" + fileName + "\"";
    if (result.CoordinateFileError) {
        return "--electrodes: " + std::string(CoordinateFileErrorMessage) + " in " + file + " (" +
               result.Detail + ")";
    }
    if (result.Count == 0) {
        return "--electrodes: no electrodes in " + file +
               (result.Detail.empty() ? "" : " (" + result.Detail + ")");
    }
    return {};
}

template <typename T> void Override(T& field, const std::optional<T>& given) {
    if (given) {
        field = *given;
    }
}

// The offsets given are real coordinates: the document holds them less its origin.
void OverrideGrid(TSequence& sequence, const TGridOverrides& grid, bool borehole) {
    Override(sequence.XGridSpacing, grid.XSpacing);
    Override(sequence.YZGridSpacing, grid.YZSpacing);
    if (grid.XOffset) {
        sequence.XGridOffset = HeldCoordinate(*grid.XOffset, sequence.Origin.X);
    }
    if (grid.YZOffset) {
        sequence.YZGridOffset =
            HeldCoordinate(*grid.YZOffset, borehole ? sequence.Origin.Z : sequence.Origin.Y);
    }
    Override(sequence.XGridSize, grid.XSize);
    Override(sequence.YZGridSize, grid.YZSize);
}

// The grid of electrodes read from a file: inferred as the desktop set-up does, then overridden.
void InferGrid(TSequence& sequence, const TCliRequest& request) {
    InferGridX(sequence);
    if (request.Borehole) {
        InferGridZ(sequence);
    } else {
        InferGridY(sequence);
    }
    OverrideGrid(sequence, request.Grid, request.Borehole);
}

// The grid of a --line or --grid placement, as inference finds it on the placed electrodes unless
// the grid options say otherwise: the nodes placed, 1 m apart from the origin, spacing 0 on an axis
// of one node.
void SetPlacementGrid(TSequence& sequence, const TCliRequest& request) {
    const auto unitSpacing = [](int32_t nodes) { return nodes > 1 ? 1.0F : 0.0F; };
    sequence.XGridOffset = 0.0F;
    sequence.YZGridOffset = 0.0F;
    sequence.XGridSpacing = unitSpacing(request.Columns);
    sequence.YZGridSpacing = unitSpacing(request.Rows);
    sequence.XGridSize = request.Columns;
    sequence.YZGridSize = request.Rows;
    OverrideGrid(sequence, request.Grid, request.Borehole);
}

// Why the placement does not fit on the grid's nodes, or an empty text.
std::string PlacementProblem(const TSequence& sequence, const TCliRequest& request) {
    const auto fewer = [](const char* option, int32_t size, int32_t placed, const char* lines) {
        return std::string(option) + ": " + std::to_string(size) + " is fewer than the " +
               std::to_string(placed) + " " + lines + " of the placed electrodes";
    };
    if (sequence.XGridSize < request.Columns) {
        return fewer("--x-size", sequence.XGridSize, request.Columns, "columns");
    }
    if (sequence.YZGridSize < request.Rows) {
        return fewer("--yz-size", sequence.YZGridSize, request.Rows, "rows");
    }
    return {};
}

bool Placed(const TCliRequest& request) {
    return request.Source == TElectrodeSource::Line || request.Source == TElectrodeSource::Grid;
}

// Why an offset given cannot be held within the tolerance once the origin is subtracted, with the
// origin to give instead, one line for each offset; an empty text when both are held.
std::string OffsetProblem(const TCliRequest& request) {
    const TOrigin origin = request.Exchange.Origin.value_or(TOrigin{});
    const bool borehole = request.Borehole;
    const double x = request.Grid.XOffset.value_or(origin.X);
    const double yz = request.Grid.YZOffset.value_or(borehole ? origin.Z : origin.Y);
    const std::vector<std::string> lost = OffsetPrecisionProblems(x, yz, origin, borehole);
    if (lost.empty()) {
        return {};
    }
    const auto option = [](const std::string& line) {
        return std::string(line[0] == 'X' ? "--x-offset: " : "--yz-offset: ");
    };
    std::string text =
        option(lost[0]) + OriginAdvice("offsets", SuggestedOffsetOrigin(x, yz, origin, borehole));
    for (const std::string& line : lost) {
        text += "\n" + option(line) + line;
    }
    return text;
}

// Reads the electrodes, from a sequence file or another tool's file, and infers their grid; or sets
// the grid of the placement. The document takes the origin. Answers the problem with them, or an
// empty text.
std::string SetElectrodeGrid(TSequence& sequence, const TCliRequest& request, TSurveyedRun& surveyed) {
    sequence.Origin = request.Exchange.Origin.value_or(TOrigin{});
    if (Placed(request)) {
        SetPlacementGrid(sequence, request);
        return PlacementProblem(sequence, request);
    }
    std::string problem = request.Source == TElectrodeSource::File
                              ? ReadElectrodes(sequence, request.ElectrodeFile)
                              : ReadExchangeElectrodes(sequence, request.Exchange, request.Borehole);
    if (problem.empty()) {
        InferGrid(sequence, request);
        const bool saved = request.Source == TElectrodeSource::File && !request.Borehole &&
                           TakeSavedPositions(sequence, request.ElectrodeFile, surveyed);
        if (!saved) {
            FitGridWhereNeeded(sequence, request, surveyed);
        }
    }
    return problem;
}

void SetArrayAndSpacings(TSequence& sequence, const TCliRequest& request) {
    (request.Borehole ? sequence.BoreholeArrayType : sequence.ArrayType) = request.Array;
    sequence.Spacings[0] = request.FirstSpacing;
    Override(sequence.Spacings[1], request.SecondSpacing);
    Override(sequence.Spacings[2], request.ThirdSpacing);
    sequence.NbChannel = request.Channels;
    if (request.Quality.GradientSeparations) {
        sequence.GradientSeparations = *request.Quality.GradientSeparations;
    }
}

} // namespace

std::string PrepareSurvey(TSequence& sequence, const TCliRequest& request, TSurveyedRun* surveyed) {
    TSurveyedRun unkept;
    std::string problem = OffsetProblem(request);
    if (problem.empty()) {
        problem = SetElectrodeGrid(sequence, request, surveyed != nullptr ? *surveyed : unkept);
    }
    if (problem.empty()) {
        problem = OnePointProblem(sequence, request);
    }
    if (problem.empty()) {
        problem = GridProblem(sequence, request.Borehole);
    }
    if (!problem.empty()) {
        return problem;
    }
    if (Placed(request)) {
        PlaceElectrodesOnGrid(sequence, request.Columns, request.Rows, request.Borehole);
    }
    SetArrayAndSpacings(sequence, request);
    if (request.Exchange.QuadripoleFile) {
        return LoadQuadripoleFile(sequence, *request.Exchange.QuadripoleFile,
                                  request.Source == TElectrodeSource::QuadripoleFile, request.Borehole);
    }
    return {};
}
