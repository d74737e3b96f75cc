/*
 * Decides in the constructor whether the survey can be measured, then runs the measure on a pool
 * thread and passes the watcher's finish on as Ready.
 */
#include "ui/ResolutionTask.h"

#include "design/Configurations.h"

#include <QtConcurrent/QtConcurrentRun>

TResolutionTask::TResolutionTask(const TSequence& sequence, bool borehole, QObject* parent)
    : QObject(parent) {
    std::optional<TLineSurvey> survey = SequenceOnLine(sequence, borehole);
    if (!survey || survey->Electrodes > ComprehensiveLimit) {
        return;
    }
    Applicable = true;
    // Connected before the future is set, so that a quick finish is not missed.
    connect(&Watcher, &QFutureWatcherBase::finished, this, &TResolutionTask::Ready);
    Watcher.setFuture(QtConcurrent::run(
        [line = std::move(*survey)] { return MeasureResolution(line.Electrodes, line.Measurements); }));
}

TResolutionTask::~TResolutionTask() {
    Watcher.cancel();
}
