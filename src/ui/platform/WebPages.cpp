/*
 * Joins site address and page as plain text, adding no slash between them.
 */
#include "ui/platform/WebPages.h"

#include "ui/platform/BuildConfig.h"

#include <QDesktopServices>

QUrl WebPageUrl(const QString& page) {
    return QUrl(QString(BuildConfig::WebSite) + page);
}

void OpenWebPage(const QString& page) {
    QDesktopServices::openUrl(WebPageUrl(page));
}
