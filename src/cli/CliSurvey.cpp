#include "cli/CliSurvey.h"

#include "cli/ElectrodePlacement.h"
#include "files/SequenceFile.h"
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

void SetGrid(TSequence& sequence, const TCliRequest& request) {
    InferGridX(sequence);
    if (request.Borehole) {
        InferGridZ(sequence);
    } else {
        InferGridY(sequence);
    }
    const TGridOverrides& grid = request.Grid;
    Override(sequence.XGridSpacing, grid.XSpacing);
    Override(sequence.YZGridSpacing, grid.YZSpacing);
    Override(sequence.XGridOffset, grid.XOffset);
    Override(sequence.YZGridOffset, grid.YZOffset);
    Override(sequence.XGridSize, grid.XSize);
    Override(sequence.YZGridSize, grid.YZSize);
}

void SetArrayAndSpacings(TSequence& sequence, const TCliRequest& request) {
    (request.Borehole ? sequence.BoreholeArrayType : sequence.ArrayType) = request.Array;
    sequence.Spacings[0] = request.FirstSpacing;
    Override(sequence.Spacings[1], request.SecondSpacing);
    Override(sequence.Spacings[2], request.ThirdSpacing);
    sequence.NbChannel = request.Channels;
}

} // namespace

std::string PrepareSurvey(TSequence& sequence, const TCliRequest& request) {
    if (request.Source == TElectrodeSource::File) {
        if (std::string problem = ReadElectrodes(sequence, request.ElectrodeFile); !problem.empty()) {
            return problem;
        }
    } else if (request.Source == TElectrodeSource::Surveyed ||
               request.Source == TElectrodeSource::QuadripoleFile) {
        if (std::string problem = ReadExchangeElectrodes(sequence, request.Exchange); !problem.empty()) {
            return problem;
        }
    } else {
        PlaceElectrodesOnGrid(sequence, request.Columns, request.Rows, request.Borehole);
    }
    SetGrid(sequence, request);
    SetArrayAndSpacings(sequence, request);
    if (request.Exchange.QuadripoleFile) {
        return LoadQuadripoleFile(sequence, *request.Exchange.QuadripoleFile,
                                  request.Source == TElectrodeSource::QuadripoleFile);
    }
    return {};
}
