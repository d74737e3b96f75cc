#include "cli/CliPicture.h"

#include "draw/PictureExport.h"
#include "draw/PictureLayout.h"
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

std::string WriteCliPicture(const TSequence& sequence, const TCliRequest& request) {
    const auto application = DrawingApplication();
    const TPictureView view = DefaultView(sequence, request.Borehole);
    const TPictureOptions options{view, request.PictureColour.value_or(DefaultColour(view)), request.KLimit};
    const TPictureLayout layout = LayoutPicture(sequence, PlotPoints(sequence, request.Borehole), options);
    return WritePicture(QString::fromStdString(*request.PictureFile), layout).toStdString();
}
