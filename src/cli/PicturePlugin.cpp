#include "cli/PicturePlugin.h"

#include "draw/PictureExport.h"
#include "draw/PictureLayout.h"
#include "draw/PictureTitle.h"
#include "picture/PlotPoints.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// The application object drawing needs, made for this run when the process has none.
std::unique_ptr<QGuiApplication> DrawingApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The command line reports its own problems in one line; Qt's notes about the platform would
    // only add noise to a run that succeeds.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    static int argc = 1;
    static char name[] = "varanel-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool
VaranelEncodePicture(const TPictureJob& job, std::string& bytes, std::string& problem) {
    try {
        const auto application = DrawingApplication();
        const TSequence& sequence = job.Views->Drawn();
        const TPictureView view = DefaultView(sequence, job.Borehole);
        const TPictureOptions options{view, job.ColourBy.value_or(DefaultColour(view)), job.KLimit,
                                      job.Views->SurveyedLine()};
        const std::vector<TPlotPoint> points = PlotPoints(*job.Views, job.Borehole);
        TPictureLayout layout = LayoutPicture(sequence, points, options);
        layout.Title = PictureTitle(sequence, job.Borehole, points, QString::fromStdString(job.Optimiser));
        const QByteArray encoded =
            EncodePicture(job.Svg ? TPictureFormat::Svg : TPictureFormat::Png, layout, PicturePageSize);
        bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
        return true;
    } catch (const std::exception& error) {
        problem = error.what();
        return false;
    }
}

// The entry point has the type the tool expects.
[[maybe_unused]] static constexpr TEncodePicture* CheckedEntry = &VaranelEncodePicture;
