#pragma once

#include "design/ResolutionMeasure.h"

#include <QFutureWatcher>
#include <QObject>

struct TSequence;

// The model resolution of a sequence on a line, measured away from the window's thread on a copy of
// the line's measurements (it takes about a second for 24 electrodes). Nothing is measured for a
// survey the measure does not cover: not one line of nodes, or more electrodes than the comprehensive
// set is built for.
class TResolutionTask : public QObject {
    Q_OBJECT

  public:
    TResolutionTask(const TSequence& sequence, bool borehole, QObject* parent);
    // A measure not started yet is dropped; one under way ends on its own, its figures unused.
    ~TResolutionTask() override;

    // Whether the measure covers the survey.
    bool Applies() const { return Applicable; }
    bool Done() const { return Applicable && Watcher.isFinished(); }
    // The figures, once Done.
    TResolutionFigures Figures() const { return Watcher.result(); }

  signals:
    void Ready();

  private:
    QFutureWatcher<TResolutionFigures> Watcher;
    bool Applicable = false;
};
