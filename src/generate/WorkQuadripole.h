#pragma once

#include <cstdint>

// The candidate quadripole a generator composes before writing it. Positions hold the second
// coordinate (Y for surface arrays, Z for borehole arrays) in the Y fields. A field that a
// generator does not recompute keeps its value from one candidate to the next.
struct TWorkQuadripole {
    int32_t A;
    int32_t B;
    int32_t M;
    int32_t N;
    int32_t Count;
    float XA;
    float YA;
    float XB;
    float YB;
    float XM;
    float YM;
    float XN;
    float YN;
    float AX;
    float AY;
    // Candidates complete after the table was full: counted, not written.
    int64_t NotGenerated;
};
