#pragma once

#include <string>
#include <string_view>

enum class TWriteStatus {
    Written,       // every byte reached the file
    CannotCreate,  // the file (or its temporary twin) could not be created or opened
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
// temporary file in the same folder that replaces the target only once every byte is on disk, so a
// failed save never destroys the previous content; the mode of a file replaced is kept. A symbolic link
// is followed and its target replaced. A device or other special file (such as /dev/full) cannot be
// replaced and is written in place.
TWriteResult SaveFileContents(const std::string& fileName, std::string_view bytes);

// One line for the operator: what went wrong with the file and why.
std::string DescribeWriteResult(const TWriteResult& result, const std::string& fileName);
