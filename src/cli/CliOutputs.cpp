#include "cli/CliOutputs.h"

#include "cli/CliOptions.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace {

// The file a name stands for: the file its save writes, as an absolute path with symbolic links and
// dots resolved as far as the path exists.
std::string SameFileKey(const std::string& file) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(SaveTarget(file), error);
    return error ? std::filesystem::absolute(SaveTarget(file), error).lexically_normal().string()
                 : resolved.string();
}

} // namespace

std::string TCliOutputs::CheckNames(const std::vector<TNamed>& names) {
    std::map<std::string, const TNamed*> seen;
    for (const TNamed& name : names) {
        if (name.File.empty()) {
            return name.Option + ": \"\" is not accepted; give a file name";
        }
        const auto [found, added] = seen.emplace(SameFileKey(name.File), &name);
        if (!added) {
            return name.Option + ": \"" + name.File + "\" is the file " + found->second->Option +
                   " writes (\"" + found->second->File + "\"); give each output its own file";
        }
    }
    return {};
}

void TCliOutputs::Add(const std::string& option, const std::string& file, std::string bytes) {
    Outputs.push_back({{option, file}, std::move(bytes), {}});
}

std::string TCliOutputs::WriteAll() {
    std::string problem = Stage();
    if (problem.empty()) {
        problem = Commit(true);
    }
    if (problem.empty()) {
        problem = Commit(false);
    }
    Discard();
    return problem;
}

std::string TCliOutputs::Stage() {
    for (TOutput& output : Outputs) {
        const TWriteResult staged = StageFileSave(output.Name.File, output.Bytes, output.Staged);
        output.Bytes.clear();
        if (!staged.Written()) {
            return output.Name.Option + ": " + DescribeWriteResult(staged, output.Name.File);
        }
    }
    return {};
}

std::string TCliOutputs::Commit(bool inPlace) {
    for (TOutput& output : Outputs) {
        if ((output.Staged.Way != TStagedSave::TWay::Rename) != inPlace) {
            continue;
        }
        const TWriteResult written = CommitFileSave(output.Staged);
        if (!written.Written()) {
            return output.Name.Option + ": " + DescribeWriteResult(written, output.Name.File);
        }
    }
    return {};
}

void TCliOutputs::Discard() {
    for (TOutput& output : Outputs) {
        DiscardFileSave(output.Staged);
    }
}

std::vector<TCliOutputs::TNamed> OutputNames(const TCliRequest& request) {
    std::vector<TCliOutputs::TNamed> names;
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
