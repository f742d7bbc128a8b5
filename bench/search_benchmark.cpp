// Times FindBestLayout against the plain nine-loop walk on the window's
// defaults, for both jobs, and prints how many times faster it is. Both run
// in the same process, so the ratio holds on a busy machine too.
#include "layout_search.h"
#include "reference_walk.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace tarvel;

const LineValues kDefaultLines{40, 30, 40};

// Only the job varies between runs; the other inputs stay fixed, so both searches are timed on
// equal work.
CalculationInputs DefaultInputs(JobKind job)
{
    return {0, 0, 66.67, 300, job};
}

void BM_FindBestLayout(benchmark::State& state)
{
    // The benchmark argument is the JobKind as an integer, as JobArguments registers it.
    const CalculationInputs inputs = DefaultInputs(static_cast<JobKind>(state.range(0)));
    for (auto _ : state) {
        CalculationInputs in = inputs;
        // Passing a fresh copy through DoNotOptimize makes the compiler treat the inputs as
        // unknown, so it cannot compute the result once and reuse it for every iteration.
        benchmark::DoNotOptimize(in);
        // Without a use of the result the call could be removed altogether.
        benchmark::DoNotOptimize(FindBestLayout(in, kDefaultLines));
    }
}

void BM_ReferenceWalk(benchmark::State& state)
{
    const CalculationInputs inputs = DefaultInputs(static_cast<JobKind>(state.range(0)));
    for (auto _ : state) {
        CalculationInputs in = inputs;
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(reference::FindBestLayoutByWalk(in, kDefaultLines));
    }
}

void JobArguments(benchmark::internal::Benchmark* b)
{
    b->ArgName("job")->Arg(static_cast<int>(JobKind::OtherJob))->Arg(static_cast<int>(JobKind::Zero));
    // The count of 15 becomes part of each run's name as "/repeats:15", which main looks up, so
    // the two must change together. The microsecond unit is likewise assumed by MedianCollector's
    // conversion.
    b->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FindBestLayout)->Apply(JobArguments);
BENCHMARK(BM_ReferenceWalk)->Apply(JobArguments);

// Keeps the medians while the console shows the usual table.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregates also include the mean and others; only the median is kept, under the
            // run's name without the aggregate suffix.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianNs[run.run_name.str()] = run.GetAdjustedRealTime() * 1000.0; // reported in µs
        }
        // The base class prints the table, so leaving this call out would silence the console.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medianNs;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // These names hold the integer values of JobKind, and the label printed below takes 0 for
    // OtherJob.
    for (const char* job : {"job:0", "job:1"}) {
        const auto fast = reporter.medianNs.find(std::string("BM_FindBestLayout/") + job + "/repeats:15");
        const auto walk = reporter.medianNs.find(std::string("BM_ReferenceWalk/") + job + "/repeats:15");
        // A benchmark filter on the command line can leave out either side, and then there is no
        // ratio to print.
        if (fast == reporter.medianNs.end() || walk == reporter.medianNs.end())
            continue;
        // Medians of 2000 ns and 50000 ns print as 2.000 us, 50.000 us and 25.0x.
        std::printf("%s (%s): FindBestLayout median %.3f us, reference walk %.3f us, %.1fx faster\n",
                    job[4] == '0' ? "OtherJob" : "Zero", job, fast->second / 1000.0, walk->second / 1000.0,
                    walk->second / fast->second);
    }
    return 0;
}
