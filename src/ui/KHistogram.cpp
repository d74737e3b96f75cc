/*
 * Sorts log10 of the factors' magnitudes into bars and paints them with two axes and an optional
 * limit. SetFactors rebuilds Magnitudes, First and Counts together, because the painting relies on
 * all three describing the same data; SetLimit changes only the limit, and both ask for a repaint.
 * paintEvent works out one plot rectangle and hands it to the axis painters, so bars, ticks and
 * limit line share the same scale.
 */
#include "ui/KHistogram.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The width is in units of log10, so ten bars make one decade.
constexpr double BarWidth = 0.1;
constexpr double TickLength = 4.0;
const QColor Above(220, 0, 0);
} // namespace

TKHistogram::TKHistogram(QWidget* parent) : QWidget(parent) {
    setMinimumSize(220, 140);
}

void TKHistogram::SetFactors(const std::vector<double>& factors) {
    Magnitudes.clear();
    for (const double k : factors) {
        // The sign is dropped, and the lower bound keeps the logarithm finite: a factor of 0 is
        // stored as -12 instead of minus infinity.
        Magnitudes.push_back(std::log10(std::max(std::abs(k), 1e-12)));
    }
    Counts.clear();
    if (!Magnitudes.empty()) {
        const auto [low, high] = std::minmax_element(Magnitudes.begin(), Magnitudes.end());
        // Rounding down to a whole decade makes the first bar start at a power of ten. Factors 20
        // and 500 give 1.301 and 2.699, so First is 1 and there are 17 bars; 20 falls in bar 3 and
        // 500 in bar 16, the last.
        First = std::floor(*low);
        Counts.assign(static_cast<size_t>(std::floor((*high - First) / BarWidth)) + 1, 0);
        for (const double m : Magnitudes) {
            // This must stay the same expression as in the size above, so that the largest
            // magnitude lands on the last index and not past it.
            ++Counts[static_cast<size_t>(std::floor((m - First) / BarWidth))];
        }
    }
    update();
}

void TKHistogram::SetLimit(std::optional<double> limit) {
    Limit = limit;
    update();
}

int TKHistogram::Exceeding() const {
    if (!Limit) {
        return 0;
    }
    const double edge = std::log10(*Limit);
    // The comparison is strict and uses the magnitudes themselves, not the bars, so the result can
    // be smaller than the sum of the red bars.
    return static_cast<int>(
        std::count_if(Magnitudes.begin(), Magnitudes.end(), [edge](double m) { return m > edge; }));
}

void TKHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics = painter.fontMetrics();
    // At least 1, because bar heights and tick positions are divided by it.
    const int tallest = Counts.empty() ? 1 : std::max(1, *std::max_element(Counts.begin(), Counts.end()));
    const auto countTicks = ScaleTicks(0.0, tallest, false, true, 4);
    double labelWidth = 0.0;
    for (const TScaleTick& tick : countTicks) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.Label));
    }
    const double line = metrics.height();
    // The left margin holds the rotated caption, the widest count label and two tick lengths; the
    // bottom holds the tick labels and the caption under them. With a line height of 16 and labels
    // 20 wide, that is 44 on the left and 36 below.
    const QRectF plot = QRectF(rect()).adjusted(line + labelWidth + 2 * TickLength, line / 2.0, -line,
                                                -(2.0 * line + TickLength));
    PaintCountAxis(painter, plot, countTicks, tallest);
    painter.drawText(QRectF(plot.left(), plot.bottom() + TickLength + line, plot.width(), line),
                     Qt::AlignCenter,
                     metrics.elidedText(tr("|K| (m), logarithmic"), Qt::ElideRight, plot.width()));
    // Without data there are no magnitudes for the value axis and no bars to divide the width by,
    // so only the count axis, the captions and the frame appear.
    if (Counts.empty()) {
        painter.drawRect(plot);
        return;
    }
    const double width = plot.width() / static_cast<double>(Counts.size());
    const std::optional<double> edge = Limit ? std::optional(std::log10(*Limit)) : std::nullopt;
    for (size_t i = 0; i < Counts.size(); ++i) {
        const double height = plot.height() * Counts[i] / tallest;
        const double from = First + static_cast<double>(i) * BarWidth;
        // A bar turns red as soon as its right edge passes the limit, even if part of it lies
        // below. With First at 1 and a limit of 200 (2.301), bar 13 covers 2.3 to 2.4 and is red,
        // while bar 12 is not.
        const bool above = edge && from + BarWidth > *edge;
        painter.fillRect(
            QRectF(plot.left() + static_cast<double>(i) * width, plot.bottom() - height, width, height),
            above ? Above : QColor(0x41, 0x44, 0x87));
    }
    // The frame comes after the bars so that their fill does not cover it.
    painter.drawRect(plot);
    const double span = static_cast<double>(Counts.size()) * BarWidth;
    PaintValueAxis(painter, plot, span);
    if (edge) {
        const double x = plot.left() + (*edge - First) / span * plot.width();
        // The pen turns red only now, after the frame and the value axis have been drawn in black.
        painter.setPen(QPen(Above, 2));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

// The counts up the left side, and the caption "quadripoles" along it.
void TKHistogram::PaintCountAxis(QPainter& painter, const QRectF& plot, const std::vector<TScaleTick>& ticks,
                                 int tallest) {
    const QFontMetricsF metrics = painter.fontMetrics();
    // Widget y grows downwards, so count 0 maps to the bottom of the plot and the tallest bar to
    // its top.
    const auto at = [&](double count) { return plot.bottom() - plot.height() * count / tallest; };
    for (const TScaleTick& tick : FittingTicks(
             ticks, at, [&metrics](const QString&) { return metrics.height(); }, 1.0)) {
        const double y = at(tick.Value);
        painter.drawLine(QPointF(plot.left() - TickLength, y), QPointF(plot.left(), y));
        const double top = std::clamp(y - metrics.height() / 2.0, 0.0, height() - metrics.height());
        painter.drawText(QRectF(metrics.height(), top, plot.left() - TickLength - 2.0 - metrics.height(),
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, tick.Label);
    }
    painter.save();
    // After the turn, x runs up the widget and y to the right, so the caption's rectangle is as
    // wide as the plot is high. The saved state is restored afterwards to undo the transform.
    painter.translate(0.0, plot.center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-plot.height() / 2.0, 0.0, plot.height(), metrics.height()), Qt::AlignCenter,
                     metrics.elidedText(tr("quadripoles"), Qt::ElideRight, plot.height()));
    painter.restore();
}

// |K| below the bars: the powers of ten, evenly, and the smallest and largest |K| of the sequence.
void TKHistogram::PaintValueAxis(QPainter& painter, const QRectF& plot, double span) {
    const QFontMetricsF metrics = painter.fontMetrics();
    const auto [smallest, largest] = std::minmax_element(Magnitudes.begin(), Magnitudes.end());
    // Takes |K| itself, not its logarithm, which is why First and the end of the span are raised
    // to powers of ten for the tick call below.
    const auto at = [&](double k) { return plot.left() + (std::log10(k) - First) / span * plot.width(); };
    const auto ticks = LogarithmicDataTicks(
        std::pow(10.0, First), std::pow(10.0, First + span), std::pow(10.0, *smallest),
        std::pow(10.0, *largest), at,
        [&metrics](const QString& label) { return metrics.horizontalAdvance(label); },
        metrics.horizontalAdvance(QLatin1Char(' ')));
    for (const TScaleTick& tick : ticks) {
        const double x = at(tick.Value);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + TickLength));
        const double labelWidth = metrics.horizontalAdvance(tick.Label);
        // Labels near either end are pushed inwards so that they stay inside the widget.
        const double left = std::clamp(x - labelWidth / 2.0, 0.0, width() - labelWidth);
        painter.drawText(QRectF(left, plot.bottom() + TickLength, labelWidth, metrics.height()),
                         Qt::AlignCenter, tick.Label);
    }
}
