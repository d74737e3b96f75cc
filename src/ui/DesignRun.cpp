/*
 * Runs the resolution design on a worker thread while a local event loop keeps the window alive,
 * so the call returns only when the work is over. The worker fills a copy of the sequence and
 * shares one atomic stop flag with the dialog. The caller's sequence is written only after an
 * unstopped design without a problem.
 */
#include "ui/DesignRun.h"

#include "design/DesignedSequence.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The problem as a sentence.
QString Sentence(const std::string& problem) {
    const QString text = QString::fromStdString(problem);
    // The text must not be empty, since at(0) needs a first character; both calls in RunDesign
    // test that first.
    return text.at(0).toUpper() + text.mid(1) + '.';
}

} // namespace

TDesignRun RunDesign(QWidget* parent, TSequence& sequence, const TDesignOptions& design, int32_t window) {
    if (const std::string problem = DesignProblem(sequence, false); !problem.empty()) {
        return {Sentence(problem)};
    }
    auto designed = std::make_shared<TSequence>(sequence);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    QFutureWatcher<std::string> watcher;
    QProgressDialog progress(QStringLiteral("Designing the measurements for resolution..."),
                             QStringLiteral("Stop"), 0, 0, parent);
    progress.setObjectName("DesignProgressDlg");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QEventLoop loop;
    // Connected before the future is set, so the end of even a very short design quits the loop.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // The design stops between two injections; the loop waits for it so that nothing outlives the call.
    QObject::connect(&progress, &QProgressDialog::canceled, [stop] { stop->store(true); });
    watcher.setFuture(QtConcurrent::run([designed, design, window, stop] {
        return DesignSequence(*designed, design.Injections, false, stop.get(), design, window).Problem;
    }));
    progress.show();
    loop.exec();
    // The stop is tested first, so a design that finished just after it is dropped as well.
    if (stop->load()) {
        return {QString(), true};
    }
    if (const std::string problem = watcher.result(); !problem.empty()) {
        return {Sentence(problem)};
    }
    // Only the first QuadCount entries are copied; the caller's entries beyond them keep their
    // content.
    std::copy_n(designed->Quadripoles.begin(), designed->QuadCount, sequence.Quadripoles.begin());
    sequence.QuadCount = designed->QuadCount;
    return {};
}
