#include "draw/PictureAxes.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double TickLength = 5.0;
constexpr int BarSteps = 48;

QString TickLabel(double value, double step) {
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 6);
    return QString::number(std::abs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
}

void PaintHorizontalTicks(QPainter& painter, const QRectF& plot, const QTransform& toWorld,
                          const QTransform& toPage) {
    const double left = toWorld.map(plot.bottomLeft()).x();
    const double right = toWorld.map(plot.bottomRight()).x();
    const auto ticks = NiceTicks(std::min(left, right), std::max(left, right), 8);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
    for (const double x : ticks) {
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

void PaintPalette(QPainter& painter, const QRectF& bar) {
    constexpr int shown = 8;
    const double height = std::min(bar.height() / shown, 18.0);
    for (int i = 0; i < shown; ++i) {
        const QRectF swatch(bar.left(), bar.top() + i * height, bar.width(), height - 2.0);
        painter.fillRect(swatch, InjectionColour(i + 1));
        painter.drawText(QRectF(swatch.right() + 4.0, swatch.top(), 40.0, swatch.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(i + 1));
    }
    painter.drawText(QRectF(bar.left(), bar.top() + shown * height, 72.0, 16.0), Qt::AlignLeft,
                     QStringLiteral("%1 …").arg(shown + 1));
}

void PaintRamp(QPainter& painter, const TColourScale& scale, const QRectF& bar) {
    const double step = bar.height() / BarSteps;
    for (int i = 0; i < BarSteps; ++i) {
        const QRectF slice(bar.left(), bar.bottom() - (i + 1) * step, bar.width(), step + 0.5);
        painter.fillRect(slice, RampColour((i + 0.5) / BarSteps));
    }
    const bool logarithmic = scale.Kind == TColourScale::TKind::Logarithmic;
    const auto axis = [logarithmic](double v) { return logarithmic ? std::log10(v) : v; };
    const double low = axis(scale.Low);
    const double high = axis(scale.High);
    const double span = high > low ? high - low : 1.0;
    const auto ticks = NiceTicks(low, std::max(high, low + 1e-9), 5);
    const double tickStep = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
    for (const double t : ticks) {
        if (logarithmic && std::abs(t - std::round(t)) > 1e-6) {
            continue;
        }
        const double at = bar.bottom() - (t - low) / span * bar.height();
        const QString label =
            logarithmic ? QStringLiteral("1e%1").arg(std::lround(t)) : TickLabel(t, tickStep);
        painter.drawLine(QPointF(bar.right(), at), QPointF(bar.right() + 3.0, at));
        painter.drawText(QRectF(bar.right() + 5.0, at - 8.0, 56.0, 16.0), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
    }
}

} // namespace

std::vector<double> NiceTicks(double low, double high, int target) {
    std::vector<double> ticks;
    const double range = high - low;
    if (!(range > 0.0) || !std::isfinite(range) || target < 1) {
        return ticks;
    }
    const double raw = range / target;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10.0 * power;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= raw) {
            step = multiple * power;
            break;
        }
    }
    for (double t = std::ceil(low / step) * step; t <= high + step * 1e-9; t += step) {
        ticks.push_back(t);
    }
    return ticks;
}

void PaintAxes(QPainter& painter, const TPictureLayout& layout, const QRectF& plot,
               const QTransform& worldToPage) {
    const QTransform toWorld = worldToPage.inverted();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    PaintHorizontalTicks(painter, plot, toWorld, worldToPage);
    PaintVerticalTicks(painter, plot, toWorld, worldToPage, layout.DepthAxis);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 24.0, plot.width(), 20.0), Qt::AlignCenter,
                     layout.XCaption);
    painter.save();
    painter.translate(plot.left() - 52.0, plot.center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-plot.height() / 2.0, -10.0, plot.height(), 20.0), Qt::AlignCenter,
                     layout.YCaption);
    painter.restore();
}

void PaintColourBar(QPainter& painter, const TColourScale& scale, const QRectF& bar) {
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawText(QRectF(bar.left(), bar.top() - 16.0, 80.0, 16.0), Qt::AlignLeft, scale.Caption);
    const QRectF body = bar.adjusted(0.0, 4.0, 0.0, 0.0);
    if (scale.Kind == TColourScale::TKind::Qualitative) {
        PaintPalette(painter, body);
    } else {
        PaintRamp(painter, scale, body);
    }
}
