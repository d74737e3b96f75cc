/*
 * Formats a plotting point as one line of hover text, with K to two decimals in the default
 * locale, without thousands separators, and a true minus sign in place of the hyphen.
 */
#include "draw/PointText.h"

#include <QLocale>

#include <cmath>

QString PointText(const TPlotPoint& point) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString magnitude = locale.toString(std::abs(point.K), 'f', 2);
    const QString k = point.K < 0.0 ? QStringLiteral("\u2212") + magnitude : magnitude;
    const TQuadripole& q = point.Electrodes;
    return QStringLiteral("#%1  A %2  B %3  M %4  N %5  K %6  injection %7")
        .arg(point.Index + 1)
        .arg(q.A)
        .arg(q.B)
        .arg(q.M)
        .arg(q.N)
        .arg(k)
        .arg(point.Injection);
}
