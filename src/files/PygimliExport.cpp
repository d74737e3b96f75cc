#include "files/ExportFrame.h"
#include "files/SequenceExport.h"
#include "files/SurveyShape.h"
#include "model/NumberFormat.h"

// Writes pyGIMLi's unified data format as pyGIMLi itself saves it: the electrode count, the position
// token line, one line per electrode in the order of their numbers; the data count, the token line
// "# a b m n", one line per quadripole with the 1-based positions of its electrodes in that list (0 for
// the remote electrode); a last line "0" for no topography point. Fields are separated by tabs, lines
// end in LF. A surface line is written "# x y" in the profile frame (x the distance along the line
// from its first electrode, y the elevation); boreholes "# x y" with x the real X and y the real
// vertical, depths negative; a surface grid "# x y z" in real coordinates.
namespace {

std::string ElectrodeLines(const TSurveyViews& views, const std::vector<TElectrode>& electrodes,
                           bool borehole) {
    const TSurveyShape shape = ShapeOfSurvey(views.Nominal(), borehole);
    const bool grid = shape == TSurveyShape::SurfaceGrid;
    const TExportFrame frame = IsSurfaceLine(shape) ? TExportFrame::Profile : TExportFrame::Real;
    const std::vector<TFramePosition> positions = FramePositions(views, borehole, frame);
    std::string text = std::to_string(electrodes.size()) + (grid ? "\n# x y z\n" : "\n# x y\n");
    for (const TElectrode& electrode : electrodes) {
        const TFramePosition& p = positions[static_cast<size_t>(electrode.Number)];
        text += FormatShortest(p.X) + '\t' + (grid ? FormatShortest(p.Y) + '\t' : std::string()) +
                FormatShortest(p.Z) + '\n';
    }
    return text;
}

} // namespace

TExportText PygimliDataText(const TSurveyViews& views, bool borehole) {
    const TSequence& sequence = views.Nominal();
    const std::vector<TElectrode> electrodes = DefinedElectrodes(sequence);
    const auto positions = PositionsInList(electrodes);
    std::string text = ElectrodeLines(views, electrodes, borehole);
    text += std::to_string(sequence.QuadCount) + "\n# a b m n\n";
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        const auto at = [&](int32_t number) {
            return std::to_string(positions[static_cast<size_t>(number)]);
        };
        text += at(q.A) + '\t' + at(q.B) + '\t' + at(q.M) + '\t' + at(q.N) + '\n';
    }
    text += "0\n";
    return {text, {}};
}
