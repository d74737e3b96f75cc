/*
 * Builds the whole text of a sequence file in memory and hands it to SaveFileContents in one
 * piece. The option bits choose the sections, and both sections join their header and rows through
 * AppendFields, which leaves the line end to its caller.
 */
#include "files/SequenceFile.h"
#include "model/NumberFormat.h"

#include <initializer_list>

namespace {

constexpr std::string_view LineEnd = "\r\n";
// Sequence files always use a point, whatever the locale, so that every file written reads back.
constexpr char DecimalPoint = '.';

void AppendFields(std::string& text, std::initializer_list<std::string> fields, char separator) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) {
            text += separator;
        }
        text += field;
        first = false;
    }
}

void AppendElectrodeSection(std::string& text, const TSequence& sequence, char separator) {
    AppendFields(text, {"#", "X", "Y", "Z"}, separator);
    text += LineEnd;
    // Without electrodes the section is still written, as its header alone.
    if (sequence.NbNodes == 0) {
        return;
    }
    // NbNodes only tells whether there are rows; the scan covers every slot up to LastScannedSlot,
    // so gaps in the numbering lose nothing. With slots 1, 2 and 5 in use, three rows are written.
    for (int32_t slot = 1; slot <= LastScannedSlot; ++slot) {
        const TElectrode& electrode = sequence.Electrodes[slot];
        if (electrode.Number != 0) {
            AppendFields(text,
                         {std::to_string(electrode.Number), FormatTwoDecimals(electrode.X, DecimalPoint),
                          FormatTwoDecimals(electrode.Y, DecimalPoint),
                          FormatTwoDecimals(electrode.Z, DecimalPoint)},
                         separator);
            text += LineEnd;
        }
    }
}

void AppendQuadripoleSection(std::string& text, const TSequence& sequence, char separator) {
    AppendFields(text, {"#", "A", "B", "M", "N"}, separator);
    text += LineEnd;
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[k];
        // The index is the place in the table counted from 1: the entry at k = 0 with electrodes
        // 1, 4, 2 and 3 becomes "1,1,4,2,3" with a comma separator.
        AppendFields(text,
                     {std::to_string(k + 1), std::to_string(q.A), std::to_string(q.B), std::to_string(q.M),
                      std::to_string(q.N)},
                     separator);
        // Quadripole lines, and only these, end in a space.
        text += ' ';
        text += LineEnd;
    }
}

} // namespace

std::string SequenceFileText(const TSequence& sequence, int options, char separator) {
    std::string text;
    // Options of 3 write both sections, electrodes first. With neither bit set the text is empty,
    // and WriteSequenceFile then saves an empty file.
    if ((options & SaveCoordinates) != 0) {
        AppendElectrodeSection(text, sequence, separator);
    }
    if ((options & SaveQuadripoles) != 0) {
        AppendQuadripoleSection(text, sequence, separator);
    }
    return text;
}

TWriteResult WriteSequenceFile(const TSequence& sequence, const std::string& fileName, int options,
                               char separator) {
    return SaveFileContents(fileName, SequenceFileText(sequence, options, separator));
}
