#pragma once

#include "files/FileSetSave.h"
#include "plan/RollAlong.h"

#include <string>
#include <vector>

// The file of roll k (from 1) of `rolls` beside the output file, numbered with as many digits as the
// last roll needs, at least two: "line.txt" gives "line-roll01.txt", or "line-roll001.txt" in a plan
// of 100 rolls or more.
std::string RollFileName(const std::string& outputFile, int32_t roll, int32_t rolls);

// Why the output file cannot name roll files ("... is a device ..."), or an empty text: the roll
// files stand beside it, so it must be a regular file or a name not yet taken.
std::string RollStemRefusal(const std::string& outputFile);

// The roll files of a plan being written: each roll's sequence file (RollFileName, in the cable's
// own numbers, with the sections and separator given) staged into the set as the roll is planned,
// so that no more than one roll's document is held. The set is committed by its owner.
class TRollFileStaging {
  public:
    TRollFileStaging(TFileSetSave& set, std::string label, std::string outputFile, int32_t rolls,
                     int sections, char separator);

    // The visit for PlanRollAlong: stages the roll's file, and stops the plan at the first failure.
    TRollVisit Visit();

    // The first failure ("<label>: Cannot ..."), or an empty text.
    const std::string& Problem() const { return Failure; }
    // The roll files staged, in roll order.
    const std::vector<std::string>& Files() const { return Staged; }

  private:
    TFileSetSave& Set;
    std::string Label;
    std::string OutputFile;
    int32_t Rolls;
    int Sections;
    char Separator;
    std::string Failure;
    std::vector<std::string> Staged;
};

// Roll files of the output file's name in its folder that the plan of `rolls` rolls does not write
// (left by an earlier plan of more rolls, or numbered with other digits), by name.
std::vector<std::string> OlderRollFiles(const std::string& outputFile, int32_t rolls);

// One line naming them, or an empty text when there are none.
std::string DescribeOlderRollFiles(const std::vector<std::string>& older, int32_t rolls);
