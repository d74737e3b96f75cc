#pragma once

#include <cstdint>
#include <string>

// What the operator is told when the table's capacity cut the sequence short: "the sequence was cut at
// 16000 quadripoles: 41234 quadripoles of the request were not generated"; empty when nothing was cut.
std::string CutSequenceNotice(int64_t quadripolesNotGenerated);
