#pragma once

#include "files/SafeFileSave.h"
#include "model/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>

// Sections a save writes: two independent bits.
inline constexpr int SaveCoordinates = 1;
inline constexpr int SaveQuadripoles = 2;

// The field separators a sequence file may be saved with.
inline constexpr char CommaSeparator = ',';
inline constexpr char SpaceSeparator = ' ';
inline constexpr char TabSeparator = '\t';

// What the front ends show when ReadSequenceFile reports an error.
inline constexpr std::string_view CoordinateFileErrorMessage = "Coordinate file error";

struct TReadResult {
    // Electrode lines stored, also NbNodes after the read.
    int32_t Count = 0;
    // True when reading stopped on an error that the front ends report as "Coordinate file error".
    bool CoordinateFileError = false;
    // Why nothing or not everything was read ("no such file", "line 4: \"1,5\" is not a number"),
    // empty after a complete read.
    std::string Detail;
};

// The bytes of a sequence file: the electrode section and/or the quadripole section the options select,
// single-byte text with CR LF line ends, fields joined by the separator, coordinates as "#0.00" with a
// decimal point whatever the locale.
std::string SequenceFileText(const TSequence& sequence, int options, char separator);

// Writes SequenceFileText to the file (see SaveFileContents for how a failed save leaves an existing
// file) and answers whether every byte reached it.
TWriteResult WriteSequenceFile(const TSequence& sequence, const std::string& fileName, int options,
                               char separator);

// Replaces the electrode table with the electrode section of the file and sets NbNodes to the number of
// electrode lines stored. A missing file, or one with the extension "SQX", gives 0 electrodes without
// an error. Touches no other field of the document.
TReadResult ReadSequenceFile(TSequence& sequence, const std::string& fileName);

// The same from the text of a file already loaded; a NUL byte ends the text.
TReadResult ReadSequenceText(TSequence& sequence, std::string_view text);
