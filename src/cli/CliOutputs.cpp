/*
 * Lists the output files of a run in the order sequence file, exports, picture; outputs not asked
 * for add nothing, so the list may be empty.
 */
#include "cli/CliOutputs.h"

#include "cli/CliOptions.h"

std::vector<TFileSetSave::TNamed> OutputNames(const TCliRequest& request) {
    std::vector<TFileSetSave::TNamed> names;
    if (request.OutputFile) {
        names.push_back({"--output", *request.OutputFile});
    }
    for (const TExportRequest& exported : request.Exchange.Exports) {
        names.push_back({"--export", exported.File});
    }
    if (request.PictureFile) {
        names.push_back({"--picture", *request.PictureFile});
    }
    return names;
}
