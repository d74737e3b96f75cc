#pragma once

#include "files/SafeFileSave.h"

#include <string>
#include <vector>

// The files one run writes (--output, each --export, --picture), written together: every file is
// written to a temporary twin first and the twins replace their targets only when all of them were
// written, so a run that fails on one output changes no other file.
class TCliOutputs {
  public:
    // One file named on the command line, by its option.
    struct TNamed {
        std::string Option;
        std::string File;
    };

    // Checks the names before anything is computed: none empty, no file named twice (also through
    // another path or a symbolic link). Answers the problem, or an empty text.
    static std::string CheckNames(const std::vector<TNamed>& names);

    void Add(const std::string& option, const std::string& file, std::string bytes);

    // Stages every file, then replaces the targets; answers the first failure ("--export: Cannot ..."),
    // or an empty text. Files written in place (devices) are written before any other target changes.
    std::string WriteAll();

  private:
    struct TOutput {
        TNamed Name;
        std::string Bytes;
        TStagedSave Staged;
    };
    std::string Stage();
    std::string Commit(bool inPlace);
    void Discard();

    std::vector<TOutput> Outputs;
};

struct TCliRequest;

// The files a request names, in the order they are written.
std::vector<TCliOutputs::TNamed> OutputNames(const TCliRequest& request);
