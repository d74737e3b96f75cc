// Parses arbitrary command lines: the input is the arguments, separated by NUL bytes.
#include "cli/CliOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr size_t MaxArguments = 64;

std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size && arguments.size() <= MaxArguments; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TCliParse parse = ParseCliOptions(Arguments(data, size));
    // Exactly one outcome: a run, or an exit status with text that stays on one line when it is an error.
    const bool rejected = !parse.Error.empty();
    if (parse.Request.has_value() == (rejected || !parse.Output.empty()) ||
        (rejected && (parse.ExitCode != BadInputExit || parse.Error.find('\n') != std::string::npos))) {
        __builtin_trap();
    }
    return 0;
}
