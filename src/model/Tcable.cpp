/*
 * Resets the grid, moves the coordinates to another origin, and finds electrodes by position
 * through one scan that differs between its two callers only in the second coordinate compared.
 */
#include "model/Tcable.h"

namespace {

template <float TElectrode::*Second> int32_t ScanForElectrode(const TCable& cable, float x, float second) {
    // Without grid nodes no electrode is found, even where slots are filled.
    if (cable.NbNodes == 0) {
        return 0;
    }
    for (int32_t e = 1; e <= LastScannedSlot; ++e) {
        const TElectrode& electrode = cable.Electrodes[e];
        // Empty slots start zeroed, so without the Number test a query at (0, 0) would match them.
        if (electrode.Number != 0 && WithinTolerance(electrode.X, x) &&
            WithinTolerance(electrode.*Second, second)) {
            return e;
        }
    }
    return 0;
}

} // namespace

TCable::TCable() : Electrodes{} {
    ResetGrid();
}

// Leaves the electrode table as it is, so electrodes still in it are from then on measured from an
// origin of zero.
void TCable::ResetGrid() {
    XGridOffset = 0.0F;
    YZGridOffset = 0.0F;
    XGridSpacing = 1.0F;
    YZGridSpacing = 1.0F;
    NbNodes = 0;
    XGridSize = 1;
    YZGridSize = 1;
    Origin = TOrigin{};
}

void TCable::MoveOrigin(const TOrigin& shift, bool borehole) {
    XGridOffset = HeldCoordinate(XGridOffset, shift.X);
    YZGridOffset = HeldCoordinate(YZGridOffset, borehole ? shift.Z : shift.Y);
    for (TElectrode& electrode : Electrodes) {
        if (electrode.Number != 0) {
            electrode = {HeldCoordinate(electrode.X, shift.X), HeldCoordinate(electrode.Y, shift.Y),
                         HeldCoordinate(electrode.Z, shift.Z), electrode.Number};
        }
    }
    Origin = {Origin.X + shift.X, Origin.Y + shift.Y, Origin.Z + shift.Z};
}

int32_t TCable::FindElectrodeXY(float x, float y) const {
    return ScanForElectrode<&TElectrode::Y>(*this, x, y);
}

int32_t TCable::FindElectrodeXZ(float x, float z) const {
    return ScanForElectrode<&TElectrode::Z>(*this, x, z);
}
