#pragma once

#include "draw/ScaleTicks.h"

#include <QWidget>

#include <optional>
#include <vector>

class QPainter;
class QRectF;

// The histogram of log10 |K| over the quadripoles, with the user's limit drawn as a red line and
// the bars above it in red; |K| is labelled below, the counts on the left.
class TKHistogram : public QWidget {
    Q_OBJECT
  public:
    explicit TKHistogram(QWidget* parent = nullptr);

    void SetFactors(const std::vector<double>& factors);
    void SetLimit(std::optional<double> limit);
    // How many of the factors have |K| above the limit; 0 without a limit.
    int Exceeding() const;

    // The bar counts of log10 |K| in tenths of a decade, from the decade below the smallest.
    const std::vector<int>& Bars() const { return Counts; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintCountAxis(QPainter& painter, const QRectF& plot, const std::vector<TScaleTick>& ticks,
                        int tallest);
    void PaintValueAxis(QPainter& painter, const QRectF& plot, double span);

    std::vector<double> Magnitudes;
    std::optional<double> Limit;
    std::vector<int> Counts;
    // log10 |K| at the left edge of the first bar.
    double First = 0.0;
};
