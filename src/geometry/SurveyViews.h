#pragma once

#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"

#include <memory>

// One survey in the frames its uses need. The document's electrode table holds the nominal nodes;
// with surveyed positions the electrodes also stand somewhere else, in three dimensions and, on a
// line, along its profile. Without surveyed positions every view is the document itself. The views
// refer to the document, which must outlive them.
class TSurveyViews {
  public:
    // The document alone (implicit, so that a document serves where views are asked for).
    TSurveyViews(const TSequence& document); // NOLINT(google-explicit-constructor)
    // The document with where its electrodes stand.
    TSurveyViews(const TSequence& document, const TSurveyedLayout& layout);

    // The electrodes on their nodes: the order along a line, the strings of a grid, the depth levels.
    const TSequence& Nominal() const { return *Document; }
    // The electrodes where they stand in three dimensions, the origin subtracted: the geometric
    // factors and the three-dimensional exports.
    const TSequence& Standing() const { return StandingCopy ? *StandingCopy : *Document; }
    // Where points are drawn: on a surveyed line X is the distance along the profile from its first
    // electrode, Y is 0 and Z the elevation; elsewhere as Standing.
    const TSequence& Drawn() const { return ProfileCopy ? *ProfileCopy : Standing(); }

    bool Surveyed() const { return StandingCopy != nullptr; }
    // A line of surveyed positions: Drawn holds its profile.
    bool SurveyedLine() const { return ProfileCopy != nullptr; }

  private:
    const TSequence* Document;
    std::unique_ptr<TSequence> StandingCopy;
    std::unique_ptr<TSequence> ProfileCopy;
};
