#include "files/SequenceExport.h"
#include "files/SurveyShape.h"
#include "files/TrueCoordinateText.h"
#include "files/UnifiedData.h"

// Writes pyGIMLi's unified data format as pyGIMLi itself saves it: the electrode count, the position
// token line, one line per electrode in the order of their numbers; the data count, the token line
// "# a b m n", one line per quadripole with the 1-based positions of its electrodes in that list (0 for
// the remote electrode); a last line "0" for no topography point. Fields are separated by tabs, lines
// end in LF. A profile is written as "# x y", a surface grid as "# x y z", real coordinates with the
// document's origin added back; surface elevations stand as they are and borehole depths are negative.
namespace {

// The real x of a profile: the coordinate along the line.
std::string AlongProfile(const TElectrode& electrode, TSurveyShape shape, const TOrigin& origin) {
    return shape == TSurveyShape::SurfaceLineY ? FormatTrueCoordinate(electrode.Y, origin.Y)
                                               : FormatTrueCoordinate(electrode.X, origin.X);
}

// pyGIMLi's vertical axis points up: the Z of a surface survey is an elevation and is written as it
// is, the Z of a borehole survey is a depth and is written negative; both with the origin's Z.
std::string Vertical(const TElectrode& electrode, bool borehole, const TOrigin& origin) {
    return borehole ? FormatTrueCoordinate(static_cast<float>(UnifiedVertical(electrode.Z)), -origin.Z)
                    : FormatTrueCoordinate(electrode.Z, origin.Z);
}

std::string ElectrodeLines(const std::vector<TElectrode>& electrodes, TSurveyShape shape,
                           const TOrigin& origin) {
    const bool grid = shape == TSurveyShape::SurfaceGrid;
    const bool borehole = shape == TSurveyShape::OneBorehole || shape == TSurveyShape::Boreholes;
    std::string text = std::to_string(electrodes.size()) + (grid ? "\n# x y z\n" : "\n# x y\n");
    for (const TElectrode& electrode : electrodes) {
        if (grid) {
            text += FormatTrueCoordinate(electrode.X, origin.X) + '\t' +
                    FormatTrueCoordinate(electrode.Y, origin.Y) + '\t' +
                    Vertical(electrode, borehole, origin);
        } else {
            text += AlongProfile(electrode, shape, origin) + '\t' + Vertical(electrode, borehole, origin);
        }
        text += '\n';
    }
    return text;
}

} // namespace

TExportText PygimliDataText(const TSequence& sequence, bool borehole) {
    const std::vector<TElectrode> electrodes = DefinedElectrodes(sequence);
    const auto positions = PositionsInList(electrodes);
    std::string text = ElectrodeLines(electrodes, ShapeOfSurvey(sequence, borehole), sequence.Origin);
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
