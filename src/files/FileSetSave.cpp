#include "files/FileSetSave.h"

#include <filesystem>
#include <system_error>

namespace {

std::string Absolute(const std::string& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? std::filesystem::path(file) : absolute).lexically_normal().string();
}

} // namespace

TFileSetSave::~TFileSetSave() {
    Discard();
}

std::string TFileSetSave::FileKey(const std::string& file) {
    // Absolute first: a relative name of a file that does not exist yet would otherwise stay relative
    // while another spelling of it is resolved.
    const std::string target = SaveTarget(Absolute(file));
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? Absolute(target) : resolved.lexically_normal().string();
}

std::string TFileSetSave::CheckNames(const std::vector<TNamed>& names) {
    std::map<std::string, const TNamed*> seen;
    for (const TNamed& name : names) {
        if (name.File.empty()) {
            return name.Label + ": \"\" is not accepted; give a file name";
        }
        const auto [found, added] = seen.emplace(FileKey(name.File), &name);
        if (!added) {
            return name.Label + ": \"" + name.File + "\" is the file " + found->second->Label +
                   " writes (\"" + found->second->File + "\"); give each output its own file";
        }
    }
    return {};
}

std::string TFileSetSave::Stage(const std::string& label, const std::string& file, std::string_view bytes) {
    const auto [found, added] = Keys.emplace(FileKey(file), Members.size());
    if (!added) {
        const TNamed& first = Members[found->second].Name;
        return label + ": \"" + file + "\" is the file " + first.Label + " writes (\"" + first.File +
               "\"); give each output its own file";
    }
    Members.push_back({{label, file}, {}});
    const TWriteResult staged = StageFileSave(file, bytes, Members.back().Staged);
    return staged.Written() ? std::string() : label + ": " + DescribeWriteResult(staged, file);
}

std::string TFileSetSave::Commit() {
    std::string problem = CommitWays(true);
    if (problem.empty()) {
        problem = CommitWays(false);
    }
    Discard();
    return problem;
}

std::string TFileSetSave::CommitWays(bool inPlace) {
    for (TMember& member : Members) {
        if ((member.Staged.Way != TStagedSave::TWay::Rename) != inPlace) {
            continue;
        }
        const TWriteResult written = CommitFileSave(member.Staged);
        if (!written.Written()) {
            return member.Name.Label + ": " + DescribeWriteResult(written, member.Name.File);
        }
    }
    return {};
}

void TFileSetSave::Discard() {
    for (TMember& member : Members) {
        DiscardFileSave(member.Staged);
    }
    Members.clear();
    Keys.clear();
}

std::vector<std::string> TFileSetSave::Files() const {
    std::vector<std::string> files;
    files.reserve(Members.size());
    for (const TMember& member : Members) {
        files.push_back(member.Name.File);
    }
    return files;
}
