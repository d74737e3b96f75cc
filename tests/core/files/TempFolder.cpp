/*
 * Gives a test a new folder under the system's temporary directory and removes it with its
 * contents when the object is destroyed.
 */
#include "TempFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <cstdlib>

TTempFolder::TTempFolder() {
    // mkdtemp writes the chosen name over the six X, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "varanel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    Path = pattern;
}

TTempFolder::~TTempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}

std::string TTempFolder::File(std::string_view name) const {
    return (Path / name).string();
}

std::string TTempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string fileName = File(name);
    // The unnamed stream closes at the end of this statement, before the name is returned.
    std::ofstream(fileName, std::ios::binary) << bytes;
    return fileName;
}

std::vector<std::string> TTempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
