// The survey design's targets: on a 24-electrode line with 10 channels and a budget of 57 injections
// (the field time of the usual dipole-dipole plan), an ARMR of at least 0.7, in under 10 s; a
// 48-electrode line in under 2 minutes; memory under 4 GB (the peak resident size is reported).
#include "design/SurveyDesign.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

double PeakResidentGigabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / (1024.0 * 1024.0);
}

void BM_DesignLine(benchmark::State& state) {
    const TDesignRequest request{static_cast<int>(state.range(0)), 10, static_cast<int>(state.range(1))};
    double armr = 0.0;
    for (auto _ : state) {
        const TSurveyDesign design = DesignSurvey(request);
        armr = design.Armr;
        benchmark::DoNotOptimize(design.Injections.data());
    }
    state.SetLabel("armr " + std::to_string(armr) + ", peak resident " +
                   std::to_string(PeakResidentGigabytes()) + " GB");
}

} // namespace

// 24 electrodes, 57 injections: the standard plan's field time. 48 electrodes: twice the line and the
// injections, on the ladder candidate set.
BENCHMARK(BM_DesignLine)->Args({24, 57})->Args({48, 114})->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
