#pragma once

#include "plan/PlanOptions.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One part of the plan's options, named as a question tells it ("the depth levels"), with how to
// tell whether two values differ in it.
struct TPlanPart {
    std::string_view What;
    bool (*Same)(const TPlanOptions&, const TPlanOptions&);
};

// Every part of TPlanOptions (the spacings told apart as their factors and their levels, the quality
// choices one by one), and last the whole value, for a part not listed.
extern const std::array<TPlanPart, 19> PlanParts;

// The options with those that do not shape the plan set back to their defaults: a list read from a
// file depends on no array, spacing, separation or design; a design on no spacing, separation or
// optimisation; the order on no optimiser or avoidance when it is not optimised, and on no
// polarisation window when it is neither optimised nor designed;
// the separations only shape the multiple-gradient array; the surveyed positions and their snap
// tolerance matter to surface surveys only. `generated` when the arrays or the design made the
// sequence, not a list read from a file.
TPlanOptions ApplicableOptions(TPlanOptions options, bool generated);

// The parts that differ between the options a sequence was planned from and those now, in the order
// of PlanParts; "the planning options" when the values differ in a part not listed.
std::vector<std::string_view> PlanChanges(const TPlanOptions& planned, const TPlanOptions& now);

// The changes as one phrase: "the array, the spacings and the depth levels".
std::string ChangesText(const std::vector<std::string_view>& changes);
