#pragma once

#include <QString>
#include <QUrl>

// The maker's web pages, at the site address set when the program is configured
// (VARANEL_WEB_SITE).

// The address of a page of the site; the empty page is the home page.
QUrl WebPageUrl(const QString& page);
// Opens the page in the desktop's default browser; a failure is ignored.
void OpenWebPage(const QString& page);
