#pragma once

#include "model/Sequence.h"

#include <QString>

class QWidget;

// For a surface survey: where the grid inferred from its electrodes does not serve, fits a nominal
// grid to them (see ReplaceWithFittedGrid), puts it in the document and tells the operator what was
// fitted, which electrodes are left out, and in the detail how far each one stands from its node.
// Answers true when it did; otherwise the document is unchanged.
bool FitGridOfElectrodes(TSequence& document, QWidget* parent);

// The electrodes that stand off the grid of the document (the grid the operator set), which the
// arrays leave out, with how far each one is from its nearest node; empty when there are none.
QString ElectrodesOffGridText(const TSequence& document, bool borehole);
