#include "files/TextFileLoad.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

std::optional<std::string> LoadTextFile(const std::string& fileName, std::string& problem) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        problem = "cannot open \"" + fileName + "\": " + std::strerror(errno);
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
