#include "draw/PictureExport.h"

#include "draw/PicturePainter.h"

#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QSvgGenerator>

namespace {

void PaintPage(QPainter& painter, const TPictureLayout& layout, QSize size) {
    const QRectF page(QPointF(0.0, 0.0), QSizeF(size));
    PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
}

QString WriteSvg(const QString& fileName, const TPictureLayout& layout, QSize size) {
    QSvgGenerator generator;
    generator.setFileName(fileName);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QObject::tr("Varanel picture"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return QObject::tr("The file %1 cannot be written.").arg(fileName);
    }
    PaintPage(painter, layout, size);
    painter.end();
    return {};
}

QString WritePng(const QString& fileName, const TPictureLayout& layout, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPage(painter, layout, size);
    painter.end();
    return image.save(fileName, "PNG") ? QString()
                                       : QObject::tr("The file %1 cannot be written.").arg(fileName);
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

QString WritePicture(const QString& fileName, const TPictureLayout& layout, QSize page) {
    const auto format = PictureFormatOf(fileName);
    if (!format) {
        return QObject::tr("The picture file %1 must end in .svg or .png.").arg(fileName);
    }
    return *format == TPictureFormat::Svg ? WriteSvg(fileName, layout, page)
                                          : WritePng(fileName, layout, page);
}
