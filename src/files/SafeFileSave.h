#pragma once

#include <string>
#include <string_view>

enum class TWriteStatus {
    Written,       // every byte reached the file
    CannotCreate,  // the file (or its temporary twin) could not be created or opened
    NotWritable,   // the file exists but is read-only (no write permission bit) or may not be written
    WriteFailed,   // a write failed or came up short; an existing file was left as it was
    CannotReplace, // everything was written but the old file could not be replaced; it was left as it was
};

struct TWriteResult {
    TWriteStatus Status = TWriteStatus::Written;
    // The system's description of the failure ("No space left on device"), empty when written.
    std::string Reason;

    bool Written() const { return Status == TWriteStatus::Written; }
};

// Writes the bytes as the whole content of the file. A regular file, or a new one, is written to a
// temporary file in the same folder (named ".<name>.varanel-save-XXXXXX") that replaces the target only
// once every byte is on disk, so a failed save never destroys the previous content; the mode of a file
// replaced is kept, and temporary files left by interrupted saves of it are removed. A symbolic link
// is followed to its target, existing or not, and the link itself is kept. An existing file without a
// write permission bit is refused, as for anyone who may not write it, and so is a file whose folder
// refuses the temporary file (or has no write permission bit): the old content is kept. A device or
// other special file (such as /dev/full) cannot be replaced and is written in place; a folder is refused.
TWriteResult SaveFileContents(const std::string& fileName, std::string_view bytes);

// A save in two steps, so that several files can be written together: StageFileSave does everything
// that can fail before the target changes (links followed, a read-only file refused, every byte
// written and flushed to the temporary twin); CommitFileSave then replaces the target. A file that
// cannot be replaced through a twin (a device) keeps the bytes for the commit, which writes it in place.
// DiscardFileSave removes what a stage left.
struct TStagedSave {
    enum class TWay { Rename, InPlace };
    TWay Way = TWay::Rename;
    // The file written, symbolic links followed.
    std::string Target;
    // The twin holding the bytes, until the commit renames it.
    std::string Temporary;
    // The bytes of a write in place.
    std::string Bytes;
};
TWriteResult StageFileSave(const std::string& fileName, std::string_view bytes, TStagedSave& staged);
// The commit also removes the twins that interrupted saves of the target left, unless told not to (a
// set of files removes them all at once after its renames).
TWriteResult CommitFileSave(TStagedSave& staged, bool removeLeftovers = true);
void DiscardFileSave(TStagedSave& staged);

// The file a save of fileName writes: the end of the chain of symbolic links it starts, existing or
// not (the name itself when it is no link, or when the chain cannot be followed).
std::string SaveTarget(const std::string& fileName);

// One line for the operator: what went wrong with the file and why.
std::string DescribeWriteResult(const TWriteResult& result, const std::string& fileName);
