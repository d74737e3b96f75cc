#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A list of whole numbers as the operator types it: numbers and ranges separated by commas, as in
// "1-6,8".

// Sets flags[n - 1] to 1 for every number n of the list, numbers from 1 to the flag count. False when
// an item is not a number in range or a range that runs backwards; the flags are then partly set.
bool SelectNumberList(std::string_view text, std::span<uint8_t> flags);

// The numbers whose flag is set, with runs of three or more written as ranges: "1-3,8".
std::string NumberListText(std::span<const uint8_t> flags);
