/*
 * Turns a laid out picture into the bytes of a PNG or SVG file and saves them. WritePicture takes
 * the format from the file name, EncodePicture picks the encoder, and both encoders draw the page
 * through PaintPage. The whole file is built in memory before anything goes to disk.
 */
#include "draw/PictureExport.h"

#include "draw/PicturePainter.h"
#include "draw/PngBytes.h"
#include "files/SafeFileSave.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QSvgGenerator>

namespace {

void PaintPage(QPainter& painter, const TPictureLayout& layout, QSize size) {
    const QRectF page(QPointF(0.0, 0.0), QSizeF(size));
    // PaintPicture works out the same PlotArea from the page, so this transform lands the world
    // inside the frame drawn there.
    PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
}

QByteArray EncodeSvg(const TPictureLayout& layout, QSize size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QObject::tr("Varanel picture"));
    QPainter painter(&generator);
    PaintPage(painter, layout, size);
    // The generator finishes the document when painting ends, so the buffer is read only after
    // this.
    painter.end();
    return buffer.data();
}

QByteArray EncodePng(const TPictureLayout& layout, QSize size) {
    // The pixels start uninitialised; PaintPicture fills the whole page white before it draws.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPage(painter, layout, size);
    painter.end();
    return PngBytes(image);
}

} // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return TPictureFormat::Png;
    }
    if (suffix == QLatin1String("svg")) {
        return TPictureFormat::Svg;
    }
    return std::nullopt;
}

QString PictureFormatProblem(const QString& fileName) {
    return QObject::tr("The picture file %1 must end in .svg or .png.").arg(fileName);
}

QByteArray EncodePicture(TPictureFormat format, const TPictureLayout& layout, QSize page) {
    return format == TPictureFormat::Svg ? EncodeSvg(layout, page) : EncodePng(layout, page);
}

QString WritePicture(const QString& fileName, const TPictureLayout& layout, QSize page) {
    const auto format = PictureFormatOf(fileName);
    // An unknown extension is answered before anything is encoded or written.
    if (!format) {
        return PictureFormatProblem(fileName);
    }
    const QByteArray bytes = EncodePicture(*format, layout, page);
    const std::string name = fileName.toStdString();
    const TWriteResult written = SaveFileContents(name, std::string_view(bytes.constData(), bytes.size()));
    return written.Written() ? QString() : QString::fromStdString(DescribeWriteResult(written, name));
}
