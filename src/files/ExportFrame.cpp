/*
 * Converts stored single-precision electrode coordinates to double positions in the frame an
 * export writes. FramePositions either hands over to ProfilePositions, which lays a surface line
 * out as distance and elevation, or adds the origin to each axis. Both results hold ElectrodeSlots
 * entries indexed by electrode number; numbers without an electrode stay at 0, 0, 0, so a caller
 * must know which ones are defined.
 */
#include "files/ExportFrame.h"

#include "files/UnifiedData.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace {

// The coordinate of an electrode of a nominal line along it.
float Along(const TElectrode& electrode, TSurveyShape shape) {
    return shape == TSurveyShape::SurfaceLineY ? electrode.Y : electrode.X;
}

std::vector<TFramePosition> ProfilePositions(const TSurveyViews& views) {
    const TSequence& nominal = views.Nominal();
    const double elevationOrigin = nominal.Origin.Z;
    const TSurveyShape shape = ShapeOfSurvey(nominal, false);
    const std::vector<TElectrode> line = ElectrodesAlongLine(nominal, shape);
    // An empty line has no front() to read; the loop below then does nothing and every position
    // stays zero.
    const float start = line.empty() ? 0.0F : Along(line.front(), shape);
    std::vector<TFramePosition> positions(ElectrodeSlots);
    for (const TElectrode& node : line) {
        const auto slot = static_cast<size_t>(node.Number);
        const TElectrode& site = views.SurveyedLine() ? views.Drawn().Electrodes[slot] : node;
        // A surveyed site's X is used as the distance as it stands, while a nominal node is
        // measured from the first one: nodes at 10 and 12.5 give 0 and 2.5.
        const float along = views.SurveyedLine() ? site.X : Along(node, shape) - start;
        positions[slot] = {DecimalCoordinate(along, 0.0), 0.0, DecimalCoordinate(site.Z, elevationOrigin)};
    }
    return positions;
}

} // namespace

bool IsSurfaceLine(TSurveyShape shape) {
    return shape == TSurveyShape::SurfaceLineX || shape == TSurveyShape::SurfaceLineY;
}

double DecimalCoordinate(float stored, double origin) {
    // to_chars writes the shortest digits that read back as the same float, and strtod turns those
    // into the nearest double, so 98.495 stays 98.495 where a plain widening would show the
    // float's error. One byte is held back for the terminator, which strtod needs and to_chars
    // does not write.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, stored).ptr;
    *end = '\0';
    const double value = origin + std::strtod(digits.data(), nullptr);
    // -0.0 compares equal to 0.0, so this swaps it for a positive zero; it can arise when a
    // borehole's origin of 0 is passed negated.
    return value == 0.0 ? 0.0 : value;
}

std::vector<TFramePosition> FramePositions(const TSurveyViews& views, bool borehole, TExportFrame frame) {
    if (frame == TExportFrame::Profile) {
        return ProfilePositions(views);
    }
    const TOrigin& origin = views.Nominal().Origin;
    std::vector<TFramePosition> positions(ElectrodeSlots);
    for (const TElectrode& e : DefinedElectrodes(views.Standing())) {
        // The origin's sign is flipped for a borehole to match z pointing up: an origin of 100 and
        // a UnifiedVertical of -5 give -105.
        const double z = borehole ? DecimalCoordinate(static_cast<float>(UnifiedVertical(e.Z)), -origin.Z)
                                  : DecimalCoordinate(e.Z, origin.Z);
        positions[static_cast<size_t>(e.Number)] = {DecimalCoordinate(e.X, origin.X),
                                                    DecimalCoordinate(e.Y, origin.Y), z};
    }
    return positions;
}
