/*
 * Turns a survey into the text of one export format and can save that text to a file. A request
 * first passes the checks common to every format, then goes to the writer of its format. Text and
 * refusal travel together in TExportText, so a refused export ends before the target file is
 * touched. Positions in an electrode list and the companion file's name are worked out here too.
 */
#include "files/SequenceExport.h"

#include "files/SurveyShape.h"

#include <filesystem>
#include <utility>

namespace {

// The range test comes first because the number is used as an array index. A slot whose Number is
// 0 holds no electrode.
bool Defined(const TSequence& sequence, int32_t number) {
    return number >= 1 && number <= LastScannedSlot &&
           sequence.Electrodes[static_cast<size_t>(number)].Number != 0;
}

} // namespace

std::string CompanionFileName(const std::string& fileName) {
    std::filesystem::path path(fileName);
    // Only the last extension goes: "line.v2.csv" gives "line.v2-electrodes.csv".
    path.replace_filename(path.stem().string() + "-electrodes.csv");
    return path.string();
}

TExportText ExportSequenceText(TExportFormat format, const TSurveyViews& views, bool borehole,
                               const TExportOptions& options) {
    // The check must stay ahead of the switch, so that no writer starts on a table that
    // CommonExportRefusal turns down.
    if (std::string refusal = CommonExportRefusal(views.Nominal()); !refusal.empty()) {
        return {{}, std::move(refusal)};
    }
    switch (format) {
    case TExportFormat::Pygimli:
        return PygimliDataText(views, borehole);
    case TExportFormat::R2:
        return R2ProtocolText(views, borehole, options);
    case TExportFormat::Resipy:
    case TExportFormat::ResipyElectrodes:
        return ResipySequenceText(views, borehole, options, format == TExportFormat::ResipyElectrodes);
    case TExportFormat::R3t:
    case TExportFormat::R3tElectrodes:
        return R3tProtocolText(views, borehole, options, format == TExportFormat::R3tElectrodes);
    case TExportFormat::Csv:
        break;
    }
    return CsvTableText(views, borehole);
}

std::string CommonExportRefusal(const TSequence& sequence) {
    if (sequence.QuadCount <= 0) {
        return "there is no sequence to export: compute or import one first";
    }
    if (sequence.NbNodes == 0) {
        return "there is no electrode to export";
    }
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        // A 0 passes unchecked; a negative number, or one above LastScannedSlot, is refused as not
        // defined.
        for (const int32_t number : {q.A, q.B, q.M, q.N}) {
            if (number != 0 && !Defined(sequence, number)) {
                return "quadripole " + std::to_string(k + 1) + " uses electrode " + std::to_string(number) +
                       ", which is not defined";
            }
        }
    }
    return {};
}

std::array<int32_t, ElectrodeSlots> PositionsInList(const std::vector<TElectrode>& electrodes) {
    std::array<int32_t, ElectrodeSlots> positions{};
    for (size_t k = 0; k < electrodes.size(); ++k) {
        // Each Number must be a valid index into the array. If a number occurs twice, its later
        // position wins.
        positions[static_cast<size_t>(electrodes[k].Number)] = static_cast<int32_t>(k + 1);
    }
    return positions;
}

std::string WriteSequenceExport(TExportFormat format, const TSequence& sequence, bool borehole,
                                const std::string& fileName) {
    // No options are passed, so there is no remote position, and the formats that need one refuse
    // pole arrays.
    const TExportText exported = ExportSequenceText(format, sequence, borehole);
    if (!exported.Refusal.empty()) {
        return exported.Refusal;
    }
    const TWriteResult written = SaveFileContents(fileName, exported.Text);
    return written.Written() ? std::string() : DescribeWriteResult(written, fileName);
}
