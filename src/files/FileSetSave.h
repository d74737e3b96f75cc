#pragma once

#include "files/SafeFileSave.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Files saved together, all of them or none: each file is staged as it is added (its bytes written
// and flushed to a temporary twin beside it, everything that can fail checked), and the targets are
// replaced only by Commit, once every file was staged. A set that is not committed (a failure, an
// exception, a set dropped) removes its twins and leaves every target as it was. Files that can only
// be written in place (devices such as /dev/null) keep their bytes until the commit, which writes them
// before any other target is replaced.
class TFileSetSave {
  public:
    TFileSetSave() = default;
    TFileSetSave(const TFileSetSave&) = delete;
    TFileSetSave& operator=(const TFileSetSave&) = delete;
    ~TFileSetSave();

    // One file of the set and what names it to the operator (an option, a roll).
    struct TNamed {
        std::string Label;
        std::string File;
    };

    // Checks names before anything is written: none empty, no file named twice, also spelled another
    // way ("a.txt", "./a.txt", its absolute path) or reached through a symbolic link. Answers the
    // problem ("--export: ...") or an empty text.
    static std::string CheckNames(const std::vector<TNamed>& names);

    // What identifies the file a save of `file` writes: its absolute, lexically normal path with the
    // symbolic links of the existing part resolved.
    static std::string FileKey(const std::string& file);

    // Stages the file; answers "<label>: <what went wrong>" (without the label when it is empty; also
    // for a file already in the set), or an empty text. After a failure the set should be dropped or
    // discarded: nothing was replaced.
    std::string Stage(const std::string& label, const std::string& file, std::string_view bytes);

    // Replaces every target: the files written in place first, then the twins renamed one after the
    // other, the old contents kept under second names until the last rename, so that a rename that
    // fails puts back the targets renamed before it. Answers the first failure, or an empty text; the
    // set is empty afterwards.
    std::string Commit();

    // Removes every twin staged; no target changes.
    void Discard();

    // The files staged, in order.
    std::vector<std::string> Files() const;

  private:
    struct TMember {
        TNamed Name;
        TStagedSave Staged;
    };
    std::string CommitWays(bool inPlace);

    std::vector<TMember> Members;
    std::map<std::string, size_t> Keys;
};
