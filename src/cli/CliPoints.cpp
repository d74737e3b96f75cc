/*
 * Turns the plotting points of a sequence into a JSON array for the points list of the JSON
 * report, keeping the order PlotPoints gives them and the order of the keys below.
 */
#include "cli/CliPoints.h"

#include "picture/PlotPoints.h"

nlohmann::ordered_json PointsJson(const TSequence& sequence, bool borehole) {
    using TJson = nlohmann::ordered_json;
    TJson points = TJson::array();
    for (const TPlotPoint& p : PlotPoints(sequence, borehole)) {
        const TQuadripole& q = p.Electrodes;
        // Index counts from 0, so the point with index 0 is written as number 1.
        points.push_back({{"number", p.Index + 1},
                          {"a", q.A},
                          {"b", q.B},
                          {"m", q.M},
                          {"n", q.N},
                          {"x", p.X},
                          {"y", p.Y},
                          {"z", p.Z},
                          {"pseudo_depth", p.PseudoDepth ? TJson(*p.PseudoDepth) : TJson(nullptr)},
                          {"injection", p.Injection},
                          {"k", p.K}});
    }
    return points;
}
