/*
 * Draws the frame, ticks and captions around a picture's plot, and the colour bar beside it with
 * its labels and caption. For the axes, the plot's corners are mapped back to world coordinates to
 * choose tick values, and each value is then mapped forward to the page. The colour bar is either
 * a list of swatches or a continuous ramp; both place their labels through the same helper, which
 * keeps them clear of the upright caption. The helpers draw with the pen and font already set on
 * the painter.
 */
#include "draw/PictureAxes.h"

#include "draw/ScaleTicks.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double TickLength = 5.0;
constexpr int BarSteps = 48;
// Between the bar and its labels, and between the labels and the caption.
constexpr double LabelGap = 8.0;
// The ticks of a colour bar reach half way to their labels, so that they do not read as minus signs.
constexpr double BarTickLength = LabelGap / 2.0;

// Decimals follow from the step: 0.5 gives one, 0.02 gives two, and 20 gives none because the
// negative count is clamped to 0. A value below a millionth of the step is rounding residue from
// the tick arithmetic and is written as plain zero.
QString TickLabel(double value, double step) {
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 6);
    return QString::number(std::abs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
}

void PaintHorizontalTicks(QPainter& painter, const QRectF& plot, const QTransform& toWorld,
                          const QTransform& toPage) {
    const double left = toWorld.map(plot.bottomLeft()).x();
    const double right = toWorld.map(plot.bottomRight()).x();
    // The ends are sorted because the transform may mirror the axis.
    const auto ticks = NiceTicks(std::min(left, right), std::max(left, right), 8);
    // A lone tick has no neighbour to measure a step from, so 1 stands in and its label has no
    // decimals.
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
    for (const double x : ticks) {
        // The zero y is arbitrary: the page x depends on x alone as long as the transform neither
        // rotates nor shears.
        const double at = toPage.map(QPointF(x, 0.0)).x();
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + TickLength));
        painter.drawText(QRectF(at - 40.0, plot.bottom() + TickLength, 80.0, 16.0), Qt::AlignCenter,
                         TickLabel(x, step));
    }
}

void PaintVerticalTicks(QPainter& painter, const QRectF& plot, const QTransform& toWorld,
                        const QTransform& toPage, bool depth) {
    const double top = toWorld.map(plot.topLeft()).y();
    const double bottom = toWorld.map(plot.bottomLeft()).y();
    const auto ticks = NiceTicks(std::min(top, bottom), std::max(top, bottom), 8);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
    for (const double y : ticks) {
        const double at = toPage.map(QPointF(0.0, y)).y();
        painter.drawLine(QPointF(plot.left() - TickLength, at), QPointF(plot.left(), at));
        painter.drawText(QRectF(plot.left() - 60.0, at - 8.0, 52.0, 16.0), Qt::AlignRight | Qt::AlignVCenter,
                         TickLabel(depth ? -y : y, step));
    }
}

// The room a colour bar's labels have, to the left of its caption.
double LabelRoom(const QFontMetricsF& metrics) {
    // What remains after a gap on each side of the labels and the caption's strip, which is one
    // line of text wide.
    return ColourBarTextRoom - LabelGap - metrics.height() - LabelGap;
}

// The caption along the right edge of the colour bar's room, reading upwards, cut short to the bar.
void PaintBarCaption(QPainter& painter, const QString& caption, const QRectF& bar) {
    const QFontMetricsF metrics = painter.fontMetrics();
    painter.save();
    // After the quarter turn, local x runs up the page and local y to the right. The text box is
    // therefore as long as the bar is high, and its depth ends exactly at the right edge of the
    // room.
    painter.translate(bar.right() + ColourBarTextRoom - metrics.height(), bar.center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-bar.height() / 2.0, 0.0, bar.height(), metrics.height()), Qt::AlignCenter,
                     metrics.elidedText(caption, Qt::ElideRight, bar.height()));
    painter.restore();
}

// A label to the right of the bar, centred on the height `at`, cut short to its room.
void PaintBarLabel(QPainter& painter, const QString& label, const QRectF& bar, double at) {
    const QFontMetricsF metrics = painter.fontMetrics();
    const double room = LabelRoom(metrics);
    painter.drawText(QRectF(bar.right() + LabelGap, at - metrics.height() / 2.0, room, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(label, Qt::ElideRight, room));
}

// The palette's swatches from the top; with more values than colours, each swatch names the values
// that share it ("1, 9, …").
void PaintPalette(QPainter& painter, const TColourScale& scale, const QRectF& bar) {
    // The scale's upper end is taken as the number of values, at least 1 so that a swatch is
    // always drawn.
    const auto values = static_cast<int>(std::max(1.0, std::round(scale.High)));
    const int shown = std::min(values, QualitativeColourCount);
    // Dividing by the full number of colours, not by those shown, keeps the swatch size the same
    // however few values there are.
    const double height = std::min(bar.height() / QualitativeColourCount, 18.0);
    for (int i = 0; i < shown; ++i) {
        const QRectF swatch(bar.left(), bar.top() + i * height, bar.width(), height - 2.0);
        painter.fillRect(swatch, InjectionColour(i + 1));
        // The next value with this colour lies one full cycle on. If there were 8 colours and 10
        // values, the first two swatches would name 9 and 10 as well, and the others only their
        // own number.
        const int next = i + 1 + QualitativeColourCount;
        const QString label =
            next <= values ? QStringLiteral("%1, %2, …").arg(i + 1).arg(next) : QString::number(i + 1);
        PaintBarLabel(painter, label, bar, swatch.center().y());
    }
}

void PaintRamp(QPainter& painter, const TColourScale& scale, const QRectF& bar) {
    const double step = bar.height() / BarSteps;
    for (int i = 0; i < BarSteps; ++i) {
        // Slices rise from the bottom, each reaching half a unit into the one below so that no
        // seam shows between them.
        const QRectF slice(bar.left(), bar.bottom() - (i + 1) * step, bar.width(), step + 0.5);
        // Sampled at the middle of the slice: the first takes 0.5 / 48, about 0.01, and the last
        // about 0.99.
        painter.fillRect(slice, RampColour((i + 0.5) / BarSteps));
    }
    // A logarithm needs a positive lower end; otherwise the bar falls back to a linear axis.
    const bool logarithmic = scale.Kind == TColourScale::TKind::Logarithmic && scale.Low > 0.0;
    const auto axis = [logarithmic](double v) { return logarithmic ? std::log10(v) : v; };
    const double low = axis(scale.Low);
    const double span = axis(scale.High) - low;
    const auto at = [&](double v) {
        // On a logarithmic scale from 1 to 100, the value 10 lands half way up. A scale of zero
        // span puts everything at the middle instead of dividing by zero.
        return span > 0.0 ? bar.bottom() - (axis(v) - low) / span * bar.height() : bar.center().y();
    };
    const QFontMetricsF metrics = painter.fontMetrics();
    // Aims for one tick per three text lines, and at least two: a bar 300 high with lines of 15
    // asks for 6.
    const int target = std::max(2, static_cast<int>(bar.height() / (3.0 * metrics.height())));
    const auto ticks = FittingTicks(
        ScaleTicks(scale.Low, scale.High, logarithmic, scale.Whole, target), at,
        [&metrics](const QString&) { return metrics.height(); }, 2.0);
    for (const TScaleTick& tick : ticks) {
        const double y = at(tick.Value);
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + BarTickLength, y));
        PaintBarLabel(painter, tick.Label, bar, y);
    }
}

} // namespace

void PaintAxes(QPainter& painter, const TPictureLayout& layout, const QRectF& plot,
               const QTransform& worldToPage) {
    const QTransform toWorld = worldToPage.inverted();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    PaintHorizontalTicks(painter, plot, toWorld, worldToPage);
    PaintVerticalTicks(painter, plot, toWorld, worldToPage, layout.DepthAxis);
    // Starts 24 below the plot, clear of the tick labels, which end at 21 (a tick of 5 and a box
    // of 16).
    painter.drawText(QRectF(plot.left(), plot.bottom() + 24.0, plot.width(), 20.0), Qt::AlignCenter,
                     layout.XCaption);
    painter.save();
    painter.translate(plot.left() - 52.0, plot.center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-plot.height() / 2.0, -10.0, plot.height(), 20.0), Qt::AlignCenter,
                     layout.YCaption);
    // Undoes the shift and the turn, so that the caller goes on drawing in page coordinates.
    painter.restore();
}

void PaintColourBar(QPainter& painter, const TColourScale& scale, const QRectF& bar) {
    painter.setPen(QPen(Qt::black, 1.0));
    PaintBarCaption(painter, scale.Caption, bar);
    if (scale.Kind == TColourScale::TKind::Qualitative) {
        PaintPalette(painter, scale, bar);
    } else {
        PaintRamp(painter, scale, bar);
    }
}
