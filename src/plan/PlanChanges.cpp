/*
 * Tells which choices separate two plans, in words ready for a sentence. ApplicableOptions resets
 * the choices that have no effect; PlanChanges walks PlanParts with its comparison functions, and
 * ChangesText joins the names found. PlanChanges does not call ApplicableOptions itself, so a
 * caller that wants idle choices ignored passes both values through it first.
 */
#include "plan/PlanChanges.h"

#include "generate/Compute.h"

#include <algorithm>

namespace {

template <auto Member> bool SameMember(const TPlanOptions& a, const TPlanOptions& b) {
    return a.*Member == b.*Member;
}

template <typename Part> bool SameSpacings(const TPlanOptions& a, const TPlanOptions& b, Part part) {
    return std::equal(a.Spacings.begin(), a.Spacings.end(), b.Spacings.begin(),
                      [&](const TSpacing& x, const TSpacing& y) { return part(x) == part(y); });
}

bool SameFactors(const TPlanOptions& a, const TPlanOptions& b) {
    return SameSpacings(a, b, [](const TSpacing& spacing) { return spacing.Factor; });
}

bool SameLevels(const TPlanOptions& a, const TPlanOptions& b) {
    return SameSpacings(a, b, [](const TSpacing& spacing) { return spacing.Level; });
}

template <auto Member> bool SameQuality(const TPlanOptions& a, const TPlanOptions& b) {
    return a.Quality.*Member == b.Quality.*Member;
}

// Compares the grid without its electrodes by giving a copy of one side the other's list; a field
// added to TPlanGrid is then compared without a change here.
bool SameGridFields(const TPlanOptions& a, const TPlanOptions& b) {
    TPlanGrid x = a.Grid;
    x.Electrodes = b.Grid.Electrodes;
    return x == b.Grid;
}

bool SameElectrodes(const TPlanOptions& a, const TPlanOptions& b) {
    return a.Grid.Electrodes == b.Grid.Electrodes;
}

} // namespace

// The last entry must stay the whole-value comparison, because PlanChanges recognises it by
// position.
const std::array<TPlanPart, 19> PlanParts{{
    {"the survey type", SameMember<&TPlanOptions::Borehole>},
    {"the grid", SameGridFields},
    {"the electrodes", SameElectrodes},
    {"the origin", SameMember<&TPlanOptions::Origin>},
    {"the surveyed positions", SameMember<&TPlanOptions::Surveyed>},
    {"the snap tolerance", SameMember<&TPlanOptions::SnapTolerance>},
    {"the array", SameMember<&TPlanOptions::Array>},
    {"the spacings", SameFactors},
    {"the depth levels", SameLevels},
    {"the gradient separations", SameMember<&TPlanOptions::GradientSeparations>},
    {"the channel count", SameMember<&TPlanOptions::NbChannel>},
    {"the optimisation", SameMember<&TPlanOptions::Optimise>},
    {"the optimiser", SameMember<&TPlanOptions::Optimiser>},
    {"the time per injection", SameMember<&TPlanOptions::InjectionTime>},
    {"the reciprocals", SameQuality<&TQualityOptions::ReciprocalFraction>},
    {"the polarisation window", SameQuality<&TQualityOptions::PolarisationWindow>},
    {"the polarisation avoidance", SameQuality<&TQualityOptions::AvoidPolarisation>},
    {"the design budget", SameMember<&TPlanOptions::Design>},
    {"the planning options", [](const TPlanOptions& a, const TPlanOptions& b) { return a == b; }},
}};

TPlanOptions ApplicableOptions(TPlanOptions options, bool generated) {
    const TPlanOptions unset;
    if (!generated) {
        options.Array = unset.Array;
        options.Design = unset.Design;
    }
    // Read after the reset above, so a list from a file never counts as designed, even with a
    // budget left in the options.
    const bool designed = options.Design != unset.Design;
    if (!generated || designed) {
        options.Spacings = unset.Spacings;
    }
    if (!generated || designed || !HasSeparations(options.Borehole, options.Array)) {
        options.GradientSeparations = unset.GradientSeparations;
    }
    // A design's injections are ordered against polarisation in its window whatever the optimisation.
    if (!options.Optimise && !designed) {
        options.Quality.PolarisationWindow = unset.Quality.PolarisationWindow;
    }
    // Cleared before the next test, so a design also loses its optimiser and polarisation
    // avoidance.
    if (designed) {
        options.Optimise = false;
    }
    if (!options.Optimise) {
        options.Optimiser = unset.Optimiser;
        options.Quality.AvoidPolarisation = unset.Quality.AvoidPolarisation;
    }
    // A borehole survey drops its surveyed positions first, which makes the next test reset the
    // tolerance too.
    if (options.Borehole) {
        options.Surveyed = unset.Surveyed;
    }
    if (!options.Surveyed) {
        options.SnapTolerance = unset.SnapTolerance;
    }
    return options;
}

std::vector<std::string_view> PlanChanges(const TPlanOptions& planned, const TPlanOptions& now) {
    std::vector<std::string_view> changes;
    for (const TPlanPart& part : PlanParts) {
        // Any listed difference also makes the whole values differ, so the last entry is reported
        // only when nothing before it was: a changed optimiser alone gives just "the optimiser".
        if (!part.Same(planned, now) && (changes.empty() || &part != &PlanParts.back())) {
            changes.push_back(part.What);
        }
    }
    return changes;
}

std::string ChangesText(const std::vector<std::string_view>& changes) {
    std::string text;
    for (size_t i = 0; i < changes.size(); ++i) {
        if (i > 0) {
            // With three changes, i = 1 gets a comma and i = 2, the last, gets "and"; with two, i
            // = 1 is already the last.
            text += i + 1 == changes.size() ? " and " : ", ";
        }
        text += changes[i];
    }
    return text;
}
