#pragma once

#include "geometry/SurveyViews.h"
#include "model/Sequence.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where one quadripole of the table is drawn, and what is known of it.
struct TPlotPoint {
    // The quadripole's index in the table (from 0) and its electrodes.
    int32_t Index = 0;
    TQuadripole Electrodes{};
    // The number (from 1) of the injection the quadripole belongs to under the chain rule.
    int32_t Injection = 0;
    // The statistics' geometric factor.
    double K = 1.0;
    // The mean position of the electrodes present; remote electrodes are left out.
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    // Surface surveys: the median depth of investigation, none when it has none.
    std::optional<double> PseudoDepth;
    // The rank (from 1, shallowest first) of the point's pseudo-depth on the surface, or of its
    // electrode spread in boreholes, among the distinct values of the table; 0 when not drawn.
    int32_t Level = 0;
    // True when the point has a place in the picture: a surface point with a pseudo-depth, or a
    // borehole point with at least one electrode.
    bool Drawn = false;
};

// The plotting point of each of the first QuadCount quadripoles, in table order.
std::vector<TPlotPoint> PlotPoints(const TSequence& sequence, bool borehole);

// The same for a survey that may have surveyed positions: the points are placed where the electrodes
// are drawn (along the profile of a line), K is that of where they stand in three dimensions, and the
// level is that of the nominal nodes, the depth level the arrays were generated on.
std::vector<TPlotPoint> PlotPoints(const TSurveyViews& views, bool borehole);
