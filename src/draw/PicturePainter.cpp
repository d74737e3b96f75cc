/*
 * Paints a layout onto a page and finds the mark under a page position. PlotArea cuts the margins
 * off the page, FitTransform maps the layout's bounds into what is left, and PaintPicture draws
 * with the transform it is given; MarkAt needs that same transform to find what was painted. Marks
 * are stamped on raster devices and drawn as discs elsewhere. Both ways skip covered marks and
 * take the size from MarkRadiusOf, as MarkAt does.
 */
#include "draw/PicturePainter.h"

#include "draw/PictureAxes.h"
#include "draw/SvgMarkOrder.h"

#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr double LeftMargin = 64.0;
constexpr double BottomMargin = 48.0;
constexpr double TopMargin = 28.0;
constexpr double BarGap = 14.0;
constexpr double BarWidth = 14.0;
// 14 + 14 + 88 + 4 = 120 pixels: the gap, the bar, the room for its text and a little to spare.
constexpr double RightMargin = BarGap + BarWidth + ColourBarTextRoom + 4.0;
constexpr double ElectrodeSize = 6.0;
const QColor ExceedingColour(220, 0, 0);

void PaintBoreholes(QPainter& painter, const TPictureLayout& layout, const QTransform& toPage) {
    // Points are mapped one by one and the painter's own transform is left alone, so line widths
    // and mark sizes stay in page pixels at any scale.
    painter.setPen(QPen(QColor(150, 150, 150), 2.0));
    for (const QLineF& line : layout.Boreholes) {
        painter.drawLine(toPage.map(line));
    }
}

void PaintElectrodes(QPainter& painter, const TPictureLayout& layout, const QTransform& toPage) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    const QPointF half(ElectrodeSize / 2.0, ElectrodeSize / 2.0);
    for (const QPointF& e : layout.Electrodes) {
        const QPointF at = toPage.map(e);
        painter.drawRect(QRectF(at - half, at + half));
    }
}

// The pen and brush of a mark as one number.
quint64 LookOf(const TMark& mark) {
    // The colour takes the upper bits and the ring flag the lowest, so marks share a number
    // exactly when they share pen and brush.
    return (static_cast<quint64>(mark.Fill.rgba()) << 1U) | (mark.Exceeds ? 1U : 0U);
}

// Sets the pen and brush of a mark.
void PrepareMark(QPainter& painter, const TMark& mark) {
    static const QPen outline(QColor(60, 60, 60), 0.75);
    static const QPen exceeding(ExceedingColour, 2.5);
    painter.setPen(mark.Exceeds ? exceeding : outline);
    painter.setBrush(mark.Fill);
}

// One drawn mark of each look, to stamp on images instead of drawing every disc again.
class TMarkStamps {
  public:
    explicit TMarkStamps(double pixelRatio) : PixelRatio(pixelRatio) {}

    const QImage& For(const TMark& mark) {
        // The count sets the size of the disc, so it joins the key in the low 8 bits, below the
        // look.
        const quint64 key = (LookOf(mark) << 8U) | static_cast<quint64>(std::min(mark.Count, 255));
        auto found = Stamps.find(key);
        if (found == Stamps.end()) {
            found = Stamps.emplace(key, Draw(mark)).first;
        }
        return found->second;
    }

    // The margin of 2 holds the half of the widest pen that falls outside the disc, 1.25, and its
    // soft edge. PaintMarks shifts by the same amount, so the disc's centre lands on the mark.
    static double HalfOf(const TMark& mark) { return MarkRadiusOf(mark.Count) + 2.0; }

  private:
    QImage Draw(const TMark& mark) const {
        const double half = HalfOf(mark);
        // The side is in device pixels: a half of 6 at a ratio of 2 gives 24. The ratio set on the
        // stamp lets the drawing below use page units.
        const int side = static_cast<int>(std::ceil(2.0 * half * PixelRatio));
        QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
        stamp.setDevicePixelRatio(PixelRatio);
        stamp.fill(Qt::transparent);
        QPainter painter(&stamp);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PrepareMark(painter, mark);
        const double radius = MarkRadiusOf(mark.Count);
        painter.drawEllipse(QPointF(half, half), radius, radius);
        return stamp;
    }

    double PixelRatio;
    std::unordered_map<quint64, QImage> Stamps;
};

// A drawing (SVG) gets one disc per mark, the marks of one look together where that changes nothing
// that is seen, so that it sets the pen and brush once per group of them.
void DrawMarks(QPainter& painter, const TPictureLayout& layout, const QTransform& toPage) {
    // Both lists run in step, so an index from SvgMarkOrder serves either.
    std::vector<const TMark*> shown;
    std::vector<TMarkDisc> discs;
    for (const TMark& mark : layout.Marks) {
        if (!mark.Covered) {
            shown.push_back(&mark);
            // 1.25 is half the width of the ring's pen, so the disc covers all that is painted.
            discs.push_back({toPage.map(mark.At), MarkRadiusOf(mark.Count) + 1.25, LookOf(mark)});
        }
    }
    const TMark* previous = nullptr;
    for (const size_t i : SvgMarkOrder(discs)) {
        const TMark& mark = *shown[i];
        if (previous == nullptr || LookOf(*previous) != LookOf(mark)) {
            PrepareMark(painter, mark);
        }
        previous = &mark;
        const double radius = MarkRadiusOf(mark.Count);
        painter.drawEllipse(discs[i].Centre, radius, radius);
    }
}

// Images get a stamp per mark, which is many times faster.
void PaintMarks(QPainter& painter, const TPictureLayout& layout, const QTransform& toPage) {
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        DrawMarks(painter, layout, toPage);
        return;
    }
    TMarkStamps stamps(painter.device()->devicePixelRatioF());
    for (const TMark& mark : layout.Marks) {
        if (!mark.Covered) {
            const double half = TMarkStamps::HalfOf(mark);
            painter.drawImage(toPage.map(mark.At) - QPointF(half, half), stamps.For(mark));
        }
    }
}

// What the marks' rings (in red) and sizes mean, as (text, colour), left to right.
std::vector<std::pair<QString, QColor>> Notes(const TPictureLayout& layout) {
    std::vector<std::pair<QString, QColor>> notes;
    if (layout.KLimit) {
        notes.emplace_back(QObject::tr("ringed: |K| > %1").arg(*layout.KLimit), ExceedingColour);
    }
    if (std::any_of(layout.Marks.begin(), layout.Marks.end(), [](const TMark& m) { return m.Count > 1; })) {
        notes.emplace_back(QObject::tr("larger dot: more points at one place"), Qt::black);
    }
    return notes;
}

// The line across the top margin: the title at the left, cut short where it would meet the notes
// at the right; the notes are cut short where the line is too short for them.
void PaintTopLine(QPainter& painter, const TPictureLayout& layout, const QRectF& page) {
    const QRectF line(page.left() + 8.0, page.top(), page.width() - 16.0, TopMargin);
    const QFontMetricsF metrics = painter.fontMetrics();
    const QString gap = QStringLiteral("    ");
    // Notes are placed from the right end inwards; each moves this edge left by its own width, and
    // what remains is for the title.
    double right = line.right();
    const auto notes = Notes(layout);
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        const QString text = metrics.elidedText(note->first + (note == notes.rbegin() ? QString() : gap),
                                                Qt::ElideRight, std::max(0.0, right - line.left()));
        const double width = metrics.horizontalAdvance(text);
        painter.setPen(note->second);
        painter.drawText(QRectF(right - width, line.top(), width, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        right -= width;
    }
    if (!layout.Title.isEmpty() && right - line.left() > metrics.horizontalAdvance(gap)) {
        // On a page 1200 wide the line has 1184 pixels; notes taking 300 leave the title 884 less
        // the gap.
        const double room = right - line.left() - metrics.horizontalAdvance(gap);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(line.left(), line.top(), room, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(layout.Title, Qt::ElideRight, room));
    }
}

} // namespace

QRectF PlotArea(const QRectF& page) {
    // A page of 1200 by 700 leaves 1016 by 624.
    return page.adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

QTransform FitTransform(const TPictureLayout& layout, const QRectF& plotArea) {
    const QRectF& world = layout.Bounds;
    // The lower limit keeps a world without extent from dividing by zero.
    double sx = plotArea.width() / std::max(world.width(), 1e-9);
    double sy = plotArea.height() / std::max(world.height(), 1e-9);
    if (layout.EqualScales) {
        // The smaller scale lets both extents fit: 100 by 20 m in 1016 by 624 pixels gives 10.16
        // and 31.2, so both become 10.16.
        sx = sy = std::min(sx, sy);
    }
    // Centre the world rectangle in the plotting area, Y upwards.
    const QPointF centre = plotArea.center();
    // The call made last acts first on a point: it is moved so that the world's centre is the
    // origin, then scaled and flipped, then moved to the plot's centre.
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(sx, -sy);
    transform.translate(-world.center().x(), -world.center().y());
    return transform;
}

void PaintPicture(QPainter& painter, const TPictureLayout& layout, const QRectF& page,
                  const QTransform& worldToPage) {
    const QRectF plot = PlotArea(page);
    painter.save();
    painter.fillRect(page, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The given transform may carry marks beyond the plot, so they are cut off at its edge.
    // Electrodes come last and stay visible over the marks.
    painter.setClipRect(plot);
    PaintBoreholes(painter, layout, worldToPage);
    PaintMarks(painter, layout, worldToPage);
    PaintElectrodes(painter, layout, worldToPage);
    // Labels, title and colour bar stand in the margins, which the clip would hide.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintAxes(painter, layout, plot, worldToPage);
    PaintTopLine(painter, layout, page);
    PaintColourBar(painter, layout.Scale, QRectF(plot.right() + BarGap, plot.top(), BarWidth, plot.height()));
    painter.restore();
}

std::optional<size_t> MarkAt(const TPictureLayout& layout, const QTransform& worldToPage, QPointF at) {
    // Backwards, so that the mark drawn last wins where discs overlap.
    for (auto mark = layout.Marks.rbegin(); mark != layout.Marks.rend(); ++mark) {
        const QPointF d = worldToPage.map(mark->At) - at;
        const double radius = MarkRadiusOf(mark->Count);
        if (!mark->Covered && QPointF::dotProduct(d, d) <= radius * radius) {
            // The base of a reverse iterator is one past its element, hence the 1.
            return static_cast<size_t>(std::distance(layout.Marks.begin(), mark.base()) - 1);
        }
    }
    return std::nullopt;
}

double MarkRadiusOf(int32_t count) {
    // Each doubling asks for 1.5 pixels more, 3 for four marks, but the extra stops at MarkRadius,
    // so no disc is more than twice as wide as a single mark. Counts below 1 are taken as 1.
    return MarkRadius + std::min(1.5 * std::log2(std::max(count, 1)), MarkRadius);
}
