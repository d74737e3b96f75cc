#pragma once

#include "draw/PictureLayout.h"

#include <QSize>
#include <QString>

#include <optional>

enum class TPictureFormat { Png, Svg };

// The format a file name asks for by its extension (.png or .svg, any case); none for others.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

// The page size of exported pictures (pixels).
inline constexpr QSize PicturePageSize(1200, 700);

// Writes the picture, fitted to a page of the given size, as PNG or SVG by the file's extension.
// Answers an empty text, or what went wrong.
QString WritePicture(const QString& fileName, const TPictureLayout& layout, QSize page = PicturePageSize);
