#pragma once

#include <cstdint>

// One measurement: current electrodes A and B, potential electrodes M and N.
// Electrode number 0 stands for a remote electrode (pole) or no electrode.
struct TQuadripole {
    int32_t A;
    int32_t B;
    int32_t M;
    int32_t N;

    friend bool operator==(const TQuadripole&, const TQuadripole&) = default;
};
