/*
 * Builds the points of the picture from a sequence: position, injection, geometric factor and
 * depth level. Each quadripole is first handled on its own and leaves a level key, its median
 * depth on the surface or its electrode spread in boreholes. Levels can be given only afterwards,
 * since a rank depends on the keys of all drawn points. For surveyed positions the work is done on
 * two views, and the results are merged by index.
 */
#include "picture/PlotPoints.h"

#include "model/Injections.h"
#include "optimise/Statistics.h"
#include "picture/ShapeDepths.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Level keys closer than this (metres) count as one level.
constexpr double LevelResolution = 0.001;

// The electrode records of A, B, M and N; none for electrode 0 and numbers outside the table.
std::array<const TElectrode*, 4> PresentElectrodes(const TSequence& sequence, const TQuadripole& q) {
    std::array<const TElectrode*, 4> present{};
    const std::array<int32_t, 4> numbers{q.A, q.B, q.M, q.N};
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] > 0 && numbers[i] < ElectrodeSlots) {
            present[i] = &sequence.Electrodes[static_cast<size_t>(numbers[i])];
        }
    }
    return present;
}

// Sets X, Y and Z to the mean of the electrodes present; answers how many there are.
int PlaceAtMean(TPlotPoint& point, const std::array<const TElectrode*, 4>& electrodes) {
    int count = 0;
    for (const TElectrode* e : electrodes) {
        if (e != nullptr) {
            point.X += e->X;
            point.Y += e->Y;
            point.Z += e->Z;
            ++count;
        }
    }
    if (count > 0) {
        point.X /= count;
        point.Y /= count;
        point.Z /= count;
    }
    return count;
}

// Relies on PresentElectrodes and TSurfaceQuadripole both using the order A, B, M, N. An absent
// electrode stays empty and so counts as remote; Z plays no part.
std::optional<double> SurfaceDepth(const std::array<const TElectrode*, 4>& electrodes, TShapeDepths& depths) {
    TSurfaceQuadripole surface;
    for (size_t i = 0; i < electrodes.size(); ++i) {
        if (electrodes[i] != nullptr) {
            surface[i] = TSurfacePoint{electrodes[i]->X, electrodes[i]->Y};
        }
    }
    return depths.DepthOf(surface);
}

// The largest distance between two of the electrodes present.
double Spread(const std::array<const TElectrode*, 4>& electrodes) {
    double spread = 0.0;
    for (const TElectrode* a : electrodes) {
        for (const TElectrode* b : electrodes) {
            if (a != nullptr && b != nullptr) {
                spread = std::max<double>(spread, std::hypot(a->X - b->X, a->Y - b->Y, a->Z - b->Z));
            }
        }
    }
    return spread;
}

// Numbers the distinct keys of the drawn points from 1, smallest first.
void RankLevels(std::vector<TPlotPoint>& points, const std::vector<double>& keys) {
    // Whole buckets make keys that differ by rounding noise compare equal: 2.5001 and 2.5004 both
    // fall in bucket 2500.
    const auto bucket = [](double key) { return std::llround(key / LevelResolution); };
    std::vector<long long> buckets(points.size(), 0);
    std::vector<long long> levels;
    for (size_t i = 0; i < points.size(); ++i) {
        // Points not drawn take no rank, so they leave no gap in the numbering and keep Level 0.
        if (points[i].Drawn) {
            buckets[i] = bucket(keys[i]);
            levels.push_back(buckets[i]);
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].Drawn) {
            // Every drawn bucket is in the list, so the search finds it exactly. With levels 2500
            // and 5000, a point in bucket 5000 is at position 1 and gets level 2.
            const auto at = std::lower_bound(levels.begin(), levels.end(), buckets[i]);
            points[i].Level = static_cast<int32_t>(at - levels.begin()) + 1;
        }
    }
}

} // namespace

std::vector<TPlotPoint> PlotPoints(const TSequence& sequence, bool borehole) {
    const std::vector<int32_t> injections = InjectionNumbers(sequence);
    std::vector<TPlotPoint> points(injections.size());
    std::vector<double> levelKeys(injections.size(), 0.0);
    // Shared by the whole table, so that quadripoles of the same shape have their depth computed
    // once.
    TShapeDepths depths;
    for (size_t i = 0; i < points.size(); ++i) {
        TPlotPoint& point = points[i];
        point.Index = static_cast<int32_t>(i);
        point.Electrodes = sequence.Quadripoles[i];
        point.Injection = injections[i];
        point.K = GeometricFactor(sequence, point.Index);
        const auto electrodes = PresentElectrodes(sequence, point.Electrodes);
        const int present = PlaceAtMean(point, electrodes);
        if (borehole) {
            point.Drawn = present > 0;
            // A point with one electrode present has spread 0 and therefore falls on level 1.
            levelKeys[i] = Spread(electrodes);
        } else {
            point.PseudoDepth = SurfaceDepth(electrodes, depths);
            point.Drawn = point.PseudoDepth.has_value();
            // The 0 is only a filler: without a pseudo-depth the point is not drawn and RankLevels
            // skips its key.
            levelKeys[i] = point.PseudoDepth.value_or(0.0);
        }
    }
    RankLevels(points, levelKeys);
    return points;
}

std::vector<TPlotPoint> PlotPoints(const TSurveyViews& views, bool borehole) {
    std::vector<TPlotPoint> points = PlotPoints(views.Drawn(), borehole);
    if (!views.Surveyed()) {
        return points;
    }
    // Topography or shifted electrodes alter the pseudo-depths, which could split one generated
    // level into several; ranking the nominal nodes avoids this.
    const std::vector<TPlotPoint> nominal = PlotPoints(views.Nominal(), borehole);
    for (size_t i = 0; i < points.size() && i < nominal.size(); ++i) {
        // Replaces the factor computed from the drawn positions, whose distances may differ from
        // those in three dimensions.
        points[i].K = GeometricFactor(views.Standing(), points[i].Index);
        points[i].Level = points[i].Drawn ? nominal[i].Level : 0;
    }
    return points;
}
