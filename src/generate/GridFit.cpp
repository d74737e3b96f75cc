/*
 * Compares a cable's electrodes with its grid and puts the misses into words.
 * FindOffGridElectrodes takes each electrode to its nearest node through NodePosition, the formula
 * the generators use, and keeps those outside tolerance; DescribeOffGrid turns that list into
 * text. Both need the same borehole flag, or distances measured in Y would be labelled Z.
 */
#include "generate/GridFit.h"

#include "generate/GenerationRun.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// The node of the axis nearest to the coordinate, among the grid's nodes.
float NearestNode(float coordinate, float offset, float spacing, int32_t size) {
    // Returning here avoids dividing by a zero spacing and keeps the clamp's upper bound at 1 or
    // more.
    if (spacing == 0.0F || size <= 1) {
        return NodePosition(offset, 0, spacing);
    }
    const double steps = std::round((static_cast<double>(coordinate) - offset) / spacing);
    // Clamping before the cast keeps far-off coordinates within int32_t. With offset 0, spacing 2
    // and size 5, the coordinate 11.2 gives step 6, held to 4, so the node is at 8.
    const auto index = static_cast<int32_t>(std::clamp(steps, 0.0, static_cast<double>(size - 1)));
    return NodePosition(offset, index, spacing);
}

std::string Metres(double value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.3f", value);
    return text.data();
}

} // namespace

std::vector<TOffGridElectrode> FindOffGridElectrodes(const TCable& cable, bool borehole) {
    std::vector<TOffGridElectrode> missed;
    if (cable.NbNodes == 0) {
        return missed;
    }
    for (int32_t slot = 1; slot <= LastScannedSlot; ++slot) {
        const TElectrode& electrode = cable.Electrodes[static_cast<size_t>(slot)];
        if (electrode.Number == 0) {
            continue;
        }
        const float second = borehole ? electrode.Z : electrode.Y;
        const float nodeX = NearestNode(electrode.X, cable.XGridOffset, cable.XGridSpacing, cable.XGridSize);
        const float nodeYZ = NearestNode(second, cable.YZGridOffset, cable.YZGridSpacing, cable.YZGridSize);
        // One axis out of tolerance is enough, so a reported electrode can show 0.000 on the
        // other.
        if (!WithinTolerance(electrode.X, nodeX) || !WithinTolerance(second, nodeYZ)) {
            missed.push_back({slot, nodeX, nodeYZ, std::fabs(static_cast<double>(electrode.X) - nodeX),
                              std::fabs(static_cast<double>(second) - nodeYZ)});
        }
    }
    return missed;
}

std::vector<std::string> DescribeOffGrid(const std::vector<TOffGridElectrode>& electrodes, bool borehole) {
    const std::string second = borehole ? "Z" : "Y";
    std::vector<std::string> lines;
    for (const TOffGridElectrode& e : electrodes) {
        lines.push_back("electrode " + std::to_string(e.Number) + " is " + Metres(e.OffX) +
                        " m off the grid in X and " + Metres(e.OffYZ) + " m in " + second +
                        ", nearest node (" + FormatTwoDecimals(e.NodeX, '.') + ", " +
                        FormatTwoDecimals(e.NodeYZ, '.') + ")");
    }
    return lines;
}
