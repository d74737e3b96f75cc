#pragma once

#include <QString>

#include <cstdint>

// The highest number an electrode of the grid may carry; the lowest is 1.
inline constexpr int32_t LastGridElectrode = 2000;

// The electrode number a cell's text holds: the text read as a decimal integer from 1 to 2000,
// else 0.
int32_t GridElectrodeNumber(const QString& text);
