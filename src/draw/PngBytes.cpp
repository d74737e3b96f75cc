/*
 * Encodes an image as PNG in memory through libpng. PngBytes converts the pixels, creates the
 * libpng structures and directs their output into a byte array; Written sets the jump target for
 * errors, then WriteImage sends the header, the rows and the end in the order libpng requires.
 */
#include "draw/PngBytes.h"

#include <png.h>

#include <csetjmp>

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void FlushNothing(png_structp /*png*/) {}

void WriteImage(png_structp png, png_infop info, const QImage& rgb) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y) {
        // QImage pads RGB888 rows to a multiple of 4 bytes, so rows go by pointer: of the 16 bytes
        // of a 5-pixel row, libpng takes 15.
        png_write_row(png, rgb.constScanLine(y));
    }
    png_write_end(png, info);
}

// Writes an RGB888 image; libpng reports an error by a jump back here, past no object that needs
// destroying.
bool Written(png_structp png, png_infop info, const QImage& rgb) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    WriteImage(png, info, rgb);
    return true;
}

} // namespace

QByteArray PngBytes(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
        written = Written(png, info, rgb);
    }
    png_destroy_write_struct(&png, &info);
    // After an error the array may hold the beginning of a file, which must not pass for a
    // picture.
    return written ? bytes : QByteArray();
}
