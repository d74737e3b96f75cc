#include "draw/PicturePainter.h"

#include "draw/PictureAxes.h"

#include <QImage>
#include <QObject>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr double LeftMargin = 64.0;
constexpr double BottomMargin = 48.0;
constexpr double TopMargin = 28.0;
constexpr double RightMargin = 96.0;
constexpr double ElectrodeSize = 6.0;
const QColor ExceedingColour(220, 0, 0);

void PaintBoreholes(QPainter& painter, const TPictureLayout& layout, const QTransform& toPage) {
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

// The title across the top margin, elided where it would run past the page.
void PaintTitle(QPainter& painter, const QString& title, const QRectF& page) {
    if (title.isEmpty()) {
        return;
    }
    const QRectF line(page.left() + 8.0, page.top(), page.width() - 16.0, TopMargin);
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, static_cast<int>(line.width())));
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
        const quint64 key = (static_cast<quint64>(mark.Fill.rgba()) << 1U) | (mark.Exceeds ? 1U : 0U);
        auto found = Stamps.find(key);
        if (found == Stamps.end()) {
            found = Stamps.emplace(key, Draw(mark)).first;
        }
        return found->second;
    }

    static constexpr double Half = MarkRadius + 2.0;

  private:
    QImage Draw(const TMark& mark) const {
        const int side = static_cast<int>(std::ceil(2.0 * Half * PixelRatio));
        QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
        stamp.setDevicePixelRatio(PixelRatio);
        stamp.fill(Qt::transparent);
        QPainter painter(&stamp);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PrepareMark(painter, mark);
        painter.drawEllipse(QPointF(Half, Half), MarkRadius, MarkRadius);
        return stamp;
    }

    double PixelRatio;
    std::unordered_map<quint64, QImage> Stamps;
};

// Images get a stamp per mark, which is many times faster; drawings (SVG) one disc per mark.
void PaintMarks(QPainter& painter, const TPictureLayout& layout, const QTransform& toPage) {
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        // A drawing starts a new style group at every change of pen or brush: set them only when the
        // look of the mark changes.
        const TMark* previous = nullptr;
        for (const TMark& mark : layout.Marks) {
            if (previous == nullptr || previous->Fill != mark.Fill || previous->Exceeds != mark.Exceeds) {
                PrepareMark(painter, mark);
            }
            previous = &mark;
            painter.drawEllipse(toPage.map(mark.At), MarkRadius, MarkRadius);
        }
        return;
    }
    TMarkStamps stamps(painter.device()->devicePixelRatioF());
    const QPointF half(TMarkStamps::Half, TMarkStamps::Half);
    for (const TMark& mark : layout.Marks) {
        painter.drawImage(toPage.map(mark.At) - half, stamps.For(mark));
    }
}

} // namespace

QRectF PlotArea(const QRectF& page) {
    return page.adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

QTransform FitTransform(const TPictureLayout& layout, const QRectF& plotArea) {
    const QRectF& world = layout.Bounds;
    double sx = plotArea.width() / std::max(world.width(), 1e-9);
    double sy = plotArea.height() / std::max(world.height(), 1e-9);
    if (layout.EqualScales) {
        sx = sy = std::min(sx, sy);
    }
    // Centre the world rectangle in the plotting area, Y upwards.
    const QPointF centre = plotArea.center();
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
    painter.setClipRect(plot);
    PaintBoreholes(painter, layout, worldToPage);
    PaintElectrodes(painter, layout, worldToPage);
    PaintMarks(painter, layout, worldToPage);
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintAxes(painter, layout, plot, worldToPage);
    PaintTitle(painter, layout.Title, page);
    PaintColourBar(painter, layout.Scale, QRectF(plot.right() + 16.0, plot.top(), 16.0, plot.height()));
    if (layout.KLimit) {
        painter.setPen(ExceedingColour);
        painter.drawText(QRectF(plot.right() + 4.0, plot.bottom() + 8.0, RightMargin - 4.0, 32.0),
                         Qt::AlignLeft | Qt::TextWordWrap,
                         QObject::tr("ringed: |K| > %1").arg(*layout.KLimit));
    }
    painter.restore();
}

std::optional<size_t> MarkAt(const TPictureLayout& layout, const QTransform& worldToPage, QPointF at) {
    for (auto mark = layout.Marks.rbegin(); mark != layout.Marks.rend(); ++mark) {
        const QPointF d = worldToPage.map(mark->At) - at;
        if (QPointF::dotProduct(d, d) <= MarkRadius * MarkRadius) {
            return static_cast<size_t>(std::distance(layout.Marks.begin(), mark.base()) - 1);
        }
    }
    return std::nullopt;
}
