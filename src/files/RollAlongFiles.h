#pragma once

#include "plan/RollAlong.h"

#include <string>
#include <vector>

// The file of roll k (from 1) beside the output file: "line.txt" gives "line-roll01.txt".
std::string RollFileName(const std::string& outputFile, int roll);

// Writes each roll's sequence file beside the output file (RollFileName), in the cable's own numbers,
// with the sections and separator of a sequence file; `files` gets the names written. Answers the
// first file that cannot be written, in one line, or an empty text.
std::string WriteRollFiles(const TRollAlongPlan& plan, const std::string& outputFile, int sections,
                           char separator, std::vector<std::string>& files);
