#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Files larger than this are refused: sequence files and lists are well below 1 MB.
inline constexpr size_t LargestFileBytes = 64U * 1024U * 1024U;

// The whole content of a text file, or nothing with the reason in problem; a file larger
// than LargestFileBytes is refused.
std::optional<std::string> LoadTextFile(const std::string& fileName, std::string& problem);
