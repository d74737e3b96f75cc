// Reads arbitrary bytes as a quadripole list and as a table of surveyed positions, stores what was read
// and writes every export of the result.
#include "files/QuadripoleList.h"
#include "files/SequenceExport.h"
#include "files/SurveyedPositions.h"
#include "generate/GridFit.h"
#include "model/GridInference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto sequence = std::make_unique<TSequence>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TSurveyedRead positions = ReadSurveyedPositionsText(text);
    const TOrigin origin = positions.Positions.empty() ? TOrigin{} : SuggestedOrigin(positions.Positions);
    PrecisionProblems(positions.Positions, origin);
    StoreSurveyedPositions(*sequence, positions.Positions, origin);
    InferGridX(*sequence);
    InferGridY(*sequence);
    FindOffGridElectrodes(*sequence, false);
    const TListRead list = ReadQuadripoleListText(text);
    if (CheckQuadripoleList(list.List, *sequence).empty()) {
        StoreQuadripoleList(*sequence, list.List);
    }
    const TExportOptions remote{TRemotePosition{-99999.0, 0.0, 0.0}};
    for (const TExportFormat format :
         {TExportFormat::Pygimli, TExportFormat::R2, TExportFormat::Resipy, TExportFormat::ResipyElectrodes,
          TExportFormat::R3t, TExportFormat::R3tElectrodes, TExportFormat::Csv}) {
        ExportSequenceText(format, *sequence, false);
        ExportSequenceText(format, *sequence, true, remote);
    }
    return 0;
}
