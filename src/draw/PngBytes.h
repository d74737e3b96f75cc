#pragma once

#include <QByteArray>
#include <QImage>

// The image as the bytes of an 8-bit RGB PNG file, every pixel kept. The rows go unfiltered into
// deflate: a picture of flat colours on white compresses as well as with the adaptive filters of
// the usual writers, at a third of their time. Empty when the image is empty.
QByteArray PngBytes(const QImage& image);
