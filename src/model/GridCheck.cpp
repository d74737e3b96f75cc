/*
 * Turns the grid fields of a cable into a text about the first problem met, empty when there is
 * none. The second axis is looked at once the first has passed. GridProblem runs the whole chain
 * of tests, CrowdedNodesProblem just the one for nodes too close together. A node count over the
 * limit also goes back to grid inference, to name the electrodes behind it.
 */
#include "model/GridCheck.h"

#include "model/GridInference.h"

#include <cmath>
#include <sstream>

namespace {

// At most this many electrodes are named as lying between the nodes.
constexpr size_t NamedBetweenNodes = 5;

// Stream formatting drops trailing zeros: 0.002 stays 0.002, where std::to_string would give
// 0.002000.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The electrodes from which inference takes the spacing of the axis, as ": electrodes 1 and 2 stand
// 0.002 apart, and electrodes 3, 4 lie between the nodes of that step"; empty when there are none.
std::string SpacingCauseText(const TCable& cable, TGridAxis axis) {
    const TSpacingCause cause = ExplainSpacing(cable, axis);
    // Slots are counted from 1, so 0 means that no pair was found.
    if (cause.First == 0) {
        return {};
    }
    std::string text = ": electrodes " + std::to_string(cause.First) + " and " +
                       std::to_string(cause.Second) + " stand " + Number(cause.Distance) + " apart";
    if (cause.BetweenNodes.empty()) {
        return text;
    }
    text += cause.BetweenNodes.size() == 1 ? ", and electrode " : ", and electrodes ";
    for (size_t i = 0; i < cause.BetweenNodes.size() && i < NamedBetweenNodes; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(cause.BetweenNodes[i]);
    }
    if (cause.BetweenNodes.size() > NamedBetweenNodes) {
        text += ", ...";
    }
    return text + (cause.BetweenNodes.size() == 1 ? " lies" : " lie") + " between the nodes of that step";
}

bool IsAcceptedSpacing(float spacing) {
    // Denormal, infinite and NaN values fall outside the two kinds. The sign bit also rejects
    // -0.0, which a comparison with 0 would let through.
    const int kind = std::fpclassify(spacing);
    return (kind == FP_ZERO || kind == FP_NORMAL) && !std::signbit(spacing);
}

std::string CrowdedAxisProblem(const char* name, float spacing, int32_t size) {
    // An axis of one node has no neighbours to confuse. The magnitude is compared because
    // CrowdedNodesProblem does not test the sign first, and the negated comparison keeps a NaN
    // from being called crowded.
    if (size <= 1 || !(std::fabs(spacing) < LeastNodeSpacing)) {
        return {};
    }
    return std::string("the ") + name + " grid spacing " + Number(spacing) +
           " is under 0.01 m: sequence files write coordinates to 0.01 m, so its nodes could not be told "
           "apart";
}

std::string AxisProblem(const TCable& cable, TGridAxis axis, const char* name, float spacing, int32_t size) {
    const std::string grid = std::string("the ") + name + " grid ";
    // Tested first because a tiny inferred spacing shows up as a huge count: a step of 0.002 over
    // 10 m makes 5001 nodes.
    if (size > MaxGridNodes) {
        return grid + "has " + std::to_string(size) + " nodes, more than " + std::to_string(MaxGridNodes) +
               SpacingCauseText(cable, axis);
    }
    if (size < 1) {
        return grid + "has " + std::to_string(size) + " nodes: give 1 to " + std::to_string(MaxGridNodes);
    }
    if (!IsAcceptedSpacing(spacing)) {
        return grid + "spacing " + Number(spacing) +
               " is not accepted: give 0 or a finite number from 1.2e-38 up";
    }
    // Must come before the crowding test, which would otherwise report 0 as a spacing under 0.01
    // m.
    if (spacing == 0.0F && size > 1) {
        return grid + "spacing 0 is accepted only on an axis of one node, not " + std::to_string(size);
    }
    return CrowdedAxisProblem(name, spacing, size);
}

} // namespace

std::string CrowdedNodesProblem(const TCable& cable, bool borehole) {
    std::string problem = CrowdedAxisProblem("X", cable.XGridSpacing, cable.XGridSize);
    if (problem.empty()) {
        problem = CrowdedAxisProblem(borehole ? "Z" : "Y", cable.YZGridSpacing, cable.YZGridSize);
    }
    return problem;
}

std::string GridProblem(const TCable& cable, bool borehole) {
    std::string problem = AxisProblem(cable, TGridAxis::X, "X", cable.XGridSpacing, cable.XGridSize);
    if (problem.empty()) {
        // Y and Z share the YZ fields; the axis passed decides which electrode coordinate explains
        // the spacing.
        problem = borehole ? AxisProblem(cable, TGridAxis::Z, "Z", cable.YZGridSpacing, cable.YZGridSize)
                           : AxisProblem(cable, TGridAxis::Y, "Y", cable.YZGridSpacing, cable.YZGridSize);
    }
    return problem;
}
