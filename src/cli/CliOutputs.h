#pragma once

#include "files/FileSetSave.h"

#include <vector>

struct TCliRequest;

// The files a request names (--output, each --export, --picture), in the order they are written, each
// labelled with its option. A run writes them together in one TFileSetSave: all of them or none.
std::vector<TFileSetSave::TNamed> OutputNames(const TCliRequest& request);
