// The picture of a full table of 16000 quadripoles: the plotting points (median depths by
// bisection), the layout, the drawing of every mark into an image of the export size, and the
// encoding of an export as PNG and as SVG.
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
#include <optional>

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

// The export of the plan view of the full table, as it is written to a file, in the view's own
// colours (pseudo-depth) or the given ones; `bytes` is its size.
void EncodeFullGrid(benchmark::State& state, TPictureFormat format, std::optional<TColourBy> colourBy = {}) {
    const auto survey = FullGrid();
    const auto points = PlotPoints(*survey, false);
    const TPictureView view = DefaultView(*survey, false);
    const TPictureLayout layout =
        LayoutPicture(*survey, points, {view, colourBy.value_or(DefaultColour(view)), std::nullopt});
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = EncodePicture(format, layout).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_EncodePng16000(benchmark::State& state) {
    EncodeFullGrid(state, TPictureFormat::Png);
}
BENCHMARK(BM_EncodePng16000)->Unit(benchmark::kMillisecond);

void BM_EncodeSvg16000(benchmark::State& state) {
    EncodeFullGrid(state, TPictureFormat::Svg);
}
BENCHMARK(BM_EncodeSvg16000)->Unit(benchmark::kMillisecond);

// Neighbouring injections differ in colour, the hardest case for grouping marks of one look.
void BM_EncodeSvgByInjection16000(benchmark::State& state) {
    EncodeFullGrid(state, TPictureFormat::Svg, TColourBy::Injection);
}
BENCHMARK(BM_EncodeSvgByInjection16000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
