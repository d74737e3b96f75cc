#pragma once

#include "model/Sequence.h"
#include "picture/PlotPoints.h"

#include <QString>

#include <vector>

// The title of an exported picture: the array, the electrodes, the spacings with their levels, the
// optimiser (when given), the quadripoles and the injections, as in
// "Dipole-dipole, 48 electrodes, spacing 1: 6 levels, classic optimiser, 225 quadripoles, 45 injections".
QString PictureTitle(const TSequence& sequence, bool borehole, const std::vector<TPlotPoint>& points,
                     const QString& optimiser);

// A file name for the exported picture, without folder or extension, as in "dipole-dipole-48".
QString PictureFileStem(const TSequence& sequence, bool borehole);
