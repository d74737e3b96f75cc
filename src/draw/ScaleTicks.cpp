/*
 * Chooses the labelled values of axes and colour scales and formats their numbers. Candidates are
 * listed by importance, and FittingTicks walks such a list once, so an earlier label claims its
 * room and a later one that comes too close is dropped. ScaleTicks returns its candidates
 * unthinned, while LogarithmicDataTicks both lists and thins them. The small 1e-9 margins absorb
 * rounding in logarithms and repeated additions where values meet the ends of a scale.
 */
#include "draw/ScaleTicks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Removes the zeros that end the decimals of a fixed-point text, and the point when none is left.
QString WithoutTrailingZeros(QString text) {
    // A text without a point is left alone, or 2000 would shrink to 2.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text;
}

// The powers of ten from low to high, then their doubles, then their fives.
std::vector<double> DecadeSteps(double low, double high) {
    std::vector<double> values;
    // Written as negations so that a NaN end is refused too; the logarithms below need positive,
    // finite ends.
    if (!(low > 0.0) || !(high > low) || !std::isfinite(high)) {
        return values;
    }
    const int first = static_cast<int>(std::floor(std::log10(low)));
    const int last = static_cast<int>(std::ceil(std::log10(high)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        for (int decade = first; decade <= last; ++decade) {
            const double v = multiple * std::pow(10.0, decade);
            // Values at the ends themselves are left out. From 3 to 200 the result is 10, 100, 20,
            // 5, 50: the powers first, and 200 missing because it is the upper end.
            if (v >= low * (1.0 + 1e-9) && v <= high * (1.0 - 1e-9)) {
                values.push_back(v);
            }
        }
    }
    return values;
}

// The powers of ten from low to high, as exponents.
std::vector<int> DecadesWithin(double low, double high) {
    std::vector<int> decades;
    if (!(low > 0.0) || !(high > low) || !std::isfinite(high)) {
        return decades;
    }
    // Here a power of ten on either end counts, and the margin keeps it even if its logarithm
    // comes out a hair off the whole number.
    for (int decade = static_cast<int>(std::ceil(std::log10(low) - 1e-9));
         decade <= static_cast<int>(std::floor(std::log10(high) + 1e-9)); ++decade) {
        decades.push_back(decade);
    }
    return decades;
}

// The powers of ten whose exponents are multiples of `stride`.
std::vector<TScaleTick> EveryNthDecade(const std::vector<int>& decades, int stride) {
    std::vector<TScaleTick> ticks;
    for (const int decade : decades) {
        // Multiples are counted from exponent 0, not from the first decade, so stride 2 keeps
        // 0.01, 1 and 100 wherever the axis begins.
        if (decade % stride == 0) {
            const double value = std::pow(10.0, decade);
            ticks.push_back({value, CompactNumber(value, 6)});
        }
    }
    return ticks;
}

} // namespace

std::vector<double> NiceTicks(double low, double high, int target, bool whole) {
    std::vector<double> values;
    const double raw = (high - low) / std::max(target, 1);
    if (!(raw > 0.0) || !std::isfinite(raw)) {
        return values;
    }
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Ten times the power is the answer when 1, 2 and 5 are all too small. From 0 to 47 with
    // target 5, raw is 9.4 and power 1, so the step is 10 and the ticks are 0, 10, 20, 30 and 40.
    double step = 10.0 * power;
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= raw) {
            step = multiple * power;
            break;
        }
    }
    if (whole) {
        step = std::max(step, 1.0);
    }
    for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step) {
        // Repeated addition can miss zero by a tiny amount, and rounding up a negative start can
        // give -0; both become a plain 0.
        values.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    return values;
}

QString CompactNumber(double value, int significant) {
    if (value == 0.0 || !std::isfinite(value)) {
        // The inner test turns a negative zero into 0; infinities and NaN go to Qt unchanged,
        // since they have no logarithm to count digits with.
        return QString::number(value == 0.0 ? 0.0 : value);
    }
    const double size = std::abs(value);
    if (size >= 1e5 || size < 1e-3) {
        const QString text = QString::number(value, 'e', significant - 1);
        const auto e = text.indexOf(QLatin1Char('e'));
        // toInt drops the plus sign and the leading zero of Qt's exponent, so 1.26e+06 is written
        // as 1.26e6.
        const int exponent = text.mid(e + 1).toInt();
        return WithoutTrailingZeros(text.left(e)) + QLatin1Char('e') + QString::number(exponent);
    }
    // With 3 significant digits, 12.6 gets 3 - 1 - 1 = 1 decimal and 0.00456 gets 3 - 1 + 3 = 5.
    // For 2000 the sum is -1, which max lifts to 0.
    const int decimals = std::max(0, significant - 1 - static_cast<int>(std::floor(std::log10(size))));
    return WithoutTrailingZeros(QString::number(value, 'f', decimals));
}

std::vector<TScaleTick> ScaleTicks(double low, double high, bool logarithmic, bool whole, int target) {
    std::vector<TScaleTick> ticks{{low, CompactNumber(low)}};
    if (high > low) {
        ticks.push_back({high, CompactNumber(high)});
    }
    const std::vector<double> steps =
        logarithmic ? DecadeSteps(low, high) : NiceTicks(low, high, target, whole);
    for (const double v : steps) {
        const double span = high - low;
        // The ends are already in the list with their own labels, so a round step that falls on
        // one is not added again.
        if (std::abs(v - low) > span * 1e-9 && std::abs(v - high) > span * 1e-9) {
            ticks.push_back({v, CompactNumber(v, 6)});
        }
    }
    return ticks;
}

std::vector<TScaleTick> FittingTicks(const std::vector<TScaleTick>& ticks,
                                     const std::function<double(double)>& at,
                                     const std::function<double(const QString&)>& extent, double gap) {
    std::vector<TScaleTick> kept;
    std::vector<std::pair<double, double>> taken;
    for (const TScaleTick& tick : ticks) {
        const double centre = at(tick.Value);
        const double half = extent(tick.Label) / 2.0;
        const bool free = std::none_of(taken.begin(), taken.end(), [&](const auto& span) {
            // A label 30 long at 100 takes 85 to 115. With a gap of 4, another of that length is
            // refused at 130, where it reaches back to 111, and kept at 134, where it just meets
            // 115.
            return centre + half + gap > span.first && centre - half - gap < span.second;
        });
        if (free) {
            taken.emplace_back(centre - half, centre + half);
            kept.push_back(tick);
        }
    }
    return kept;
}

std::vector<TScaleTick> LogarithmicDataTicks(double low, double high, double smallest, double largest,
                                             const std::function<double(double)>& at,
                                             const std::function<double(const QString&)>& extent,
                                             double gap) {
    const std::vector<int> decades = DecadesWithin(low, high);
    std::vector<TScaleTick> ticks;
    // Widens the stride until no label is dropped, so the kept powers stand evenly: if 1 to 10000
    // is too crowded, 1, 100 and 10000 are tried next. When no stride fits, the list stays empty.
    for (int stride = 1; stride <= static_cast<int>(decades.size()); ++stride) {
        ticks = EveryNthDecade(decades, stride);
        if (FittingTicks(ticks, at, extent, gap).size() == ticks.size()) {
            break;
        }
        ticks.clear();
    }
    ticks.push_back({smallest, CompactNumber(smallest)});
    if (largest > smallest) {
        ticks.push_back({largest, CompactNumber(largest)});
    }
    if (decades.size() < 2) {
        for (const double v : DecadeSteps(low, high)) {
            ticks.push_back({v, CompactNumber(v, 6)});
        }
    }
    // The powers come first and are known to fit together, so this pass keeps them and drops only
    // data values or multiples that crowd them.
    return FittingTicks(ticks, at, extent, gap);
}
