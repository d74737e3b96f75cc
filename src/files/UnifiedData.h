#pragma once

#include "model/Tcable.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// How electrode positions map to pyGIMLi's conventions. pyGIMLi's vertical axis points up, so a
// depth (the document's Z, positive downwards) is written negative. A profile (a surface line, or
// boreholes in the X-Z plane) is 2-D: x along the profile, y the vertical. A surface grid is 3-D:
// x, y and z the vertical.

// The columns of the position token line that hold x, y and z.
struct TUnifiedColumns {
    std::optional<size_t> X;
    std::optional<size_t> Y;
    std::optional<size_t> Z;
};

struct TUnifiedPosition {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// The vertical coordinate of a depth, and the depth of a vertical coordinate (never -0).
inline double UnifiedVertical(double depth) {
    return depth == 0.0 ? 0.0 : -depth;
}

// The electrode numbered number at a position read with those columns, its Z the height as pyGIMLi
// writes it (upwards): 3-D files (a z column) give X = x, Y = y, Z = z; 2-D files give X = x, Y = 0 and
// Z = the vertical (y, or z). A surface survey keeps that Z as its elevation; a borehole survey takes
// the depth UnifiedVertical(Z).
inline TElectrode ElectrodeFromUnified(const TUnifiedPosition& position, const TUnifiedColumns& columns,
                                       int32_t number) {
    if (columns.Z && columns.Y) {
        return {static_cast<float>(position.X), static_cast<float>(position.Y),
                static_cast<float>(position.Z), number};
    }
    const double vertical = columns.Z ? position.Z : position.Y;
    return {static_cast<float>(position.X), 0.0F, static_cast<float>(vertical), number};
}
