/*
 * Works out what a picture shows, in metres with up positive, without painting anything.
 * LayoutPicture picks the points that belong to the view, orders and colours them, projects them
 * and the electrodes through one TProjection, and then derives stacks, borehole lines, captions
 * and bounds from the result. Coordinates are grouped by rounding to whole multiples of a
 * tolerance: a millimetre for grid lines and boreholes, a micrometre for marks at one place.
 * DefaultView and GridLines start from the same defined electrodes.
 */
#include "draw/PictureLayout.h"

#include "draw/PointColours.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

// Coordinates closer than this (metres) stand on one grid line.
constexpr double LineTolerance = 0.001;

// Slot 0 is skipped, and a slot whose Number is 0 counts as empty. The pointers lead into the
// sequence, so they hold only while it lives unchanged.
std::vector<const TElectrode*> DefinedElectrodes(const TSequence& sequence) {
    std::vector<const TElectrode*> electrodes;
    for (int number = 1; number <= LastScannedSlot; ++number) {
        const TElectrode& e = sequence.Electrodes[static_cast<size_t>(number)];
        if (e.Number != 0) {
            electrodes.push_back(&e);
        }
    }
    return electrodes;
}

// For a row, which runs along X, this is X and Across is the Y its electrodes share; for a column
// the two swap.
double Along(const TElectrode& e, bool alongX) {
    return alongX ? e.X : e.Y;
}

double Across(const TElectrode& e, bool alongX) {
    return alongX ? e.Y : e.X;
}

// The distinct values of a coordinate, to the line tolerance.
std::set<long long> DistinctPositions(const std::vector<const TElectrode*>& electrodes, bool y) {
    // Whole millimetres, so 12.3456 m becomes 12346. The set keeps them ascending, which gives
    // GridLines its order.
    std::set<long long> positions;
    for (const TElectrode* e : electrodes) {
        positions.insert(std::llround((y ? e->Y : e->X) / LineTolerance));
    }
    return positions;
}

// True when every electrode of the quadripole that is present lies on the given line.
bool OnLine(const TSequence& sequence, const TQuadripole& q, const TGridLine& line) {
    const bool row = line.Axis == TGridLine::TAxis::Row;
    for (const int32_t number : {q.A, q.B, q.M, q.N}) {
        // Numbers below 1 or past the slots are passed over, so a quadripole with no electrode
        // present lies on every line.
        if (number > 0 && number < ElectrodeSlots) {
            const TElectrode& e = sequence.Electrodes[static_cast<size_t>(number)];
            if (std::abs(Across(e, row) - line.Position) > LineTolerance) {
                return false;
            }
        }
    }
    return true;
}

// A pseudosection runs along X unless the survey stretches further along Y.
bool RunsAlongX(const std::vector<const TElectrode*>& electrodes) {
    // Without electrodes minmax_element answers the end iterator, which must not be dereferenced.
    if (electrodes.empty()) {
        return true;
    }
    const auto [minX, maxX] =
        std::minmax_element(electrodes.begin(), electrodes.end(), [](auto a, auto b) { return a->X < b->X; });
    const auto [minY, maxY] =
        std::minmax_element(electrodes.begin(), electrodes.end(), [](auto a, auto b) { return a->Y < b->Y; });
    return (*maxX)->X - (*minX)->X >= (*maxY)->Y - (*minY)->Y;
}

// Marks closer than this (metres) stand at one place.
constexpr double PlaceTolerance = 1e-6;

// The key of a place, to the place tolerance.
std::pair<long long, long long> PlaceKey(QPointF at) {
    return {std::llround(at.x() / PlaceTolerance), std::llround(at.y() / PlaceTolerance)};
}

// Counts the marks at each place and marks all but the last drawn there as covered.
void StackPlaces(std::vector<TMark>& marks) {
    // Indices are gathered in drawing order, so the last of each list is the one on top. With
    // marks 2, 5 and 9 at one place all three get Count 3, and 2 and 5 are covered.
    std::map<std::pair<long long, long long>, std::vector<size_t>> places;
    for (size_t i = 0; i < marks.size(); ++i) {
        places[PlaceKey(marks[i].At)].push_back(i);
    }
    for (const auto& [key, stacked] : places) {
        for (const size_t i : stacked) {
            marks[i].Count = static_cast<int32_t>(stacked.size());
            marks[i].Covered = i != stacked.back();
        }
    }
}

QRectF PaddedBounds(const TPictureLayout& layout) {
    QRectF bounds;
    // A union leaves out a rectangle of zero size, so each point gets a tiny one; the first then
    // replaces the empty bounds instead of stretching them to the origin.
    const auto include = [&bounds](QPointF p) { bounds |= QRectF(p, QSizeF(1e-9, 1e-9)); };
    for (const TMark& m : layout.Marks) {
        include(m.At);
    }
    for (const QPointF& e : layout.Electrodes) {
        include(e);
    }
    // A twentieth of the extent on each side, at least half a metre: 47 m gets 2.35 m, a single
    // level 0.5 m. The bounds so keep a size even with nothing to show.
    const double padX = std::max(0.5, 0.05 * bounds.width());
    const double padY = std::max(0.5, 0.05 * bounds.height());
    return bounds.adjusted(-padX, -padY, padX, padY);
}

// Whether the electrodes stand at more than one elevation.
bool HasRelief(const std::vector<const TElectrode*>& electrodes) {
    return std::any_of(electrodes.begin(), electrodes.end(), [&electrodes](const TElectrode* e) {
        return std::abs(e->Z - electrodes.front()->Z) > LineTolerance;
    });
}

// Where a point and the electrodes stand in the chosen view, and the axes' captions. Over relief a
// pseudosection stands on the electrodes' elevations: each point hangs its pseudo-depth below the
// mean elevation of its electrodes.
struct TProjection {
    TViewKind Kind;
    bool AlongX;
    std::optional<TGridLine> Line;
    bool Relief = false;

    QPointF Point(const TPlotPoint& p) const {
        switch (Kind) {
        case TViewKind::Pseudosection:
            // At a mean elevation of 12 m a pseudo-depth of 3 m is drawn at 9, without relief at
            // -3. A missing pseudo-depth counts as 0.
            return {AlongX ? p.X : p.Y, (Relief ? p.Z : 0.0) - p.PseudoDepth.value_or(0.0)};
        case TViewKind::Plan:
            return {p.X, p.Y};
        case TViewKind::BoreholeSection:
            break;
        }
        return {p.X, -p.Z};
    }

    // Empty for an electrode off the chosen line, which LayoutPicture then leaves out.
    std::optional<QPointF> Electrode(const TElectrode& e) const {
        switch (Kind) {
        case TViewKind::Pseudosection:
            if (Line && std::abs(Across(e, AlongX) - Line->Position) > LineTolerance) {
                return std::nullopt;
            }
            return QPointF(Along(e, AlongX), Relief ? e.Z : 0.0);
        case TViewKind::Plan:
            return QPointF(e.X, e.Y);
        case TViewKind::BoreholeSection:
            break;
        }
        return QPointF(e.X, -e.Z);
    }
};

TProjection ProjectionOf(const TPictureView& view, const std::vector<const TElectrode*>& electrodes) {
    // A chosen line fixes the direction; otherwise the longer extent does. Relief is judged over
    // all defined electrodes, even when one line is shown.
    const bool alongX = view.Line ? view.Line->Axis == TGridLine::TAxis::Row : RunsAlongX(electrodes);
    return {view.Kind, alongX, view.Line, view.Kind == TViewKind::Pseudosection && HasRelief(electrodes)};
}

void SetAxes(TPictureLayout& layout, const TProjection& projection) {
    switch (projection.Kind) {
    case TViewKind::Pseudosection:
        layout.XCaption = projection.AlongX ? QObject::tr("X (m)") : QObject::tr("Y (m)");
        layout.YCaption = projection.Relief ? QObject::tr("Elevation (m)") : QObject::tr("Pseudo-depth (m)");
        // Over relief the heights are elevations, so they are not labelled as depths.
        layout.DepthAxis = !projection.Relief;
        return;
    case TViewKind::Plan:
        layout.XCaption = QObject::tr("X (m)");
        layout.YCaption = QObject::tr("Y (m)");
        layout.EqualScales = true;
        return;
    case TViewKind::BoreholeSection:
        layout.XCaption = QObject::tr("X (m)");
        layout.YCaption = QObject::tr("Z (m)");
        layout.DepthAxis = true;
        layout.EqualScales = true;
        return;
    }
}

// One vertical line per borehole, from its top electrode (or the surface above it) to its deepest.
std::vector<QLineF> BoreholeLines(const std::vector<QPointF>& electrodes) {
    std::map<long long, std::pair<double, double>> extents;
    for (const QPointF& e : electrodes) {
        // The pair holds the lowest and the highest electrode at one X, both starting at the first
        // one met.
        auto [it, added] = extents.try_emplace(std::llround(e.x() / LineTolerance), e.y(), e.y());
        it->second.first = std::min(it->second.first, e.y());
        it->second.second = std::max(it->second.second, e.y());
    }
    std::vector<QLineF> lines;
    for (const auto& [x, extent] : extents) {
        const double at = static_cast<double>(x) * LineTolerance;
        // Heights of -2, -5 and -8 give a line from 0 to -8; with a top electrode at 1 it would
        // start at 1.
        lines.emplace_back(at, std::max(extent.second, 0.0), at, extent.first);
    }
    return lines;
}

} // namespace

TPictureView DefaultView(const TSequence& sequence, bool borehole) {
    if (borehole) {
        return {TViewKind::BoreholeSection, std::nullopt};
    }
    const auto electrodes = DefinedElectrodes(sequence);
    // One shared Y or one shared X makes a line; a survey without electrodes passes too.
    const bool line =
        DistinctPositions(electrodes, true).size() <= 1 || DistinctPositions(electrodes, false).size() <= 1;
    return {line ? TViewKind::Pseudosection : TViewKind::Plan, std::nullopt};
}

TColourBy DefaultColour(const TPictureView& view) {
    return view.Kind == TViewKind::Plan ? TColourBy::Depth : TColourBy::Injection;
}

std::vector<TGridLine> GridLines(const TSequence& sequence) {
    const auto electrodes = DefinedElectrodes(sequence);
    std::vector<TGridLine> lines;
    for (const bool row : {true, false}) {
        for (const long long position : DistinctPositions(electrodes, row)) {
            lines.push_back({row ? TGridLine::TAxis::Row : TGridLine::TAxis::Column,
                             static_cast<double>(position) * LineTolerance});
        }
    }
    return lines;
}

TPictureLayout LayoutPicture(const TSequence& sequence, const std::vector<TPlotPoint>& points,
                             const TPictureOptions& options) {
    const auto electrodes = DefinedElectrodes(sequence);
    const TProjection projection = ProjectionOf(options.View, electrodes);
    std::vector<size_t> drawn;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool onLine = !projection.Line || OnLine(sequence, points[i].Electrodes, *projection.Line);
        if (points[i].Drawn && onLine) {
            drawn.push_back(i);
        }
    }
    // Points of equal depth keep their incoming order, and a missing depth sorts as 0.
    if (projection.Kind == TViewKind::Plan) {
        // The deepest point at a place is drawn last, so the plan shows how deep each place is seen.
        std::stable_sort(drawn.begin(), drawn.end(), [&points](size_t a, size_t b) {
            return points[a].PseudoDepth.value_or(0.0) < points[b].PseudoDepth.value_or(0.0);
        });
    }
    TPictureLayout layout;
    TPointColours colours =
        ColourPoints(options.ColourBy, projection.Kind == TViewKind::BoreholeSection, points, drawn);
    layout.Scale = std::move(colours.Scale);
    layout.KLimit = options.KLimit;
    layout.Marks.reserve(drawn.size());
    for (const size_t i : drawn) {
        const TPlotPoint& p = points[i];
        const bool exceeds = options.KLimit && std::abs(p.K) > *options.KLimit;
        // Fills is indexed by point, like points itself, not by position in drawn.
        layout.Marks.push_back({projection.Point(p), i, colours.Fills[i], exceeds});
    }
    // Needs the final order of the marks, since the last one at a place stays visible.
    StackPlaces(layout.Marks);
    for (const TElectrode* e : electrodes) {
        if (const auto at = projection.Electrode(*e)) {
            layout.Electrodes.push_back(*at);
        }
    }
    if (projection.Kind == TViewKind::BoreholeSection) {
        // Uses the electrodes as just projected, so it must follow the loop above.
        layout.Boreholes = BoreholeLines(layout.Electrodes);
    }
    SetAxes(layout, projection);
    // Replaces the caption that SetAxes has given, so it has to come after it.
    if (options.AlongProfile && projection.Kind == TViewKind::Pseudosection) {
        layout.XCaption = QObject::tr("Distance along profile (m)");
    }
    // The marks and electrodes must be complete by now, as the bounds are taken from them.
    layout.Bounds = PaddedBounds(layout);
    return layout;
}

std::vector<size_t> MarksAtPlaceOf(const TPictureLayout& layout, size_t mark) {
    std::vector<size_t> marks;
    // The same key as in StackPlaces, so as many marks are found as the Count of the given one
    // says. The index is not checked and must be valid.
    const auto key = PlaceKey(layout.Marks[mark].At);
    for (size_t i = 0; i < layout.Marks.size(); ++i) {
        if (PlaceKey(layout.Marks[i].At) == key) {
            marks.push_back(i);
        }
    }
    return marks;
}
