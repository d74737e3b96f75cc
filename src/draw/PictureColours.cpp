#include "draw/PictureColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A qualitative palette for colour-blind readers, with distinct lightness between neighbours.
constexpr std::array<QRgb, QualitativeColourCount> Qualitative{
    0xFF0072B2, 0xFFE69F00, 0xFF009E73, 0xFFCC79A7, 0xFF56B4E9, 0xFFD55E00, 0xFF7F7F7F, 0xFFF0E442};

// Stops of a perceptually uniform dark-blue to yellow ramp.
constexpr std::array<QRgb, 6> Ramp{0xFF440154, 0xFF414487, 0xFF2A788E, 0xFF22A884, 0xFF7AD151, 0xFFFDE725};

} // namespace

QColor InjectionColour(int32_t injection) {
    const auto size = static_cast<int32_t>(Qualitative.size());
    const int32_t slot = ((injection - 1) % size + size) % size;
    return QColor::fromRgb(Qualitative[static_cast<size_t>(slot)]);
}

QColor RampColour(double fraction) {
    const double position = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(Ramp.size() - 1);
    const auto stop = std::min(static_cast<size_t>(position), Ramp.size() - 2);
    const double t = position - static_cast<double>(stop);
    const QColor a = QColor::fromRgb(Ramp[stop]);
    const QColor b = QColor::fromRgb(Ramp[stop + 1]);
    const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + t * (y - x))); };
    return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

QColor ScaleColour(const TColourScale& scale, double value) {
    const bool logarithmic = scale.Kind == TColourScale::TKind::Logarithmic;
    const auto axis = [logarithmic](double v) { return logarithmic ? std::log10(v) : v; };
    const double span = axis(scale.High) - axis(scale.Low);
    // 256 steps are as many as the eye tells apart, and keep the number of distinct marks small.
    const double fraction = span > 0.0 ? (axis(value) - axis(scale.Low)) / span : 0.5;
    return RampColour(std::round(fraction * 255.0) / 255.0);
}
