// Times FindBestLayout with nothing but the standard library, so that the
// same program builds for Linux and for Windows and the two can be compared
// in one run (scripts/bench-windows.sh). Prints one line a job: the median
// of 15 rounds, in nanoseconds a search.

#include "layout_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace tarvel;

constexpr int kRounds = 15;
constexpr int kSearchesPerRound = 20000;

double MedianNanosecondsPerSearch(JobKind job)
{
    const LineValues lines{40, 30, 40};
    std::vector<double> rounds;
    volatile std::int32_t sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSearchesPerRound; ++i) {
            // A different input each time, so nothing can be reused.
            const CalculationInputs inputs{i % 2001, 0, 66.67, 300, job};
            sink = sink + FindBestLayout(inputs, lines).nBestBossDamage;
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        rounds.push_back(elapsed.count() / kSearchesPerRound);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

} // namespace

int main()
{
    std::printf("OtherJob %.1f ns\n", MedianNanosecondsPerSearch(JobKind::OtherJob));
    std::printf("Zero %.1f ns\n", MedianNanosecondsPerSearch(JobKind::Zero));
    return 0;
}
