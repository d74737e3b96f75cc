#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TTempFolder {
  public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The path of name inside the folder.
    std::string File(std::string_view name) const;
    // Creates the file name in the folder with the given bytes and answers its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // Every entry of the folder, by name.
    std::vector<std::string> Entries() const;

  private:
    std::filesystem::path Path;
};

// The whole content of a file.
std::string ReadBytes(const std::string& fileName);
