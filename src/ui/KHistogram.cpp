#include "ui/KHistogram.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double BarWidth = 0.1;
constexpr int Margin = 18;
const QColor Above(220, 0, 0);
} // namespace

TKHistogram::TKHistogram(QWidget* parent) : QWidget(parent) {
    setMinimumSize(220, 140);
}

void TKHistogram::SetFactors(const std::vector<double>& factors) {
    Magnitudes.clear();
    for (const double k : factors) {
        Magnitudes.push_back(std::log10(std::max(std::abs(k), 1e-12)));
    }
    Counts.clear();
    if (!Magnitudes.empty()) {
        const auto [low, high] = std::minmax_element(Magnitudes.begin(), Magnitudes.end());
        First = std::floor(*low);
        Counts.assign(static_cast<size_t>(std::floor((*high - First) / BarWidth)) + 1, 0);
        for (const double m : Magnitudes) {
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
    return static_cast<int>(
        std::count_if(Magnitudes.begin(), Magnitudes.end(), [edge](double m) { return m > edge; }));
}

void TKHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF plot = QRectF(rect()).adjusted(Margin, 4, -4, -Margin);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), Margin - 2), Qt::AlignCenter,
                     tr("log10 |K|"));
    if (Counts.empty()) {
        painter.drawRect(plot);
        return;
    }
    const int tallest = *std::max_element(Counts.begin(), Counts.end());
    const double width = plot.width() / static_cast<double>(Counts.size());
    const std::optional<double> edge = Limit ? std::optional(std::log10(*Limit)) : std::nullopt;
    for (size_t i = 0; i < Counts.size(); ++i) {
        const double height = plot.height() * Counts[i] / tallest;
        const double from = First + static_cast<double>(i) * BarWidth;
        const bool above = edge && from + BarWidth > *edge;
        painter.fillRect(
            QRectF(plot.left() + static_cast<double>(i) * width, plot.bottom() - height, width, height),
            above ? Above : QColor(0x41, 0x44, 0x87));
    }
    painter.drawRect(plot);
    const double span = static_cast<double>(Counts.size()) * BarWidth;
    painter.drawText(QRectF(0, plot.bottom() + 2, 2 * Margin, Margin - 2), Qt::AlignCenter,
                     QString::number(First, 'f', 0));
    if (edge) {
        const double x = plot.left() + (*edge - First) / span * plot.width();
        painter.setPen(QPen(Above, 2));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}
