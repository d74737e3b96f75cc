#include "files/FileSetSave.h"

#include "files/TemporaryTwin.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

std::string Absolute(const std::string& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? std::filesystem::path(file) : absolute).lexically_normal().string();
}

// What stood at a target before the commit: its second name, or whether there was nothing.
struct TPrevious {
    std::string Twin;
    bool Existed = false;
};

TPrevious KeepPrevious(const std::string& target) {
    std::error_code error;
    return {LinkTemporaryTwin(target), std::filesystem::exists(target, error)};
}

// Puts back the first `replaced` targets as they were: the old content under its name, or no file.
// A target whose old content could not be kept stays new.
void PutBack(const std::vector<std::string>& targets, const std::vector<TPrevious>& previous,
             size_t replaced) {
    for (size_t k = 0; k < replaced; ++k) {
        if (!previous[k].Twin.empty()) {
            std::rename(previous[k].Twin.c_str(), targets[k].c_str());
        } else if (!previous[k].Existed) {
            std::remove(targets[k].c_str());
        }
    }
}

// A problem for the operator, after what names the file when something does.
std::string Labelled(const std::string& label, const std::string& problem) {
    return label.empty() ? problem : label + ": " + problem;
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
    return staged.Written() ? std::string() : Labelled(label, DescribeWriteResult(staged, file));
}

std::string TFileSetSave::Commit() {
    std::string problem = CommitWays(true);
    if (problem.empty()) {
        problem = CommitWays(false);
    }
    Discard();
    return problem;
}

// Before the renames every target that exists gets a second name (a hard link that is a temporary
// twin), so that the renames follow one another without freeing the old contents, and a rename that
// fails puts back every target renamed before it. The second names and the twins that earlier saves
// left are removed after the renames, each folder read once.
std::string TFileSetSave::CommitWays(bool inPlace) {
    std::vector<TMember*> members;
    std::vector<std::string> targets;
    std::vector<TPrevious> previous;
    for (TMember& member : Members) {
        if ((member.Staged.Way != TStagedSave::TWay::Rename) == inPlace) {
            members.push_back(&member);
            targets.push_back(member.Staged.Target);
            previous.push_back(inPlace ? TPrevious{} : KeepPrevious(member.Staged.Target));
        }
    }
    std::string problem;
    for (size_t k = 0; k < members.size() && problem.empty(); ++k) {
        const TWriteResult written = CommitFileSave(members[k]->Staged, false);
        if (!written.Written()) {
            problem = Labelled(members[k]->Name.Label, DescribeWriteResult(written, members[k]->Name.File));
            if (!inPlace) {
                PutBack(targets, previous, k);
            }
        }
    }
    if (!inPlace) {
        RemoveLeftoverTwins(targets);
    }
    return problem;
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
