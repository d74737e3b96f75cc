#pragma once

#include "geometry/NominalGrid.h"
#include "geometry/SurveyedPositions.h"
#include "model/Sequence.h"

#include <memory>
#include <optional>
#include <vector>

// Where an electrode really stands: its surveyed position (minus the origin) and, on a line, its
// profile distance.
struct TSurveyedSite {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    // The horizontal distance from the first kept electrode, electrode to electrode in number order.
    double Profile = 0.0;

    friend bool operator==(const TSurveyedSite&, const TSurveyedSite&) = default;
};

// The surveyed positions of the electrodes on the nominal grid, kept beside the document. The
// document's electrode table holds the nominal nodes, on which the arrays are generated; the sites
// are where the electrodes stand, for geometric factors, pseudo-depths, pictures and exports.
struct TSurveyedLayout {
    // Indexed by electrode number; none for numbers without a kept electrode.
    std::vector<std::optional<TSurveyedSite>> Sites;
    bool Line = false;
    // True when the elevations are not all the same.
    bool HasElevation = false;

    friend bool operator==(const TSurveyedLayout&, const TSurveyedLayout&) = default;
};

// The sites of the kept electrodes of the grid, the origin subtracted.
TSurveyedLayout MakeSurveyedLayout(const std::vector<TSurveyedPosition>& positions, const TNominalGrid& grid,
                                   const TOrigin& origin = {});

// Replaces the electrode table and the grid fields with the nominal grid: offsets 0, the spacings
// rounded to the millimetre (0 on an axis of one node), each kept electrode on its node. A surface
// survey; touches nothing else of the document.
void StoreNominalGrid(TSequence& sequence, const TNominalGrid& grid);

// How electrodes are shown: as surveyed (X, Y, Z), or along the profile of a line (X the profile
// distance, Y 0, Z the elevation).
enum class TSiteView { Surveyed, Profile };

// A copy of the document whose electrode table holds the sites instead of the nodes, for the
// geometric factors, the pictures, the exports and the file written. Electrodes without a site keep
// their node.
std::unique_ptr<TSequence> SurveyedDocument(const TSequence& sequence, const TSurveyedLayout& layout,
                                            TSiteView view);
