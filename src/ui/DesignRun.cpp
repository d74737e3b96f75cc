#include "ui/DesignRun.h"

#include "design/DesignedSequence.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace {

// The problem as a sentence.
QString Sentence(const std::string& problem) {
    const QString text = QString::fromStdString(problem);
    return text.at(0).toUpper() + text.mid(1) + '.';
}

} // namespace

QString RunDesign(QWidget* parent, TSequence& sequence, int32_t injections) {
    if (const std::string problem = DesignProblem(sequence, false); !problem.empty()) {
        return Sentence(problem);
    }
    auto designed = std::make_shared<TSequence>(sequence);
    QFutureWatcher<std::string> watcher;
    QProgressDialog progress(QStringLiteral("Designing the measurements for resolution..."), QString(), 0, 0,
                             parent);
    progress.setObjectName("DesignProgressDlg");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(
        [designed, injections] { return DesignSequence(*designed, injections, false).Problem; }));
    progress.show();
    loop.exec();
    if (const std::string problem = watcher.result(); !problem.empty()) {
        return Sentence(problem);
    }
    std::copy_n(designed->Quadripoles.begin(), designed->QuadCount, sequence.Quadripoles.begin());
    sequence.QuadCount = designed->QuadCount;
    return {};
}
