// Reads arbitrary bytes as a sequence file, infers the grid of what was read and writes it again.
#include "files/SequenceFile.h"
#include "model/GridInference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto sequence = std::make_unique<TSequence>();
    const TReadResult result =
        ReadSequenceText(*sequence, std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.Count < 0 || result.Count != sequence->NbNodes) {
        __builtin_trap();
    }
    InferGridX(*sequence);
    InferGridY(*sequence);
    InferGridZ(*sequence);
    SequenceFileText(*sequence, SaveCoordinates | SaveQuadripoles, ',');
    return 0;
}
