#pragma once

#include <QString>

#include <functional>
#include <vector>

// One labelled value of a scale.
struct TScaleTick {
    double Value = 0.0;
    QString Label;
};

// A number in at most `significant` significant digits, without trailing zeros, with an exponent
// only when it is very large or very small: 12.6, 2000, 2e5, 1.26e6.
QString CompactNumber(double value, int significant = 3);

// Round tick values (1, 2 or 5 times a power of ten apart, at least 1 apart when `whole`) from low
// to high, about `target` of them.
std::vector<double> NiceTicks(double low, double high, int target, bool whole = false);

// The values worth labelling on a scale from low to high, in the order they claim room: both ends,
// then on a logarithmic scale the powers of ten and their 2 and 5 multiples, on a linear scale
// round steps (1, 2 or 5 times a power of ten, at least 1 on a scale of whole numbers) about
// `target` of them.
std::vector<TScaleTick> ScaleTicks(double low, double high, bool logarithmic, bool whole, int target);

// The ticks whose labels fit: each one, centred at `at(value)` along the axis and `extent(label)`
// long, is kept when it does not come within `gap` of a label kept before it.
std::vector<TScaleTick> FittingTicks(const std::vector<TScaleTick>& ticks,
                                     const std::function<double(double)>& at,
                                     const std::function<double(const QString&)>& extent, double gap);

// The labels of a logarithmic axis drawn from `low` to `high` for data from `smallest` to `largest`:
// the powers of ten, every one of them or every second, third... as room allows so that they stand
// evenly, then the smallest and largest data values themselves where they fit; an axis with fewer
// than two powers of ten labels their 2 and 5 multiples too where they fit. `at`, `extent` and `gap`
// are those of FittingTicks.
std::vector<TScaleTick> LogarithmicDataTicks(double low, double high, double smallest, double largest,
                                             const std::function<double(double)>& at,
                                             const std::function<double(const QString&)>& extent, double gap);
