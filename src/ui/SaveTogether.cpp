/*
 * Stages the files in order, stops at the first problem and commits only after the last one.
 */
#include "ui/SaveTogether.h"

#include "files/FileSetSave.h"

std::string SaveTogether(const std::vector<TFileContents>& files) {
    TFileSetSave set;
    for (const TFileContents& file : files) {
        if (std::string problem = set.Stage({}, file.Name, file.Bytes); !problem.empty()) {
            return problem;
        }
    }
    return set.Commit();
}
