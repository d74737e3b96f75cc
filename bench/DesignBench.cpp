// The survey design's targets: on a 24-electrode line with 10 channels and a budget of 57 injections
// (the field time of the usual dipole-dipole plan), an ARMR of at least 0.7, in under 10 s; a
// 48-electrode line in under 2 minutes; memory under 4 GB (the peak resident size is reported). On the
// 24-electrode line with 57 injections, with a K limit of 1000 m: no configuration above it and an ARMR
// of at least 0.7 against the configurations within it; weighing polarisation hazards (a window of 15
// injections): at most 100 hazards once ordered, with an ARMR of at least 0.7.
#include "SurveyFixtures.h"
#include "design/DesignedSequence.h"
#include "design/SurveyDesign.h"
#include "optimise/Polarisation.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <memory>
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

// A design of the 24-electrode line within 57 injections of 10 channels with the K limit state.range(0)
// (0 for none), weighing hazards when state.range(1) is 1, with state.range(2) exchange passes.
void BM_DesignSignal(benchmark::State& state) {
    constexpr int32_t Window = 15;
    TDesignOptions options;
    if (state.range(0) > 0) {
        options.KLimit = static_cast<double>(state.range(0));
    }
    options.AvoidPolarisation = state.range(1) == 1;
    options.ExchangePasses = static_cast<int>(state.range(2));

    const std::unique_ptr<TSequence> survey = MakeGridSurvey(24, 1);
    survey->NbChannel = 10;
    TDesignOutcome outcome;
    for (auto _ : state) {
        outcome = DesignSequence(*survey, 57, false, nullptr, options, Window);
    }
    OrderAgainstPolarisation(*survey, Window);
    double largestK = 0.0;
    for (const TDesignedInjection& injection : outcome.Design.Injections) {
        for (int k = 0; k < injection.Dipoles(); ++k) {
            const TLineMeasurement m{injection.A, injection.B, injection.Chain[k], injection.Chain[k + 1]};
            largestK = std::max(largestK, std::abs(LineGeometricFactor(m)));
        }
    }
    state.counters["armr"] = outcome.Design.Armr;
    state.counters["largest_k"] = largestK;
    state.counters["hazards"] = CountPolarisationHazards(*survey, Window);
    state.counters["quadripoles"] = survey->QuadCount;
}

} // namespace

// 24 electrodes, 57 injections: the standard plan's field time. 48 electrodes: twice the line and the
// injections, on the ladder candidate set.
BENCHMARK(BM_DesignLine)->Args({24, 57})->Args({48, 114})->Iterations(1)->Unit(benchmark::kSecond);
// The trade-off of the K limit, and the weighing of hazards.
BENCHMARK(BM_DesignSignal)
    ->ArgsProduct({{250, 500, 1000, 2000, 0}, {0}, {1}})
    ->Args({0, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
