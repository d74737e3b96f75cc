#pragma once

#include "files/SurveyShape.h"
#include "geometry/SurveyViews.h"

#include <vector>

// The frames the exports write electrode positions in; each export writes one frame.
enum class TExportFrame {
    // A surface line in two dimensions: x the distance along the line from its first electrode
    // (along the surveyed profile when the positions were surveyed), z the real elevation; y is 0.
    Profile,
    // Real coordinates, the origin added back: x, y and z pointing up (a borehole depth is negative).
    Real,
};

// A position in a frame, as the decimal the stored single-precision coordinates stand for, so that
// it prints without the noise of their binary value (98.495, not 98.49500274658203).
struct TFramePosition {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// True for the shapes written in the profile frame by the two-dimensional formats.
bool IsSurfaceLine(TSurveyShape shape);

// Where each defined electrode stands in the frame, by electrode number: Real from the electrodes
// where they stand; Profile from the survey's profile when it is a surveyed line, else from the
// nominal nodes along the line.
std::vector<TFramePosition> FramePositions(const TSurveyViews& views, bool borehole, TExportFrame frame);

// The decimal a stored coordinate stands for, plus the origin (never -0).
double DecimalCoordinate(float stored, double origin);
