#pragma once

#include <string>

// The temporary files of a save stand in the folder of the file saved and are named after it,
// ".<name>.varanel-save-XXXXXX" with six letters or digits, so that one left by an interrupted save is
// recognised and removed by the next save of that file.

// Creates a new temporary twin of the target, readable and writable as the umask allows; answers its
// descriptor (or -1 with errno set) and its name.
int CreateTemporaryTwin(const std::string& target, std::string& temporaryName);

// Removes the temporary twins of the target that interrupted saves left behind.
void RemoveLeftoverTwins(const std::string& target);

// The folder of a path ("." for a bare name) and its last component.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
