// Reads arbitrary bytes as a quadripole list and as a table of surveyed positions, stores what was read
// and writes every export of the result; then reads the same bytes as a file, through the bounded
// loader the front ends use.
#include "files/QuadripoleList.h"
#include "files/SequenceExport.h"
#include "files/SurveyedPositionsReader.h"
#include "generate/GridFit.h"
#include "model/GridInference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes written to an in-memory file and read by name, as the readers read the operator's files.
void ReadAsFile(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("varanel-fuzz", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
        return;
    }
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    ReadQuadripoleListFile(name);
    ReadSurveyedPositionsFile(name);
}

} // namespace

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
    ReadAsFile(data, size);
    return 0;
}
