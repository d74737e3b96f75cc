#pragma once

#include "geometry/SurveyedLayout.h"
#include "model/Sequence.h"

#include <QString>

#include <optional>

class QWidget;

// For a surface survey: where the grid inferred from its electrodes does not serve, fits a nominal
// grid to them (see ReplaceWithFittedGrid) with the tolerance (a fraction of the spacing), puts it in
// the document and tells the operator what was fitted, which electrodes are left out, and in the
// detail how far each one stands from its node. Answers where the electrodes stand when it did;
// otherwise the document is unchanged.
std::optional<TSurveyedLayout> FitGridOfElectrodes(TSequence& document, QWidget* parent, double tolerance);

// What fitting a grid to the document's electrodes with the tolerance would give, in one sentence
// ("A straight line of 12 nodes 2.500 m apart at bearing 30.0 degrees; 1 electrode is left out."),
// or an empty text when no grid would be fitted (the inferred grid serves, or none fits).
QString FittedGridPreview(const TSequence& document, double tolerance);

// The electrodes that stand off the grid of the document (the grid the operator set), which the
// arrays leave out, with how far each one is from its nearest node; empty when there are none.
QString ElectrodesOffGridText(const TSequence& document, bool borehole);
