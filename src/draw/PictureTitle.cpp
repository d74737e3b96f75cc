/*
 * Builds the title and the file name stem of a picture from a sequence and its plotted points.
 * Both begin with the same array name lookup, which gives an empty text for a type outside its
 * table; the title then drops that part, while the stem falls back to a fixed word.
 */
#include "draw/PictureTitle.h"

#include "generate/Compute.h"

#include <QObject>
#include <QStringList>

namespace {

std::string_view SurfaceArrayName(int32_t index) {
    if (index == DesignedArrayType) {
        return DesignedArrayName;
    }
    // A negative index becomes a huge size_t here, so the single size test turns away both ends of
    // the range.
    const auto at = static_cast<size_t>(index);
    return at < SurfaceArrays.size() ? SurfaceArrays[at].Name : std::string_view();
}

QString ArrayName(const TSequence& sequence, bool borehole) {
    const auto index = static_cast<size_t>(sequence.BoreholeArrayType);
    const std::string_view name =
        borehole ? (index < BoreholeArrays.size() ? BoreholeArrays[index].Name : std::string_view())
                 : SurfaceArrayName(sequence.ArrayType);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QString PictureTitle(const TSequence& sequence, bool borehole, const std::vector<TPlotPoint>& points,
                     const QString& optimiser) {
    QStringList parts{ArrayName(sequence, borehole), QObject::tr("%1 electrodes").arg(sequence.NbNodes)};
    // A spacing without levels is left out but keeps its number: levels 6, 0 and 3 give "spacing
    // 1" and "spacing 3".
    for (size_t s = 0; s < sequence.Spacings.size(); ++s) {
        if (const int32_t levels = CountLevels(sequence.Spacings[s]); levels > 0) {
            parts << QObject::tr("spacing %1: %2 levels").arg(s + 1).arg(levels);
        }
    }
    if (!optimiser.isEmpty()) {
        parts << QObject::tr("%1 optimiser").arg(optimiser);
    }
    // The last point's injection number serves as the count, which holds while the points come in
    // order of injection, numbered from 1.
    parts << QObject::tr("%1 quadripoles").arg(points.size())
          << QObject::tr("%1 injections").arg(points.empty() ? 0 : points.back().Injection);
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString PictureFileStem(const TSequence& sequence, bool borehole) {
    QString stem = ArrayName(sequence, borehole).toLower();
    stem.replace(QLatin1Char(' '), QLatin1Char('-'));
    stem.remove(QLatin1Char('"'));
    return (stem.isEmpty() ? QStringLiteral("picture") : stem) + QLatin1Char('-') +
           QString::number(sequence.NbNodes);
}
