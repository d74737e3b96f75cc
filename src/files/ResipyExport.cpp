#include "files/ExportElectrodes.h"
#include "files/SequenceExport.h"
#include "model/NumberFormat.h"

// Writes the custom sequence that ResIPy's Project.importSequence and its graphical custom-sequence
// import read: a CSV table with the header "a,b,m,n" and one line of four electrode numbers per
// quadripole; and, in a second file, the electrode positions as ResIPy's electrode import reads them:
// the header "x,y,z" and one line per electrode, electrode k of the sequence on line k. The electrodes
// of a surface line are numbered along the line (1 for the first from the line's start) and placed in
// the profile frame (x the distance along the line, y 0, z the elevation); the others are numbered in
// the order of their numbers and placed in real coordinates. z points up: borehole depths are
// negative. The remote electrodes of pole arrays are extra electrodes at the end of the list, and then
// a column "remote" flags them; in a borehole survey a column "buried" flags the electrodes below the
// surface, as ResIPy reads them. Lines end in LF.

namespace {

std::string Sequence(const TSequence& sequence, const TElectrodeList& list) {
    std::string text = "a,b,m,n\n";
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        const std::array<int32_t, 4> numbers{q.A, q.B, q.M, q.N};
        for (size_t role = 0; role < numbers.size(); ++role) {
            text += (role == 0 ? "" : ",") + std::to_string(list.At(numbers[role], role));
        }
        text += '\n';
    }
    return text;
}

std::string Positions(const TElectrodeList& list) {
    std::string text = "x,y,z" + list.FlagHeader() + "\n";
    for (size_t k = 0; k < list.Electrodes.size(); ++k) {
        const TListedElectrode& e = list.Electrodes[k];
        text += FormatShortest(e.X) + ',' + FormatShortest(e.Y) + ',' + FormatShortest(e.Z) +
                list.FlagFields(k) + '\n';
    }
    return text;
}

} // namespace

TExportText ResipySequenceText(const TSurveyViews& views, bool borehole, const TExportOptions& options,
                               bool positions) {
    const TSequence& sequence = views.Nominal();
    if (std::string refusal = RemotePositionRefusal(sequence, "resipy", options); !refusal.empty()) {
        return {{}, std::move(refusal)};
    }
    const std::vector<TElectrode> ordered = ElectrodesAlongLine(sequence, ShapeOfSurvey(sequence, borehole));
    const TExportFrame frame = ListFrame(TExportFormat::Resipy, sequence, borehole);
    const TElectrodeList list = ListElectrodes(views, ordered, borehole, frame, options);
    if (std::string refusal = RemotePlacementRefusal(list); !refusal.empty()) {
        return {{}, std::move(refusal)};
    }
    return {positions ? Positions(list) : Sequence(sequence, list), {}};
}
