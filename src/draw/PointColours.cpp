/*
 * Turns a chosen property of the plotting points into a fill colour per point and the scale that
 * explains it. ColourPoints takes one of two routes: injections and current pairs become whole
 * numbers that pick palette colours, while level, depth and |K| become values on a continuous
 * scale. Fills is as long as the points, so it shares their indices, but only the entries listed
 * in `drawn` are coloured; the others stay invalid QColors.
 */
#include "draw/PointColours.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// The value a continuous colour scale shows for the point.
double ColourValue(TColourBy colourBy, const TPlotPoint& p) {
    switch (colourBy) {
    case TColourBy::Level:
        return p.Level;
    case TColourBy::Depth:
        // A point without a pseudo-depth is coloured by its own Z instead.
        return p.PseudoDepth.value_or(p.Z);
    case TColourBy::Injection:
    case TColourBy::GeometricFactor:
    case TColourBy::CurrentPair:
        break;
    }
    return std::abs(p.K);
}

bool Qualitative(TColourBy colourBy) {
    return colourBy == TColourBy::Injection || colourBy == TColourBy::CurrentPair;
}

// The number a qualitative colour shows for each point: its injection, or the number of its pair of
// current electrodes (A, B) in the order of first use.
std::vector<int32_t> QualitativeNumbers(TColourBy colourBy, const std::vector<TPlotPoint>& points) {
    std::vector<int32_t> numbers;
    numbers.reserve(points.size());
    std::map<std::pair<int32_t, int32_t>, int32_t> pairs;
    for (const TPlotPoint& p : points) {
        if (colourBy == TColourBy::Injection) {
            numbers.push_back(p.Injection);
        } else {
            const auto pair = std::make_pair(p.Electrodes.A, p.Electrodes.B);
            // try_emplace leaves a known pair's number alone and gives a new pair the next one:
            // (1, 4), (2, 5), (1, 4) become 1, 2, 1. The order within a pair counts, so (4, 1)
            // would be a third pair.
            numbers.push_back(pairs.try_emplace(pair, static_cast<int32_t>(pairs.size()) + 1).first->second);
        }
    }
    return numbers;
}

TColourScale QualitativeScale(TColourBy colourBy, const std::vector<int32_t>& numbers) {
    TColourScale scale;
    scale.Low = 1.0;
    // The maximum covers all points, drawn or not, unlike the range of a continuous scale; leaving
    // points undrawn changes neither the numbers nor this end.
    scale.High = numbers.empty() ? 1.0 : *std::max_element(numbers.begin(), numbers.end());
    scale.Whole = true;
    scale.Caption =
        colourBy == TColourBy::Injection ? QObject::tr("injection") : QObject::tr("current pair A, B");
    if (scale.High > QualitativeColourCount) {
        scale.Caption += QObject::tr(" (%1 colours in turn)").arg(QualitativeColourCount);
    }
    return scale;
}

QString ContinuousCaption(TColourBy colourBy, bool borehole) {
    switch (colourBy) {
    case TColourBy::Level:
        return borehole ? QObject::tr("level: rank of electrode spread")
                        : QObject::tr("level: rank of pseudo-depth");
    case TColourBy::Depth:
        return borehole ? QObject::tr("depth Z (m)") : QObject::tr("pseudo-depth (m)");
    case TColourBy::GeometricFactor:
    case TColourBy::Injection:
    case TColourBy::CurrentPair:
        break;
    }
    return QObject::tr("|K| (m)");
}

TColourScale ContinuousScale(TColourBy colourBy, bool borehole, const std::vector<TPlotPoint>& points,
                             const std::vector<size_t>& drawn) {
    TColourScale scale;
    // The reversed infinities let the first value set both ends. With the running bound as the
    // first argument of min and max, a NaN compares false and leaves the range as it was.
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    for (const size_t i : drawn) {
        const double value = ColourValue(colourBy, points[i]);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // With nothing drawn the infinities would remain, so the scale gets the plain range 0 to 1.
    scale.Low = drawn.empty() ? 0.0 : low;
    scale.High = drawn.empty() ? 1.0 : high;
    scale.Kind = colourBy == TColourBy::GeometricFactor ? TColourScale::TKind::Logarithmic
                                                        : TColourScale::TKind::Linear;
    scale.Whole = colourBy == TColourBy::Level;
    scale.Caption = ContinuousCaption(colourBy, borehole);
    return scale;
}

} // namespace

TPointColours ColourPoints(TColourBy colourBy, bool borehole, const std::vector<TPlotPoint>& points,
                           const std::vector<size_t>& drawn) {
    TPointColours colours;
    colours.Fills.resize(points.size());
    if (Qualitative(colourBy)) {
        const std::vector<int32_t> numbers = QualitativeNumbers(colourBy, points);
        colours.Scale = QualitativeScale(colourBy, numbers);
        for (const size_t i : drawn) {
            colours.Fills[i] = InjectionColour(numbers[i]);
        }
        return colours;
    }
    colours.Scale = ContinuousScale(colourBy, borehole, points, drawn);
    for (const size_t i : drawn) {
        colours.Fills[i] = ScaleColour(colours.Scale, ColourValue(colourBy, points[i]));
    }
    return colours;
}
