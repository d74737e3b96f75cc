#pragma once

#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"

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

    // The sites of the electrodes still on their nodes (for TSurveyViews), or none when no layout is
    // kept or no electrode is still on its node.
    std::optional<TSurveyedLayout> Still(const TSequence& sequence) const;

  private:
    std::optional<TSurveyedLayout> Layout;
    // The node of each electrode when the layout was kept, by electrode number.
    std::vector<TElectrode> Nodes;
};
