// Times the searches with nothing but the standard library, so that the same
// program builds for Linux, for Windows and for WebAssembly, and builds can
// be compared in one run (scripts/bench-windows.sh, scripts/bench-web.sh).
// Prints one line a measurement: the median and the fastest of the rounds, in
// nanoseconds a call; then, for the searches that must keep up with
// FindBestLayout, their time over its time in the same run. Such a search
// and its yardstick run in alternate rounds, so that a change in the
// machine's speed during the run meets both alike, and the ratio is the
// median of the rounds' ratios. On a shared machine the fastest round is the
// one least disturbed by other work.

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

// One round: `call(i)` for the i-th of `calls` pieces of work, in
// nanoseconds a piece.
template <class Call>
double RoundNanoseconds(int calls, Call& call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call(i);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}

Timing MedianAndFastest(std::vector<double> rounds)
{
    std::sort(rounds.begin(), rounds.end());
    return {rounds[rounds.size() / 2], rounds.front()};
}

template <class Call>
Timing NanosecondsPerCall(int calls, Call&& call)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round)
        rounds.push_back(RoundNanoseconds(calls, call));
    return MedianAndFastest(std::move(rounds));
}

// A search and its yardstick, timed in alternate rounds.
struct Pair {
    Timing timing;
    Timing yardstick;
    double medianRatio = 0.0; // the median of the rounds' ratios
};

template <class Call, class Yardstick>
Pair NanosecondsPerCallAgainst(int calls, Call&& call, int yardstickCalls, Yardstick&& yardstick)
{
    std::vector<double> rounds, yardstickRounds, ratios;
    for (int round = 0; round < kRounds; ++round) {
        yardstickRounds.push_back(RoundNanoseconds(yardstickCalls, yardstick));
        rounds.push_back(RoundNanoseconds(calls, call));
        ratios.push_back(rounds.back() / yardstickRounds.back());
    }
    return {MedianAndFastest(std::move(rounds)), MedianAndFastest(std::move(yardstickRounds)),
            MedianAndFastest(std::move(ratios)).median};
}

volatile std::int32_t sink = 0;

// A different input each time, so nothing can be reused.
CalculationInputs InputsFor(int i, JobKind job) { return {i % 2001, 0, 66.67, 300, job}; }

// The pieces of work, each as `call(i)`.
auto SearchCall(JobKind job)
{
    return [job](int i) { sink = sink + search(InputsFor(i, job), kLines).nBestBossDamage; };
}

auto RestrictedSearchCall(JobKind job, const LayoutPattern& pattern)
{
    return [job, pattern](int i) {
        sink = sink + restrictedSearch(InputsFor(i, job), kLines, pattern)->nBestBossDamage;
    };
}

// All the re-roll options of every item for a current layout one line off
// the best, as the comparison window asks for them: one CompareCurrentLines.
auto ComparisonCall(JobKind job)
{
    return [job, current = *ParseLayout("132/132/332"), best = *ParseLayout("131/131/332")](int i) {
        sink = sink + static_cast<std::int32_t>(compare(InputsFor(i, job), kLines, current, best).rerolls.size());
    };
}

// 1,001 defenses, swept at once or searched one by one.
auto SweepCall(JobKind job)
{
    return [job](int i) {
        sink = sink + static_cast<std::int32_t>(sweep(InputsFor(i, job), kLines, 0, 1000, 1).intervals.size());
    };
}

auto SeparateSearchesCall(JobKind job)
{
    return [job](int i) {
        CalculationInputs inputs = InputsFor(i, job);
        for (std::int32_t defense = 0; defense <= 1000; ++defense) {
            inputs.nMonsterDefense = defense;
            sink = sink + search(inputs, kLines).nBestBossDamage;
        }
    };
}

void Print(const std::string& name, Timing timing)
{
    std::printf("%s %.1f ns (fastest round %.1f ns)\n", name.c_str(), timing.median, timing.fastest);
}

// The median of the rounds' ratios, and the fastest round over the
// yardstick's fastest.
void PrintRatio(const std::string& name, const Pair& pair)
{
    std::printf("ratio %s %.2f %.2f\n", name.c_str(), pair.medianRatio, pair.timing.fastest / pair.yardstick.fastest);
}

// Patterns a player keeps: nothing (the whole search), everything but one
// item (a re-roll's best), the notation's example, one item, one line (the
// most layouts left), for Zero the weapon's first line, and one line on two
// or three items (the sums of their groups are built at run time).
const char* const kOtherJobPatterns[] = {"\?\?\?/\?\?\?/\?\?\?", "\?\?\?/132/332", "132/132/\?\?\?",
                                         "13\?/\?\?\?/332", "131/\?\?\?/\?\?\?", "\?\?\?/\?\?\?/32\?",
                                         "\?1\?/\?\?\?/\?\?\?", "\?\?\?/\?3\?/\?\?\?", "\?3\?/\?\?\?/\?3\?",
                                         "\?1\?/\?1\?/\?\?3"};
const char* const kZeroPatterns[] = {"\?\?\?/\?\?\?/\?\?\?", "\?\?\?/\?\?\?/332", "132/132/\?\?\?",
                                     "13\?/\?\?\?/332", "\?\?\?/\?\?\?/32\?", "1\?\?/\?\?\?/\?\?\?", "\?1\?/\?\?\?/\?\?\?", "\?\?\?/\?3\?/\?\?\?",
                                     "\?3\?/\?\?\?/\?3\?", "\?1\?/\?\?\?/\?\?3"};

void Measure(const char* job, JobKind kind, const char* const* patterns, std::size_t patternCount)
{
    const std::string prefix = std::string(job) + ":";
    Print(prefix + "FindBestLayout", NanosecondsPerCall(5000, SearchCall(kind)));
    std::vector<std::pair<std::string, Pair>> ratios;
    const auto measure = [&](const std::string& name, int calls, auto call) {
        const Pair pair = NanosecondsPerCallAgainst(calls, call, 5000, SearchCall(kind));
        Print(prefix + name, pair.timing);
        ratios.emplace_back(prefix + name + "/FindBestLayout", pair);
    };
    for (std::size_t i = 0; i < patternCount; ++i)
        measure(std::string("FindBestMatchingLayout[") + patterns[i] + "]", 5000,
                RestrictedSearchCall(kind, *ParsePattern(patterns[i])));
    measure("AllRerollOptions(CompareCurrentLines)", 2000, ComparisonCall(kind));
    for (const auto& [name, pair] : ratios)
        PrintRatio(name, pair);
    const Pair sweep = NanosecondsPerCallAgainst(20, SweepCall(kind), 20, SeparateSearchesCall(kind));
    Print(prefix + "SweepMonsterDefense", sweep.timing);
    Print(prefix + "FindBestLayoutx1001", sweep.yardstick);
    PrintRatio(prefix + "SweepMonsterDefense/FindBestLayoutx1001", sweep);
}

} // namespace

int main()
{
    Measure("OtherJob", JobKind::OtherJob, kOtherJobPatterns, std::size(kOtherJobPatterns));
    Measure("Zero", JobKind::Zero, kZeroPatterns, std::size(kZeroPatterns));
    return 0;
}
