#pragma once

#include "model/Sequence.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

// A survey with an electrode on every node of an nx by ny grid, numbered row by row from 1.
// The second coordinate goes into Y, or into Z for a borehole survey.
std::unique_ptr<TSequence> MakeGridSurvey(int nx, int ny, float dx = 1.0F, float dy = 1.0F,
                                          bool borehole = false);

// Places electrode `number` at (x, second) and counts it in NbNodes.
void PlaceElectrode(TSequence& sequence, int number, float x, float second, bool borehole = false);

// Selects exactly the given levels of a spacing.
void SelectLevels(TSpacing& spacing, std::initializer_list<int> levels);
// Selects levels first to last of a spacing, clearing the others.
void SelectLevelRange(TSpacing& spacing, int first, int last);

// The first QuadCount entries of the table.
std::vector<TQuadripole> Sequence(const TSequence& sequence);

void PrintTo(const TQuadripole& quadripole, std::ostream* out);
