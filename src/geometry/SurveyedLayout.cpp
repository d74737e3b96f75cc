/*
 * Joins surveyed positions to the kept nodes of a nominal grid by electrode number and writes
 * either set into an electrode table. MakeSurveyedLayout works in double and measures the profile
 * on the way; the sites become float when SurveyedDocument puts them into a copy. StoreNominalGrid
 * instead overwrites the sequence it is given.
 */
#include "geometry/SurveyedLayout.h"

#include <cmath>
#include <map>

namespace {

float Millimetres(double metres) {
    return static_cast<float>(std::round(metres * 1000.0) / 1000.0);
}

} // namespace

TSurveyedLayout MakeSurveyedLayout(const std::vector<TSurveyedPosition>& positions, const TNominalGrid& grid,
                                   const TOrigin& origin) {
    std::map<int32_t, const TSurveyedPosition*> byNumber;
    for (const TSurveyedPosition& position : positions) {
        // The first position wins when a number occurs twice. The map points into `positions`,
        // which must stay unchanged meanwhile.
        byNumber.emplace(position.Number, &position);
    }
    TSurveyedLayout layout;
    layout.Line = grid.Shape != TLayoutShape::Grid;
    std::optional<TSurveyedSite> previous;
    // The profile adds up in the order of Kept. An electrode without a position is passed over,
    // and the next step spans the gap in a straight line.
    for (const TNodePlace& place : grid.Kept) {
        const auto found = byNumber.find(place.Number);
        if (found == byNumber.end() || place.Number <= 0 || place.Number >= ElectrodeSlots) {
            continue;
        }
        const TSurveyedPosition& p = *found->second;
        TSurveyedSite site{p.X - origin.X, p.Y - origin.Y, p.Z - origin.Z, 0.0};
        if (previous) {
            // Height does not count: going from (0, 0, 0) to (3, 4, 2) adds 5.
            site.Profile = previous->Profile + std::hypot(site.X - previous->X, site.Y - previous->Y);
            // Comparing neighbours is enough, since elevations that are not all equal must differ
            // between some two in a row.
            layout.HasElevation = layout.HasElevation || site.Z != previous->Z;
        }
        const auto slot = static_cast<size_t>(place.Number);
        if (layout.Sites.size() <= slot) {
            layout.Sites.resize(slot + 1);
        }
        layout.Sites[slot] = site;
        previous = site;
    }
    return layout;
}

void StoreNominalGrid(TSequence& sequence, const TNominalGrid& grid) {
    for (TElectrode& electrode : sequence.Electrodes) {
        electrode = TElectrode{};
    }
    sequence.XGridOffset = 0.0F;
    sequence.YZGridOffset = 0.0F;
    // Rounded before the nodes are placed, so that the table agrees with the stored spacing:
    // 1.2346 becomes 1.235 and column 3 stands at 3.705.
    sequence.XGridSpacing = grid.XSize > 1 ? Millimetres(grid.XSpacing) : 0.0F;
    sequence.YZGridSpacing = grid.YSize > 1 ? Millimetres(grid.YSpacing) : 0.0F;
    sequence.XGridSize = grid.XSize;
    sequence.YZGridSize = grid.YSize;
    int32_t count = 0;
    for (const TNodePlace& place : grid.Kept) {
        if (place.Number <= 0 || place.Number >= ElectrodeSlots) {
            continue;
        }
        TElectrode& electrode = sequence.Electrodes[static_cast<size_t>(place.Number)];
        electrode.X = static_cast<float>(place.Column) * sequence.XGridSpacing + sequence.XGridOffset;
        electrode.Y = static_cast<float>(place.Row) * sequence.YZGridSpacing + sequence.YZGridOffset;
        electrode.Number = place.Number;
        ++count;
    }
    sequence.NbNodes = count;
}

std::unique_ptr<TSequence> SurveyedDocument(const TSequence& sequence, const TSurveyedLayout& layout,
                                            TSiteView view) {
    auto copy = std::make_unique<TSequence>(sequence);
    // Only coordinates change here; the grid fields of the copy still describe the nominal nodes.
    for (size_t number = 0; number < layout.Sites.size() && number < copy->Electrodes.size(); ++number) {
        if (!layout.Sites[number]) {
            continue;
        }
        const TSurveyedSite& site = *layout.Sites[number];
        TElectrode& electrode = copy->Electrodes[number];
        const bool profile = view == TSiteView::Profile;
        electrode.X = static_cast<float>(profile ? site.Profile : site.X);
        electrode.Y = static_cast<float>(profile ? 0.0 : site.Y);
        electrode.Z = static_cast<float>(site.Z);
    }
    return copy;
}
