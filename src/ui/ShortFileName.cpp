#include "ui/ShortFileName.h"

namespace {
const QString Ellipsis = QStringLiteral("...");
const QString RootEllipsis = QStringLiteral("/.../");

// Replaces the first directory of a directory part ending in "/" by an ellipsis; a directory part
// that is only an ellipsis (with or without the root) goes away.
QString CutFirstDirectory(QString directory) {
    const bool root = directory.startsWith(QLatin1Char('/'));
    if (root) {
        directory.remove(0, 1);
    }
    if (directory.startsWith(Ellipsis + QLatin1Char('/'))) {
        directory.remove(0, Ellipsis.size() + 1);
    }
    const qsizetype slash = directory.indexOf(QLatin1Char('/'));
    directory = slash < 0 ? QString() : Ellipsis + QLatin1Char('/') + directory.mid(slash + 1);
    return root && !directory.isEmpty() ? QLatin1Char('/') + directory : directory;
}
} // namespace

QString ShortFileName(const QString& fileName, int maxWidth,
                      const std::function<int(const QString&)>& textWidth) {
    const qsizetype nameStart = fileName.lastIndexOf(QLatin1Char('/')) + 1;
    QString directory = fileName.left(nameStart);
    const QString name = fileName.mid(nameStart);
    QString result = fileName;
    while (!directory.isEmpty() && textWidth(result) > maxWidth) {
        directory = directory == RootEllipsis ? Ellipsis + QLatin1Char('/') : CutFirstDirectory(directory);
        result = directory + name;
    }
    return result;
}
