/*
 * Computes the geometric factor of a quadripole from electrode positions and turns figures into
 * text. GeometricFactor combines four inverse distances, in which a remote electrode simply
 * contributes 0. Both text functions go through FormatGeneral and differ only in their number of
 * digits.
 */
#include "optimise/Statistics.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;

bool InElectrodeTable(int32_t number) {
    return number >= 0 && number < ElectrodeSlots;
}

// 1 / distance between two electrodes in single precision; 0 when either is electrode 0 or
// outside the table, or when they coincide.
double InverseDistance(const TSequence& sequence, int32_t first, int32_t second) {
    // Must come before the indexing below, since a number outside the table would read past the
    // electrode array.
    if (first == 0 || second == 0 || !InElectrodeTable(first) || !InElectrodeTable(second)) {
        return 0.0;
    }
    const TElectrode& a = sequence.Electrodes[static_cast<size_t>(first)];
    const TElectrode& b = sequence.Electrodes[static_cast<size_t>(second)];
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    const float dz = a.Z - b.Z;
    const auto squared = [](float d) { return static_cast<double>(d) * d; };
    // The squares are summed in double, but the root is narrowed to float before it is inverted,
    // and the inverse is narrowed again; dropping either step would change the last digits of K.
    const float distance = static_cast<float>(std::sqrt(squared(dx) + squared(dy) + squared(dz)));
    return distance == 0.0F ? 0.0 : static_cast<float>(1.0 / distance);
}

// printf's %G with the given significant digits, written with the given decimal separator.
std::string FormatGeneral(double value, int digits, std::string_view decimalSeparator) {
    std::array<char, 64> buffer{};
    // to_chars ignores the locale and writes a point, so the loop below can swap in the requested
    // separator. With 2 digits, 1234 becomes 1.2e+03 and leaves as 1.2E+03.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    std::string text;
    for (const char* c = buffer.data(); c != result.ptr; ++c) {
        if (*c == '.') {
            text += decimalSeparator;
        } else {
            text += *c == 'e' ? 'E' : *c;
        }
    }
    return text;
}

} // namespace

double GeometricFactor(const TSequence& sequence, int index) {
    const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(index)];
    const double am = InverseDistance(sequence, q.A, q.M);
    const double an = InverseDistance(sequence, q.A, q.N);
    const double bm = InverseDistance(sequence, q.B, q.M);
    const double bn = InverseDistance(sequence, q.B, q.N);
    if (am + an + bm + bn == 0.0) {
        return 1.0;
    }
    // For A, M, N, B at 0, 1, 2 and 3 m this is 1 - 0.5 - 0.5 + 1 = 1, so K is 2π. It is 0 when M
    // and N are equally far from each current electrode, hence the guard on the division.
    const double d = am - an - bm + bn;
    return d == 0.0 ? 1.0 : TwoPi / d;
}

std::string FormatGain(std::optional<double> gain, std::string_view decimalSeparator) {
    return gain ? FormatGeneral(*gain, 2, decimalSeparator) : std::string();
}

std::string FormatGeometricFactor(double k, std::string_view decimalSeparator) {
    return FormatGeneral(k, 15, decimalSeparator);
}
