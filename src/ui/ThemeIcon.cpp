/*
 * Chooses between the desktop theme and the bundled pictures by testing the full list of names at
 * each call, so a single name the theme lacks switches every icon to the bundled copies.
 */
#include "ui/ThemeIcon.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace {

// The names the program uses: those of its own copies.
QStringList IconNames() {
    QStringList names = QDir(":/icons/24").entryList(QDir::Files);
    for (QString& name : names) {
        // "go-next.png" becomes the icon name "go-next".
        name.chop(QStringLiteral(".png").size());
    }
    return names;
}

bool ThemeHasAll() {
    const QStringList names = IconNames();
    return std::all_of(names.begin(), names.end(),
                       [](const QString& name) { return QIcon::hasThemeIcon(name); });
}

QIcon BundledIcon(const QString& name) {
    QIcon icon;
    // One icon holds both sizes, and Qt picks the fitting one when drawing.
    for (const char* size : {"24", "48"}) {
        icon.addFile(QString(":/icons/%1/%2.png").arg(QString::fromLatin1(size), name));
    }
    return icon;
}

} // namespace

QIcon ThemeIcon(const QString& name) {
    return ThemeHasAll() ? QIcon::fromTheme(name) : BundledIcon(name);
}
