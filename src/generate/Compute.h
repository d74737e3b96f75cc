#pragma once

#include "generate/Generators.h"
#include "model/Sequence.h"

#include <array>
#include <cstdint>
#include <string_view>

// One entry of the array catalogue: the name shown in the array list, its generator and its
// properties. Surface arrays and borehole arrays are two catalogues: an entry of one is for that kind
// of survey only.
struct TArrayEntry {
    std::string_view Name;
    TGenerator Generate;
    // Generated from the first spacing alone: a second or third spacing is not offered.
    bool FirstSpacingOnly = false;
    // The instrument's plugs must be linked to measure with every channel at once.
    bool LinkedPlugs = false;
    // Generated for the chosen multiple-gradient separation factors.
    bool HasSeparations = false;
};

// Surface arrays by ArrayType, borehole arrays by BoreholeArrayType.
extern const std::array<TArrayEntry, 10> SurfaceArrays;
extern const std::array<TArrayEntry, 2> BoreholeArrays;

// The surface index of the multiple-gradient array.
inline constexpr int32_t MultipleGradientArray = 9;
// The surface index of a line designed for resolution, past the arrays that are generated.
inline constexpr auto DesignedArrayType = static_cast<int32_t>(std::tuple_size_v<decltype(SurfaceArrays)>);
// Its name in the array list and in picture titles.
inline constexpr std::string_view DesignedArrayName = "Designed for resolution";

// The entry of the surface or borehole catalogue, or none for an index outside it (the designed line).
const TArrayEntry* FindArray(bool borehole, int32_t index);
// Its properties; false outside the catalogue.
bool UsesFirstSpacingOnly(bool borehole, int32_t index);
bool NeedsLinkedPlugs(bool borehole, int32_t index);
bool HasSeparations(bool borehole, int32_t index);

// How the generators find the electrode at a position: the fast index or the reference scan.
enum class TLookupMethod { Indexed, Scan };

// What a generation answers: the injection count of the generated order, and how many quadripoles of
// the request did not fit in the table (complete candidates past its capacity, duplicates included).
struct TGeneration {
    int32_t Injections = 0;
    int64_t NotGenerated = 0;
};

// Fills the quadripole table for the selected array type and answers the injection count of the
// generated order; 0 without counting when the surface index is outside the catalogue, and with an
// empty table when an axis of the grid has more than MaxGridNodes nodes.
int32_t GenerateQuadripoles(TSequence& sequence, bool borehole,
                            TLookupMethod method = TLookupMethod::Indexed);

// The same, answering also the count of quadripoles cut off at the table's capacity.
TGeneration GenerateSequence(TSequence& sequence, bool borehole,
                             TLookupMethod method = TLookupMethod::Indexed);
