#include "ui/SaveTogether.h"

std::string SaveTogether(const std::vector<TFileContents>& files) {
    std::vector<TStagedSave> staged(files.size());
    for (size_t k = 0; k < files.size(); ++k) {
        const TWriteResult result = StageFileSave(files[k].Name, files[k].Bytes, staged[k]);
        if (!result.Written()) {
            for (size_t done = 0; done < k; ++done) {
                DiscardFileSave(staged[done]);
            }
            return DescribeWriteResult(result, files[k].Name);
        }
    }
    // Files written in place (devices) go first: when one fails, no other target changes.
    std::string problem;
    for (const bool inPlace : {true, false}) {
        for (size_t k = 0; k < files.size(); ++k) {
            if ((staged[k].Way != TStagedSave::TWay::Rename) != inPlace) {
                continue;
            }
            if (!problem.empty()) {
                DiscardFileSave(staged[k]);
                continue;
            }
            if (const TWriteResult result = CommitFileSave(staged[k]); !result.Written()) {
                problem = DescribeWriteResult(result, files[k].Name);
            }
        }
    }
    return problem;
}
