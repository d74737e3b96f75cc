#include "files/SurveyShape.h"

#include <algorithm>

namespace {

bool AllShare(const std::vector<TElectrode>& electrodes, float TElectrode::*axis) {
    return std::all_of(electrodes.begin(), electrodes.end(), [&](const TElectrode& electrode) {
        return WithinTolerance(electrode.*axis, electrodes.front().*axis);
    });
}

} // namespace

std::vector<TElectrode> DefinedElectrodes(const TCable& cable) {
    std::vector<TElectrode> electrodes;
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
        if (std::none_of(xs.begin(), xs.end(), [&](float x) { return WithinTolerance(electrode.X, x); })) {
            xs.push_back(electrode.X);
        }
    }
    return static_cast<int>(xs.size());
}
