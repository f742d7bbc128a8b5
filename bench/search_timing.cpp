// Times FindBestLayout with nothing but the standard library, so that the
// same program builds for Linux, for Windows and for WebAssembly, and builds
// can be compared in one run (scripts/bench-windows.sh, scripts/bench-web.sh).
// Prints one line a job: the median and the fastest of the rounds, in
// nanoseconds a search. On a shared machine the fastest round is the one
// least disturbed by other work.

#include "layout_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace tarvel;

constexpr int kRounds = 41;
constexpr int kSearchesPerRound = 5000;

// The search is called through a pointer the optimisers cannot see through,
// so that it stays a function of its own, as in the programs. A WebAssembly
// engine starts every function in a quick baseline compilation and replaces
// it by optimised code after enough calls; a loop with the search inlined
// would run in the baseline code for the whole measurement.
CalculationResult (*volatile search)(const CalculationInputs&, const LineValues&) = &FindBestLayout;

struct Timing {
    double median = 0.0;
    double fastest = 0.0;
};

Timing NanosecondsPerSearch(JobKind job)
{
    const LineValues lines{40, 30, 40};
    std::vector<double> rounds;
    volatile std::int32_t sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSearchesPerRound; ++i) {
            // A different input each time, so nothing can be reused.
            const CalculationInputs inputs{i % 2001, 0, 66.67, 300, job};
            sink = sink + search(inputs, lines).nBestBossDamage;
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        rounds.push_back(elapsed.count() / kSearchesPerRound);
    }
    std::sort(rounds.begin(), rounds.end());
    return {rounds[kRounds / 2], rounds.front()};
}

void Print(const char* job, Timing timing)
{
    std::printf("%s %.1f ns (fastest round %.1f ns)\n", job, timing.median, timing.fastest);
}

} // namespace

int main()
{
    Print("OtherJob", NanosecondsPerSearch(JobKind::OtherJob));
    Print("Zero", NanosecondsPerSearch(JobKind::Zero));
    return 0;
}
