#pragma once

#include "design/Sensitivity.h"
#include "design/SignalModel.h"
#include "design/SurveyGeometry.h"
#include "model/Sequence.h"

#include <optional>
#include <vector>

// The electrodes of a surface sequence as nodes of one line: each distinct configuration with node
// indices (-1 for a remote electrode), and the number of nodes of the line. A reciprocal or a repeat
// adds no configuration: it resolves nothing new. Nothing when the survey is not one line of
// nodes (borehole, more than one row, an electrode off the nodes).
struct TLineSurvey {
    int Electrodes = 0;
    std::vector<TLineMeasurement> Measurements;
};
std::optional<TLineSurvey> SequenceOnLine(const TSequence& sequence, bool borehole);

// The resolution of a set of measurements on a line, relative to the comprehensive set.
struct TResolutionFigures {
    double Armr = 0.0;
    // R_jj / Rc_jj of every cell of the mesh, in the mesh's cell order.
    std::vector<double> Relative;
    TDesignMesh Mesh;
};
// With a signal model the reference is the set within its K limit and every row is weighed by its noise.
TResolutionFigures MeasureResolution(int electrodes, const std::vector<TLineMeasurement>& measurements,
                                     const TSignalModel& model = {});
// The same on any survey geometry, relative to its candidates (the figures' Mesh is left empty).
TResolutionFigures MeasureResolution(const TSurveyGeometry& geometry,
                                     const std::vector<TLineMeasurement>& measurements,
                                     const TSignalModel& model = {});

// The average relative model resolution of a sequence on a line of 4 to ComprehensiveLimit electrodes;
// nothing for other surveys.
// The design options bring the signal model, at the line's spacing.
std::optional<TResolutionFigures> SequenceResolution(const TSequence& sequence, bool borehole,
                                                     const TDesignOptions& design = {});
