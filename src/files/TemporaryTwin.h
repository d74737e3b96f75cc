#pragma once

#include <string>
#include <vector>

// The temporary files of a save stand in the folder of the file saved and are named after it,
// ".<name>.varanel-save-XXXXXX" with six letters or digits, so that one left by an interrupted save is
// recognised and removed by the next save of that file.

// Creates a new temporary twin of the target, readable and writable as the umask allows; answers its
// descriptor (or -1 with errno set) and its name.
int CreateTemporaryTwin(const std::string& target, std::string& temporaryName);

// Gives the existing target a second name that is a temporary twin (a hard link), so that its content
// outlives its replacement until the twin is removed; answers the twin's name, or an empty text when
// the target does not exist or the folder takes no link.
std::string LinkTemporaryTwin(const std::string& target);

// Removes the temporary twins of the target that interrupted saves left behind.
void RemoveLeftoverTwins(const std::string& target);
// The same for many targets, reading each folder once.
void RemoveLeftoverTwins(const std::vector<std::string>& targets);

// The folder of a path ("." for a bare name) and its last component.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
