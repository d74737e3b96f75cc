// The picture of a full table of 16000 quadripoles: the plotting points (median depths by
// bisection), the layout, and the drawing of every mark into an image of the export size.
#include "SurveyFixtures.h"
#include "draw/PictureExport.h"
#include "draw/PictureLayout.h"
#include "draw/PicturePainter.h"
#include "generate/Compute.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Dipole-dipole on an nx by ny grid with the first `levels` levels of the first spacing.
std::unique_ptr<TSequence> Generated(int nx, int ny, int levels) {
    auto survey = MakeGridSurvey(nx, ny);
    SetFirstLevels(survey->Spacings[0], levels);
    GenerateQuadripoles(*survey, false);
    return survey;
}

// Every level on a 45 x 44 grid: the generator stops at 16000 quadripoles.
std::unique_ptr<TSequence> FullGrid() {
    return Generated(45, 44, LevelCount);
}

// Levels 1 to 8 on a line of 1999 electrodes: 15940 quadripoles on one pseudosection.
std::unique_ptr<TSequence> LongLine() {
    return Generated(LastScannedSlot, 1, 8);
}

void DrawEveryPoint(benchmark::State& state, const TSequence& survey) {
    const auto points = PlotPoints(survey, false);
    const TPictureOptions options{DefaultView(survey, false), TColourBy::GeometricFactor, 1000.0};
    QImage image(PicturePageSize, QImage::Format_RGB32);
    for (auto _ : state) {
        const TPictureLayout layout = LayoutPicture(survey, points, options);
        QPainter painter(&image);
        const QRectF page(image.rect());
        PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
    }
    state.counters["points"] = static_cast<double>(points.size());
}

void BM_PlotPoints16000(benchmark::State& state) {
    const auto survey = FullGrid();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotPoints(*survey, false));
    }
}
BENCHMARK(BM_PlotPoints16000)->Unit(benchmark::kMillisecond);

void BM_DrawPlan16000(benchmark::State& state) {
    DrawEveryPoint(state, *FullGrid());
}
BENCHMARK(BM_DrawPlan16000)->Unit(benchmark::kMillisecond);

void BM_DrawPseudosection16000(benchmark::State& state) {
    DrawEveryPoint(state, *LongLine());
}
BENCHMARK(BM_DrawPseudosection16000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
