// The quadripole-list and position readers on 60 MB texts: a table of quadripoles, a sequence file's
// quadripole section and a position table (all but the first 1999 positions refused). Peak memory is
// measured apart, with /usr/bin/time on varanel-cli.
#include "files/QuadripoleList.h"
#include "files/SurveyedPositionsReader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr size_t Bytes = 60U * 1024U * 1024U;

std::string Repeated(const std::string& head, const std::string& line) {
    std::string text = head;
    text.reserve(Bytes + line.size());
    while (text.size() < Bytes) {
        text += line;
    }
    return text;
}

void BM_ReadCsvList(benchmark::State& state) {
    const std::string text = Repeated("a,b,m,n\n", "1,2,3,4\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadQuadripoleListText(text).List.Count());
    }
}
BENCHMARK(BM_ReadCsvList)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadSequenceList(benchmark::State& state) {
    const std::string text = Repeated("#\tA\tB\tM\tN\n", "1\t1\t2\t3\t4\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadQuadripoleListText(text).List.Count());
    }
}
BENCHMARK(BM_ReadSequenceList)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadPositions(benchmark::State& state) {
    const std::string text = Repeated("x,y,z\n", "1,2,3\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSurveyedPositionsText(text).Problems.size());
    }
}
BENCHMARK(BM_ReadPositions)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
