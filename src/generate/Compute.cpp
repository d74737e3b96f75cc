/*
 * Holds the two array catalogues and runs the generator that a sequence selects. A run empties the
 * table, checks the grid, finds the catalogue entry, builds an electrode locator and lets the
 * generator fill the table through it. The injection count is then taken from the finished table,
 * while the number of quadripoles that did not fit comes from the work record.
 */
#include "generate/Compute.h"

#include "model/GridCheck.h"
#include "model/Injections.h"

#include <memory>

// The position in the list is the ArrayType value, so reordering or inserting entries changes what
// existing sequences select. The flags follow the field order of TArrayEntry: multiple-gradient
// uses the first spacing only, needs no linked plugs and has separations.
const std::array<TArrayEntry, 10> SurfaceArrays{{
    {"complete pole-pole", GenerateCompletePolePole, true, true},
    {"cross-diagonal pole-pole", GenerateCrossDiagonalPolePole, true, true},
    {"dipole-dipole", GenerateDipoleDipole},
    {"dipole-dipole equatorial", GenerateEquatorialDipoleDipole},
    {"pole-dipole forward", GeneratePoleDipoleForward},
    {"pole-dipole reverse", GeneratePoleDipoleReverse},
    {"Wenner", GenerateWenner, true},
    {"Wenner-Schlumberger", GenerateWennerSchlumberger},
    {"Schlumberger reciprocal", GenerateSchlumbergerReciprocal},
    {"multiple-gradient", GenerateMultipleGradient, true, false, true},
}};

const std::array<TArrayEntry, 2> BoreholeArrays{{
    {"dipole-dipole equatorial", GenerateBoreholeEquatorial, true},
    {"dipole-dipole diagonal", GenerateBoreholeDiagonal, true},
}};

namespace {

// TScanLocator keeps a reference to the sequence, so the locator must not outlive it.
std::unique_ptr<TElectrodeLocator> MakeLocator(const TSequence& sequence, bool borehole,
                                               TLookupMethod method) {
    if (method == TLookupMethod::Scan) {
        return std::make_unique<TScanLocator>(sequence, borehole);
    }
    return std::make_unique<TElectrodeIndex>(sequence, borehole);
}

template <size_t Size>
const TArrayEntry* CatalogueEntry(const std::array<TArrayEntry, Size>& list, int32_t index) {
    // Surface index 9 is the last entry; 10, the designed line, and negative values give null.
    return index >= 0 && static_cast<size_t>(index) < Size ? &list[static_cast<size_t>(index)] : nullptr;
}

} // namespace

const TArrayEntry* FindArray(bool borehole, int32_t index) {
    return borehole ? CatalogueEntry(BoreholeArrays, index) : CatalogueEntry(SurfaceArrays, index);
}

bool UsesFirstSpacingOnly(bool borehole, int32_t index) {
    const TArrayEntry* entry = FindArray(borehole, index);
    return entry != nullptr && entry->FirstSpacingOnly;
}

bool NeedsLinkedPlugs(bool borehole, int32_t index) {
    const TArrayEntry* entry = FindArray(borehole, index);
    return entry != nullptr && entry->LinkedPlugs;
}

bool HasSeparations(bool borehole, int32_t index) {
    const TArrayEntry* entry = FindArray(borehole, index);
    return entry != nullptr && entry->HasSeparations;
}

int32_t GenerateQuadripoles(TSequence& sequence, bool borehole, TLookupMethod method) {
    return GenerateSequence(sequence, borehole, method).Injections;
}

TGeneration GenerateSequence(TSequence& sequence, bool borehole, TLookupMethod method) {
    TWorkQuadripole work{};
    // Cleared before any check, so a refused request leaves an empty table and not the quadripoles
    // of an earlier run.
    sequence.QuadCount = 0;
    sequence.Quadripoles.fill(TQuadripole{0, 0, 0, 0});
    // A grid of more nodes on an axis than a grid may have is not generated over: inferred from a
    // crafted file it can run to thousands of millions.
    if (sequence.XGridSize > MaxGridNodes || sequence.YZGridSize > MaxGridNodes) {
        return {};
    }

    const TArrayEntry* entry =
        FindArray(borehole, borehole ? sequence.BoreholeArrayType : sequence.ArrayType);
    // Only an unknown surface index stops here; an unknown borehole index generates nothing but
    // still goes on to the count of the emptied table.
    if (entry == nullptr && !borehole) {
        return {};
    }
    if (entry != nullptr) {
        const std::unique_ptr<TElectrodeLocator> locator = MakeLocator(sequence, borehole, method);
        entry->Generate(work, sequence, *locator);
    }
    return {CountInjections(sequence), work.NotGenerated};
}
