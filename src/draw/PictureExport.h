#pragma once

#include "draw/PictureLayout.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

enum class TPictureFormat { Png, Svg };

// The format a file name asks for by its extension (.png or .svg, any case); none for others.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

// The page size of exported pictures (pixels).
inline constexpr QSize PicturePageSize(1200, 700);

// Why a file name cannot hold a picture.
QString PictureFormatProblem(const QString& fileName);

// The bytes of a PNG or SVG file of the picture, fitted to a page of the given size.
QByteArray EncodePicture(TPictureFormat format, const TPictureLayout& layout, QSize page = PicturePageSize);

// Writes the picture, fitted to a page of the given size, as PNG or SVG by the file's extension,
// through the safe save: the file holds the old picture or the new one, never part of one.
// Answers an empty text, or what went wrong.
QString WritePicture(const QString& fileName, const TPictureLayout& layout, QSize page = PicturePageSize);
