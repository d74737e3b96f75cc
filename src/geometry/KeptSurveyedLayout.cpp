/*
 * Remembers the nominal nodes together with the surveyed sites, and on request filters the sites
 * against the document as it now stands. The comparison is exact, so Keep must be given the table
 * after the nominal nodes were stored in it.
 */
#include "geometry/KeptSurveyedLayout.h"

#include <utility>

namespace {

bool SameNode(const TElectrode& a, const TElectrode& b) {
    return a.Number == b.Number && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

} // namespace

void TKeptSurveyedLayout::Keep(const TSequence& nominal, TSurveyedLayout layout) {
    Nodes.assign(nominal.Electrodes.begin(), nominal.Electrodes.end());
    Layout = std::move(layout);
}

void TKeptSurveyedLayout::Forget() {
    Layout.reset();
    Nodes.clear();
}

std::optional<TSurveyedLayout> TKeptSurveyedLayout::Still(const TSequence& sequence) const {
    if (!Layout) {
        return std::nullopt;
    }
    // Works on a copy: the kept layout stays whole, so an electrode put back on its node regains
    // its site.
    TSurveyedLayout still = *Layout;
    bool any = false;
    for (size_t number = 0; number < still.Sites.size(); ++number) {
        const bool onNode = number < Nodes.size() && number < sequence.Electrodes.size() &&
                            sequence.Electrodes[number].Number != 0 &&
                            SameNode(sequence.Electrodes[number], Nodes[number]);
        if (!onNode) {
            still.Sites[number].reset();
        }
        any = any || still.Sites[number].has_value();
    }
    if (!any) {
        return std::nullopt;
    }
    return still;
}
