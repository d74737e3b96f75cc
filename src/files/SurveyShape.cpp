/*
 * Classifies how a survey's electrodes lie and puts them in the order that suits that layout. The
 * public functions all start from DefinedElectrodes, which copies the numbered slots out of the
 * cable, so the cable is left unchanged and no state is kept between calls. A shape from
 * ShapeOfSurvey can be handed to ElectrodesAlongLine to pick the sorting axis, whereas
 * ElectrodeStrings works out its grouping from the positions alone.
 */
#include "files/SurveyShape.h"

#include <algorithm>

namespace {

// Compares every electrode with the first one, not with its neighbour. An empty list gives true
// without front() being touched.
bool AllShare(const std::vector<TElectrode>& electrodes, float TElectrode::*axis) {
    return std::all_of(electrodes.begin(), electrodes.end(), [&](const TElectrode& electrode) {
        return WithinTolerance(electrode.*axis, electrodes.front().*axis);
    });
}

} // namespace

std::vector<TElectrode> DefinedElectrodes(const TCable& cable) {
    std::vector<TElectrode> electrodes;
    // A zero count hides whatever the slots still hold. Otherwise NbNodes is no loop bound, as the
    // numbered slots may have gaps.
    if (cable.NbNodes == 0) {
        return electrodes;
    }
    for (int32_t slot = 1; slot <= LastScannedSlot; ++slot) {
        if (cable.Electrodes[static_cast<size_t>(slot)].Number != 0) {
            electrodes.push_back(cable.Electrodes[static_cast<size_t>(slot)]);
        }
    }
    return electrodes;
}

TSurveyShape ShapeOfSurvey(const TCable& cable, bool borehole) {
    const std::vector<TElectrode> electrodes = DefinedElectrodes(cable);
    if (electrodes.empty()) {
        return TSurveyShape::NoElectrode;
    }
    // For a surface survey Y is tested first, so a single electrode, which shares both axes, is a
    // SurfaceLineX.
    const bool oneX = AllShare(electrodes, &TElectrode::X);
    if (borehole) {
        return oneX ? TSurveyShape::OneBorehole : TSurveyShape::Boreholes;
    }
    if (AllShare(electrodes, &TElectrode::Y)) {
        return TSurveyShape::SurfaceLineX;
    }
    return oneX ? TSurveyShape::SurfaceLineY : TSurveyShape::SurfaceGrid;
}

int CountDistinctX(const TCable& cable) {
    std::vector<float> xs;
    for (const TElectrode& electrode : DefinedElectrodes(cable)) {
        // A new X is compared with the values already kept, so X of 0, 5, 0 counts as 2.
        if (std::none_of(xs.begin(), xs.end(), [&](float x) { return WithinTolerance(electrode.X, x); })) {
            xs.push_back(electrode.X);
        }
    }
    return static_cast<int>(xs.size());
}

namespace {

float AlongLine(const TElectrode& electrode, TSurveyShape shape) {
    switch (shape) {
    case TSurveyShape::SurfaceLineY:
        return electrode.Y;
    case TSurveyShape::OneBorehole:
        return electrode.Z;
    default:
        return electrode.X;
    }
}

bool IsLine(TSurveyShape shape) {
    return shape == TSurveyShape::SurfaceLineX || shape == TSurveyShape::SurfaceLineY ||
           shape == TSurveyShape::OneBorehole;
}

using TAxis = float TElectrode::*;

// The electrodes cut into groups sharing the key axes (within the tolerance), the groups in increasing
// keys, each group in increasing along.
std::vector<std::vector<TElectrode>> GroupBy(std::vector<TElectrode> electrodes, TAxis first, TAxis second,
                                             TAxis along) {
    const auto before = [&](const TElectrode& a, const TElectrode& b) {
        if (!WithinTolerance(a.*first, b.*first)) {
            return a.*first < b.*first;
        }
        if (!WithinTolerance(a.*second, b.*second)) {
            return a.*second < b.*second;
        }
        return a.*along < b.*along;
    };
    // Passing the same axis as first and second makes the second key idle, which is how rows and
    // columns are formed.
    std::stable_sort(electrodes.begin(), electrodes.end(), before);
    std::vector<std::vector<TElectrode>> groups;
    for (const TElectrode& electrode : electrodes) {
        // Sorting has put members of a group side by side, so comparing with the first electrode
        // of the last group is enough.
        if (groups.empty() || !WithinTolerance(groups.back().front().*first, electrode.*first) ||
            !WithinTolerance(groups.back().front().*second, electrode.*second)) {
            groups.emplace_back();
        }
        groups.back().push_back(electrode);
    }
    return groups;
}

bool AllSingle(const std::vector<std::vector<TElectrode>>& groups) {
    return std::all_of(groups.begin(), groups.end(), [](const auto& group) { return group.size() == 1; });
}

} // namespace

std::vector<TElectrode> ElectrodesAlongLine(const TCable& cable, TSurveyShape shape) {
    std::vector<TElectrode> electrodes = DefinedElectrodes(cable);
    if (IsLine(shape)) {
        std::stable_sort(electrodes.begin(), electrodes.end(), [&](const TElectrode& a, const TElectrode& b) {
            return AlongLine(a, shape) < AlongLine(b, shape);
        });
    }
    return electrodes;
}

std::vector<std::vector<TElectrode>> ElectrodeStrings(const TCable& cable) {
    const std::vector<TElectrode> electrodes = DefinedElectrodes(cable);
    // One pair sharing X and Y is enough to keep this grouping; the other electrodes then stay as
    // strings of one.
    auto strings = GroupBy(electrodes, &TElectrode::X, &TElectrode::Y, &TElectrode::Z);
    if (!AllSingle(strings)) {
        return strings;
    }
    strings = GroupBy(electrodes, &TElectrode::Y, &TElectrode::Y, &TElectrode::X);
    // Electrodes at (0,0), (0,5) and (0,10) give three single rows, so they go on to the columns
    // and become one string. An empty survey or a lone electrode stops here.
    if (!AllSingle(strings) || strings.size() <= 1) {
        return strings;
    }
    return GroupBy(electrodes, &TElectrode::X, &TElectrode::X, &TElectrode::Y);
}
