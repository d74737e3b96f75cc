#include "files/NumberFormat.h"
#include "files/SequenceExport.h"
#include "optimise/Statistics.h"

// Writes the sequence as a table for spreadsheets: a header row, then one row per quadripole with its
// index (from 1), the electrode numbers A, B, M and N, the X, Y and Z of each of them (empty for the
// remote electrode, number 0) and the geometric factor K. Commas separate the fields, reals have a
// point as decimal separator, lines end in CR LF.
namespace {

constexpr std::string_view Header = "index,A,B,M,N,XA,YA,ZA,XB,YB,ZB,XM,YM,ZM,XN,YN,ZN,K";

std::string Coordinates(const TSequence& sequence, int32_t number) {
    if (number == 0) {
        return ",,";
    }
    const TElectrode& electrode = sequence.Electrodes[static_cast<size_t>(number)];
    return FormatShortest(electrode.X) + ',' + FormatShortest(electrode.Y) + ',' +
           FormatShortest(electrode.Z);
}

} // namespace

TExportText CsvTableText(const TSequence& sequence, bool /*borehole*/) {
    std::string text = std::string(Header) + "\r\n";
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        text += std::to_string(k + 1);
        for (const int32_t number : {q.A, q.B, q.M, q.N}) {
            text += ',' + std::to_string(number);
        }
        for (const int32_t number : {q.A, q.B, q.M, q.N}) {
            text += ',' + Coordinates(sequence, number);
        }
        text += ',' + FormatGeometricFactor(GeometricFactor(sequence, k), ".") + "\r\n";
    }
    return {text, {}};
}
