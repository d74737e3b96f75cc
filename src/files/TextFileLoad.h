#pragma once

#include <optional>
#include <string>

// The whole content of a text file, or nothing with the reason in problem.
std::optional<std::string> LoadTextFile(const std::string& fileName, std::string& problem);
