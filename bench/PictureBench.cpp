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

// Dipole-dipole on a 45 x 44 grid, every level of spacings of factor 1, 2 and 3: the generator
// stops at 16000 quadripoles.
std::unique_ptr<TSequence> FullGrid() {
    auto survey = MakeGridSurvey(45, 44);
    for (size_t k = 0; k < SpacingCount; ++k) {
        survey->Spacings[k].Factor = static_cast<float>(k + 1);
        SetFirstLevels(survey->Spacings[k], LevelCount);
    }
    GenerateQuadripoles(*survey, false);
    return survey;
}

// Dipole-dipole on a line of 1999 electrodes, levels 1 to 8: 15956 quadripoles on one pseudosection.
std::unique_ptr<TSequence> LongLine() {
    auto survey = MakeGridSurvey(LastScannedSlot, 1);
    SetFirstLevels(survey->Spacings[0], 8);
    GenerateQuadripoles(*survey, false);
    return survey;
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
