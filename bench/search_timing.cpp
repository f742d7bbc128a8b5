// Times the searches with nothing but the standard library, so that the same
// program builds for Linux, for Windows and for WebAssembly, and builds can
// be compared in one run (scripts/bench-windows.sh, scripts/bench-web.sh).
// Prints one line a measurement: the median and the fastest of the rounds, in
// nanoseconds a call; then, for the searches that must keep up with
// FindBestLayout, their time over its time in the same run. On a shared
// machine the fastest round is the one least disturbed by other work.

#include "defense_sweep.h"
#include "layout_notation.h"
#include "layout_search.h"
#include "pattern_search.h"
#include "reroll_options.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

constexpr int kRounds = 41;

// The searches are called through pointers the optimisers cannot see
// through, so that each stays a function of its own, as in the programs. A
// WebAssembly engine starts every function in a quick baseline compilation
// and replaces it by optimised code after enough calls; a loop with the
// search inlined would run in the baseline code for the whole measurement.
CalculationResult (*volatile search)(const CalculationInputs&, const LineValues&) = &FindBestLayout;
std::optional<CalculationResult> (*volatile restrictedSearch)(const CalculationInputs&, const LineValues&,
                                                              const LayoutPattern&) = &FindBestMatchingLayout;
CurrentLinesComparison (*volatile compare)(const CalculationInputs&, const LineValues&, const PotentialLayout&,
                                           const PotentialLayout&) = &CompareCurrentLines;
DefenseSweep (*volatile sweep)(const CalculationInputs&, const LineValues&, std::int32_t, std::int32_t,
                               std::int32_t) = &SweepMonsterDefense;

const LineValues kLines{40, 30, 40};

struct Timing {
    double median = 0.0;
    double fastest = 0.0;
};

// `call(i)` does the i-th piece of work; rounds of `calls` pieces.
template <class Call>
Timing NanosecondsPerCall(int calls, Call&& call)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            call(i);
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        rounds.push_back(elapsed.count() / calls);
    }
    std::sort(rounds.begin(), rounds.end());
    return {rounds[kRounds / 2], rounds.front()};
}

volatile std::int32_t sink = 0;

// A different input each time, so nothing can be reused.
CalculationInputs InputsFor(int i, JobKind job) { return {i % 2001, 0, 66.67, 300, job}; }

Timing TimeSearch(JobKind job)
{
    return NanosecondsPerCall(5000, [&](int i) { sink = sink + search(InputsFor(i, job), kLines).nBestBossDamage; });
}

Timing TimeRestrictedSearch(JobKind job, const LayoutPattern& pattern)
{
    return NanosecondsPerCall(5000, [&](int i) {
        sink = sink + restrictedSearch(InputsFor(i, job), kLines, pattern)->nBestBossDamage;
    });
}

// Every item's re-roll options for a current layout one line off the best.
Timing TimeComparison(JobKind job)
{
    const PotentialLayout current = *ParseLayout("132/132/332");
    const PotentialLayout best = *ParseLayout("131/131/332");
    return NanosecondsPerCall(2000, [&](int i) {
        sink = sink + static_cast<std::int32_t>(compare(InputsFor(i, job), kLines, current, best).rerolls.size());
    });
}

// 1,001 defenses, swept at once or searched one by one.
Timing TimeSweep(JobKind job)
{
    return NanosecondsPerCall(20, [&](int i) {
        sink = sink + static_cast<std::int32_t>(sweep(InputsFor(i, job), kLines, 0, 1000, 1).intervals.size());
    });
}

Timing TimeSeparateSearches(JobKind job)
{
    return NanosecondsPerCall(20, [&](int i) {
        CalculationInputs inputs = InputsFor(i, job);
        for (std::int32_t defense = 0; defense <= 1000; ++defense) {
            inputs.nMonsterDefense = defense;
            sink = sink + search(inputs, kLines).nBestBossDamage;
        }
    });
}

void Print(const std::string& name, Timing timing)
{
    std::printf("%s %.1f ns (fastest round %.1f ns)\n", name.c_str(), timing.median, timing.fastest);
}

void PrintRatio(const std::string& name, Timing timing, Timing yardstick)
{
    std::printf("ratio %s %.2f %.2f\n", name.c_str(), timing.median / yardstick.median,
                timing.fastest / yardstick.fastest);
}

// Patterns a player keeps: the notation's example, one item, one line (the
// most layouts left), and for Zero the weapon's first line.
const char* const kOtherJobPatterns[] = {"13\?/\?\?\?/332", "131/\?\?\?/\?\?\?", "\?\?\?/\?\?\?/32\?", "\?1\?/\?\?\?/\?\?\?", "\?\?\?/\?3\?/\?\?\?"};
const char* const kZeroPatterns[] = {"13\?/\?\?\?/332", "\?\?\?/\?\?\?/32\?", "1\?\?/\?\?\?/\?\?\?"};

void Measure(const char* job, JobKind kind, const char* const* patterns, std::size_t patternCount)
{
    const std::string prefix = std::string(job) + ":";
    const Timing whole = TimeSearch(kind);
    Print(prefix + "FindBestLayout", whole);
    std::vector<std::pair<std::string, Timing>> ratios;
    for (std::size_t i = 0; i < patternCount; ++i) {
        const Timing t = TimeRestrictedSearch(kind, *ParsePattern(patterns[i]));
        Print(prefix + "FindBestMatchingLayout[" + patterns[i] + "]", t);
        ratios.emplace_back(prefix + "FindBestMatchingLayout[" + patterns[i] + "]/FindBestLayout", t);
    }
    const Timing comparison = TimeComparison(kind);
    Print(prefix + "CompareCurrentLines", comparison);
    ratios.emplace_back(prefix + "CompareCurrentLines/FindBestLayout", comparison);
    for (const auto& [name, t] : ratios)
        PrintRatio(name, t, whole);
    const Timing swept = TimeSweep(kind);
    const Timing separate = TimeSeparateSearches(kind);
    Print(prefix + "SweepMonsterDefense", swept);
    Print(prefix + "FindBestLayoutx1001", separate);
    PrintRatio(prefix + "SweepMonsterDefense/FindBestLayoutx1001", swept, separate);
}

} // namespace

int main()
{
    Measure("OtherJob", JobKind::OtherJob, kOtherJobPatterns, std::size(kOtherJobPatterns));
    Measure("Zero", JobKind::Zero, kZeroPatterns, std::size(kZeroPatterns));
    return 0;
}
