#pragma once

#include "files/SafeFileSave.h"

#include <string>
#include <vector>

// One file of a set the desktop writes together (a sequence file and its positions, an export and its
// electrode file).
struct TFileContents {
    std::string Name;
    std::string Bytes;
};

// Writes the files together: every one is staged before any target changes, so that a failure
// leaves them all as they were; then the stages are committed. Answers an empty text, or the first
// failure in one line for the operator.
std::string SaveTogether(const std::vector<TFileContents>& files);
