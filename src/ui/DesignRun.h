#pragma once

#include "design/DesignOptions.h"

#include <QString>

#include <cstdint>

struct TSequence;
class QWidget;

// Designs the quadripoles of the sequence's line for its channel count within the budget of
// injections. The design runs away from the window's thread on a copy of the survey while a busy
// dialog keeps the program painted and offers to stop it; the table takes the design once it is done.
// Answers why the survey was not designed (the table left as it was): a problem, or a stop.
struct TDesignRun {
    QString Problem;
    bool Stopped = false;
};
// The design's budget, noise model, K limit and polarisation choice come with it; `window` is the
// polarisation window in injections.
TDesignRun RunDesign(QWidget* parent, TSequence& sequence, const TDesignOptions& design, int32_t window);
