#pragma once

#include "files/SequenceExport.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The export formats as both programs offer them: the command line's --export names and the desktop's
// File > Export sequence commands come from this one table, so a new format is one entry and its
// writer.
struct TExportFormatEntry {
    TExportFormat Format = TExportFormat::Csv;
    // The name after --export.
    std::string_view Name;
    // The desktop's menu command, its object name and its file dialog's filter and default suffix.
    std::string_view Caption;
    std::string_view Command;
    std::string_view Filter;
    std::string_view Suffix;
    // The electrode file written beside it ("NAME-electrodes.csv"), if any.
    std::optional<TExportFormat> Companion;
    // The frame the electrode positions are written in, as the manual and the remote-electrode
    // question name it.
    std::string_view Frame;
    // Pole arrays need the remote electrodes' position, which the format writes.
    bool NeedsRemotePosition = false;
};

// The formats, in the order of the desktop's menu.
std::span<const TExportFormatEntry> ExportFormats();

// The entry of a format of the table (not of an electrode file written beside one).
const TExportFormatEntry* FindExportFormat(TExportFormat format);

// The names of the formats with the separator given between them, and `last` before the last one:
// ("|", "|") gives "pygimli|r2|resipy|r3t|csv".
std::string ExportFormatNames(std::string_view separator, std::string_view last);
