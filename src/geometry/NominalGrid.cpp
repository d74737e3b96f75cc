/*
 * Finds the regular layout behind scattered electrode positions. The positions are turned into a
 * frame along their main axes, tested against a straight and then a parabolic line, and treated as
 * a grid when neither fits. Both routes reduce each electrode to a candidate node and a distance,
 * and TAssembly turns the candidates into the final grid: it trims the extent, picks the
 * orientation and settles which electrode holds each node. Candidates and positions share one
 * index throughout, so their order must not change on the way.
 */
#include "geometry/NominalGrid.h"

#include "geometry/AxisFit.h"
#include "geometry/ProfileCurve.h"
#include "model/GridCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Positions closer than this (metres) are one point for the neighbour search.
constexpr double Coincident = 0.001;

// The positions in a frame turned by `angle` (radians, anticlockwise from X) about their centroid.
struct TFrame {
    double Angle = 0.0;
    double CentreX = 0.0;
    double CentreY = 0.0;
    std::vector<double> U;
    std::vector<double> V;
};

// Turning the axes by the angle turns the coordinates the other way: at a quarter turn, a point 1
// m along Y from the centroid gets U = 1 and V = 0. The angle is absolute, not relative to an
// earlier frame.
TFrame MakeFrame(const std::vector<TSurveyedPosition>& p, double angle) {
    TFrame frame;
    frame.Angle = angle;
    for (const TSurveyedPosition& position : p) {
        frame.CentreX += position.X / static_cast<double>(p.size());
        frame.CentreY += position.Y / static_cast<double>(p.size());
    }
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (const TSurveyedPosition& position : p) {
        const double dx = position.X - frame.CentreX;
        const double dy = position.Y - frame.CentreY;
        frame.U.push_back(c * dx + s * dy);
        frame.V.push_back(-s * dx + c * dy);
    }
    return frame;
}

// For each position, the index of its nearest other position more than Coincident away; itself when
// there is none.
std::vector<size_t> NearestNeighbours(const std::vector<double>& x, const std::vector<double>& y,
                                      bool alongXOnly) {
    std::vector<size_t> nearest(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        nearest[i] = i;
        double best = std::numeric_limits<double>::infinity();
        for (size_t j = 0; j < x.size(); ++j) {
            const double dx = x[j] - x[i];
            const double dy = y[j] - y[i];
            const double d = std::hypot(dx, dy);
            // Coincident points are skipped, or duplicates would give a spacing near zero. With
            // alongXOnly, a neighbour counts only within about 27 degrees of the X direction,
            // which keeps the next row out of a spacing measured along the row.
            if (j != i && d > Coincident && d < best &&
                (!alongXOnly || std::fabs(dy) <= 0.5 * std::fabs(dx))) {
                best = d;
                nearest[i] = j;
            }
        }
    }
    return nearest;
}

// The direction of the axes modulo a quarter turn: the mean of the fourfold angles of the vectors
// to the nearest neighbours.
double AxisAngle(const TFrame& frame) {
    const std::vector<size_t> nearest = NearestNeighbours(frame.U, frame.V, false);
    double c = 0.0;
    double s = 0.0;
    for (size_t i = 0; i < nearest.size(); ++i) {
        const double phi = std::atan2(frame.V[nearest[i]] - frame.V[i], frame.U[nearest[i]] - frame.U[i]);
        // Multiplying by four makes directions a quarter turn apart equal: 10 and 100 degrees
        // become 40 and 400, the same angle, so neighbours along either axis reinforce each other.
        // Dividing by four at the end gives 10 degrees back, within 45 degrees either side of X.
        c += std::cos(4.0 * phi);
        s += std::sin(4.0 * phi);
    }
    return std::atan2(s, c) / 4.0;
}

// The median distance to the nearest neighbour, along U only when asked.
double NeighbourSpacing(const std::vector<double>& u, const std::vector<double>& v, bool alongUOnly) {
    const std::vector<size_t> nearest = NearestNeighbours(u, v, alongUOnly);
    std::vector<double> distances;
    for (size_t i = 0; i < nearest.size(); ++i) {
        if (nearest[i] != i) {
            distances.push_back(alongUOnly ? std::fabs(u[nearest[i]] - u[i])
                                           : std::hypot(u[nearest[i]] - u[i], v[nearest[i]] - v[i]));
        }
    }
    // When no position has a suitable neighbour this is 0, which callers catch by comparing with
    // Coincident.
    return Median(distances);
}

// The median distance from the median. Unlike a standard deviation, it is hardly moved by a few
// stray electrodes.
double MedianDeviation(const std::vector<double>& values) {
    const double centre = Median(values);
    std::vector<double> deviations;
    for (const double value : values) {
        deviations.push_back(std::fabs(value - centre));
    }
    return Median(deviations);
}

double Degrees(double radians) {
    const double degrees = radians * 180.0 / Pi;
    // fmod keeps the sign of its argument, hence the added turn and the second fmod: -90 becomes
    // 270.
    return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

// The bearing (clockwise from north) of the direction at `angle` anticlockwise from X.
double Bearing(double angle) {
    // Along X the angle is 0 and the bearing 90; along Y the angle is a quarter turn and the
    // bearing 0.
    return Degrees(Pi / 2.0 - angle);
}

// A node assignment before it is checked against the tolerance and the other electrodes.
struct TCandidate {
    int64_t Column = 0;
    int64_t Row = 0;
    double Distance = 0.0;
};

// One of the eight ways to lay a grid's columns and rows on the fitted axes.
struct TOrientation {
    bool Swap = false;
    bool FlipX = false;
    bool FlipY = false;
};

// Candidates[k] belongs to Positions[k]. The positions are held by reference, so they must outlive
// the object.
class TAssembly {
  public:
    TAssembly(const std::vector<TSurveyedPosition>& positions, std::vector<TCandidate> candidates,
              double limit)
        : Positions(positions), Candidates(std::move(candidates)), Limit(limit) {}

    // The fitted grid in the orientation that best follows the electrode numbers, or a problem.
    TGridFit Build(TNominalGrid grid, double uAngle, bool line) {
        int64_t minColumn = std::numeric_limits<int64_t>::max();
        int64_t minRow = minColumn;
        int64_t maxColumn = std::numeric_limits<int64_t>::min();
        int64_t maxRow = maxColumn;
        for (const TCandidate& c : Candidates) {
            // Electrodes beyond the limit do not count towards the extent, so a stray one cannot
            // add empty columns or rows.
            if (c.Distance <= Limit) {
                minColumn = std::min(minColumn, c.Column);
                minRow = std::min(minRow, c.Row);
                maxColumn = std::max(maxColumn, c.Column);
                maxRow = std::max(maxRow, c.Row);
            }
        }
        // The extremes keep their starting values, minimum above maximum, when no candidate was
        // within the limit.
        if (minColumn > maxColumn) {
            return {std::nullopt, "no electrode stands near a node of the fitted grid"};
        }
        // Tested while the indexes are still 64-bit; the sizes are narrowed to 32 bits below.
        if (maxColumn - minColumn >= MaxGridNodes || maxRow - minRow >= MaxGridNodes) {
            return {std::nullopt, "the fitted grid has more than " + std::to_string(MaxGridNodes) +
                                      " nodes along an axis; the positions are too sparse for their spacing"};
        }
        // Moves the first used column and row to 0, so columns 3 to 7 become 0 to 4. Candidates
        // beyond the limit are moved too and may end up negative or past the last node.
        for (TCandidate& c : Candidates) {
            c.Column -= minColumn;
            c.Row -= minRow;
        }
        const auto columns = static_cast<int32_t>(maxColumn - minColumn + 1);
        const auto rows = static_cast<int32_t>(maxRow - minRow + 1);
        const TOrientation best = BestOrientation(columns, rows, line);
        grid.XSize = best.Swap ? rows : columns;
        grid.YSize = best.Swap ? columns : rows;
        if (best.Swap) {
            std::swap(grid.XSpacing, grid.YSpacing);
        }
        // After a swap X runs along the V axis, a quarter turn further on, and a flip of X
        // reverses it. A flip of Y leaves the bearing as it is.
        const double xAngle = uAngle + (best.Swap ? Pi / 2.0 : 0.0) + (best.FlipX ? Pi : 0.0);
        grid.Bearing = Bearing(xAngle);
        Place(grid, best, columns, rows);
        return {std::move(grid), {}};
    }

  private:
    // The swap comes first, and the flips then use the swapped sizes. On 4 columns by 2 rows,
    // column 1 of row 0 with all three set becomes x = 0, y = 1 and then x = 1, y = 2.
    std::pair<int32_t, int32_t> Oriented(const TCandidate& c, const TOrientation& o, int32_t columns,
                                         int32_t rows) const {
        auto x = static_cast<int32_t>(o.Swap ? c.Row : c.Column);
        auto y = static_cast<int32_t>(o.Swap ? c.Column : c.Row);
        const int32_t xSize = o.Swap ? rows : columns;
        const int32_t ySize = o.Swap ? columns : rows;
        return {o.FlipX ? xSize - 1 - x : x, o.FlipY ? ySize - 1 - y : y};
    }

    // The correlation of the electrode numbers with the node order (row by row) of the kept electrodes.
    double Agreement(const TOrientation& o, int32_t columns, int32_t rows) const {
        const int32_t xSize = o.Swap ? rows : columns;
        double n = 0.0;
        double sa = 0.0;
        double sb = 0.0;
        double saa = 0.0;
        double sbb = 0.0;
        double sab = 0.0;
        for (size_t k = 0; k < Candidates.size(); ++k) {
            if (Candidates[k].Distance <= Limit) {
                const auto [x, y] = Oriented(Candidates[k], o, columns, rows);
                const double a = Positions[k].Number;
                // Nodes are numbered along X first, so on a grid 4 wide the node (1, 2) has the
                // order 9.
                const double b = static_cast<double>(y) * xSize + x;
                n += 1.0;
                sa += a;
                sb += b;
                saa += a * a;
                sbb += b * b;
                sab += a * b;
            }
        }
        // The spread is 0 when a single electrode takes part; the agreement is then 0 instead of a
        // division by zero.
        const double spread = (n * saa - sa * sa) * (n * sbb - sb * sb);
        return spread > 0.0 ? (n * sab - sa * sb) / std::sqrt(spread) : 0.0;
    }

    TOrientation BestOrientation(int32_t columns, int32_t rows, bool line) const {
        TOrientation best;
        // Below the lowest possible correlation of -1, so the first orientation is always taken.
        double bestAgreement = -2.0;
        // A line has one row, so only the flip of X is tried. Numbers running against U give -1
        // for the first orientation and 1 for the flipped one, which wins.
        for (int k = 0; k < (line ? 2 : 8); ++k) {
            const TOrientation o{(k & 4) != 0, (k & 1) != 0, (k & 2) != 0};
            const double agreement = Agreement(o, columns, rows);
            // The margin keeps rounding noise from deciding between equal orientations; the
            // earlier one stays, and those without a swap come first.
            if (agreement > bestAgreement + 1e-12) {
                best = o;
                bestAgreement = agreement;
            }
        }
        return best;
    }

    // Keeps the nearest electrode on each node within the limit; leaves out the others.
    void Place(TNominalGrid& grid, const TOrientation& o, int32_t columns, int32_t rows) const {
        std::map<std::pair<int32_t, int32_t>, size_t> holders;
        std::vector<TNodePlace> places;
        for (size_t k = 0; k < Candidates.size(); ++k) {
            const auto [x, y] = Oriented(Candidates[k], o, columns, rows);
            places.push_back({Positions[k].Number, x, y, Candidates[k].Distance, 0});
            if (Candidates[k].Distance > Limit) {
                continue;
            }
            const auto [entry, added] = holders.emplace(std::make_pair(x, y), k);
            const TNodePlace& holder = places[entry->second];
            // The nearer electrode takes the node, and at equal distance the one with the lower
            // number, so the result does not depend on the order of the positions.
            if (!added && (places[k].Distance < holder.Distance ||
                           (places[k].Distance == holder.Distance && places[k].Number < holder.Number))) {
                entry->second = k;
            }
        }
        // A second loop is needed because a holder is final only once every candidate has been
        // seen. If electrodes 3 and 4 stand 0.1 and 0.2 m from one node, 3 is kept and 4 is left
        // out with SharedWith 3.
        for (size_t k = 0; k < places.size(); ++k) {
            TNodePlace place = places[k];
            const auto holder = holders.find({place.Column, place.Row});
            // The distance test must come first: for an electrode beyond the limit, `holder` may
            // be the end of the map.
            if (place.Distance <= Limit && holder->second == k) {
                grid.Kept.push_back(place);
                continue;
            }
            if (place.Distance <= Limit) {
                place.SharedWith = places[holder->second].Number;
            }
            grid.LeftOut.push_back(place);
        }
        const auto byNumber = [](const TNodePlace& a, const TNodePlace& b) { return a.Number < b.Number; };
        std::sort(grid.Kept.begin(), grid.Kept.end(), byNumber);
        std::sort(grid.LeftOut.begin(), grid.LeftOut.end(), byNumber);
    }

    const std::vector<TSurveyedPosition>& Positions;
    std::vector<TCandidate> Candidates;
    double Limit;
};

// A line: positions measured along the fitted curve and across it.
TGridFit FitLine(const std::vector<TSurveyedPosition>& positions, const TFrame& frame,
                 const TProfileCurve& curve, bool curved, double tolerance) {
    // The straight distance between neighbours is only a starting value; FitAxis refines it on the
    // lengths along the curve.
    const double spacing = NeighbourSpacing(frame.U, frame.V, false);
    std::vector<double> along;
    for (const double u : frame.U) {
        along.push_back(curve.ArcLength(u));
    }
    const TAxisFit axis = FitAxis(along, spacing, tolerance);
    std::vector<TCandidate> candidates;
    for (size_t k = 0; k < positions.size(); ++k) {
        const double across = curve.Across(frame.U[k], frame.V[k]);
        // All candidates lie in row 0, and the distance combines the error along the curve with
        // the offset across it.
        candidates.push_back({axis.Index[k], 0, std::hypot(axis.Residual[k], across)});
    }
    TNominalGrid grid;
    grid.Shape = curved ? TLayoutShape::CurvedLine : TLayoutShape::StraightLine;
    grid.XSpacing = axis.Spacing;
    // A curve has no single direction, so the bearing is that of its tangent at the median U.
    const double direction = frame.Angle + std::atan(curve.Slope(Median(frame.U)));
    return TAssembly(positions, std::move(candidates), tolerance * axis.Spacing).Build(grid, direction, true);
}

// A small turn (radians) that brings the nodes of both axes closer to the positions.
double AngleCorrection(const TFrame& frame, const TAxisFit& u, const TAxisFit& v, double limit) {
    double numerator = 0.0;
    double denominator = 0.0;
    for (size_t k = 0; k < frame.U.size(); ++k) {
        if (std::hypot(u.Residual[k], v.Residual[k]) <= limit) {
            // Turning the frame by a small angle d changes U by V d and V by -U d, and this is the
            // least-squares d for the residuals. One electrode at U = 10, V = 0 with a V residual
            // of 0.1 gives 1 / 100 = 0.01 radians.
            numerator += v.Residual[k] * frame.U[k] - u.Residual[k] * frame.V[k];
            denominator += frame.U[k] * frame.U[k] + frame.V[k] * frame.V[k];
        }
    }
    return denominator > 0.0 ? numerator / denominator : 0.0;
}

TGridFit FitGrid(const std::vector<TSurveyedPosition>& positions, TFrame frame, double tolerance) {
    const double uSpacing = NeighbourSpacing(frame.U, frame.V, true);
    // The arguments are exchanged so that the same search runs along V.
    const double vSpacing = NeighbourSpacing(frame.V, frame.U, true);
    if (uSpacing <= Coincident || vSpacing <= Coincident) {
        return {std::nullopt, "the positions form neither a line nor a grid"};
    }
    TAxisFit u;
    TAxisFit v;
    for (int pass = 0; pass < 3; ++pass) {
        u = FitAxis(frame.U, uSpacing, tolerance);
        v = FitAxis(frame.V, vSpacing, tolerance);
        const double limit = tolerance * std::min(u.Spacing, v.Spacing);
        // The last pass fits without turning, so the indexes and residuals used below belong to
        // the final frame.
        if (pass < 2) {
            frame = MakeFrame(positions, frame.Angle + AngleCorrection(frame, u, v, limit));
        }
    }
    std::vector<TCandidate> candidates;
    for (size_t k = 0; k < positions.size(); ++k) {
        candidates.push_back({u.Index[k], v.Index[k], std::hypot(u.Residual[k], v.Residual[k])});
    }
    TNominalGrid grid;
    grid.Shape = TLayoutShape::Grid;
    grid.XSpacing = u.Spacing;
    grid.YSpacing = v.Spacing;
    // Using the smaller spacing with a tolerance below one half keeps an electrode from being
    // within reach of two nodes, even along the denser axis.
    const double limit = tolerance * std::min(u.Spacing, v.Spacing);
    return TAssembly(positions, std::move(candidates), limit).Build(grid, frame.Angle, false);
}

// Across the curve, for every position.
std::vector<double> AcrossCurve(const TFrame& frame, const TProfileCurve& curve) {
    std::vector<double> across;
    for (size_t k = 0; k < frame.U.size(); ++k) {
        across.push_back(curve.Across(frame.U[k], frame.V[k]));
    }
    return across;
}

} // namespace

TGridFit FitNominalGrid(const std::vector<TSurveyedPosition>& positions, double tolerance) {
    if (positions.size() < 2) {
        return {std::nullopt, "a grid needs at least two electrodes"};
    }
    TFrame frame = MakeFrame(positions, 0.0);
    // AxisAngle measures relative to the frame it is given; that frame is unturned, so its result
    // can serve as an absolute angle.
    frame = MakeFrame(positions, AxisAngle(frame));
    // The axis angle is known only to a quarter turn. U must be the axis with the wider spread,
    // because a line is fitted as V over U.
    if (MedianDeviation(frame.U) < MedianDeviation(frame.V)) {
        frame = MakeFrame(positions, frame.Angle + Pi / 2.0);
    }
    const double spacing = NeighbourSpacing(frame.U, frame.V, false);
    if (spacing <= Coincident) {
        return {std::nullopt, "the electrodes stand at one point"};
    }
    const double corridor = tolerance * spacing;
    // The straight line is tried first, so a parabola is used only where a straight line fails.
    for (const int degree : {1, 2}) {
        const TProfileCurve curve = FitProfileCurve(frame.U, frame.V, degree, corridor);
        // The median lets a line pass with some electrodes far off it; those are left out later by
        // their distance.
        if (MedianDeviation(AcrossCurve(frame, curve)) <= corridor) {
            return FitLine(positions, frame, curve, degree == 2, tolerance);
        }
    }
    return FitGrid(positions, frame, tolerance);
}
