#include "files/TextFileLoad.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::string> LoadTextFile(const std::string& fileName, std::string& problem) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        problem = "cannot open \"" + fileName + "\": " + std::strerror(errno);
        return std::nullopt;
    }
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(fileName, sizeError);
        !sizeError && size > LargestFileBytes) {
        problem = "\"" + fileName + "\" is larger than 64 MB; these files are far smaller";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        problem = "cannot read \"" + fileName + "\"";
        return std::nullopt;
    }
    return text.str();
}
