#pragma once

#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"

#include <memory>
#include <optional>
#include <vector>

// The surveyed positions of a fitted grid, kept beside a document the operator goes on editing. An
// electrode keeps its site only while it stands on the node it was fitted to: one typed into another
// cell, or a number given to another electrode, takes its node.
class TKeptSurveyedLayout {
  public:
    // Keeps the layout fitted to the document's electrode table as it stands now (the nominal nodes).
    void Keep(const TSequence& nominal, TSurveyedLayout layout);
    void Forget();
    bool Kept() const { return Layout.has_value(); }

    // A copy of the document with the electrodes where they stand (along the profile of a line with
    // TSiteView::Profile), or none when no layout is kept or no electrode is still on its node.
    std::unique_ptr<TSequence> View(const TSequence& sequence, TSiteView view) const;
    // The sites of the electrodes still on their nodes, or none as for View.
    std::optional<TSurveyedLayout> Still(const TSequence& sequence) const;

  private:
    std::optional<TSurveyedLayout> Layout;
    // The node of each electrode when the layout was kept, by electrode number.
    std::vector<TElectrode> Nodes;
};
