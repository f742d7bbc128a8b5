// Times what a player waits for, with nothing but the standard library and
// the window logic, so that the same program builds for Linux, for Windows
// and for WebAssembly and the builds can be compared in one run
// (scripts/bench-windows.sh, scripts/bench-web.sh). Prints one line a
// figure, each with its goal: one update of the comparison window, a sweep
// of 1,001 defenses without and with a pattern, and how many times faster
// FindBestLayout is than the plain nine-loop walk. Times are the median and
// the fastest of the rounds; on a shared machine the fastest round is the
// one least disturbed by other work. The ratio's two sides run in alternate
// rounds, so that a change in the machine's speed during the run meets both
// alike, and it is the median of the rounds' ratios.

#include "comparison_texts.h"
#include "defense_sweep.h"
#include "layout_notation.h"
#include "layout_pattern.h"
#include "layout_search.h"
#include "reference_walk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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
CalculationResult (*volatile walk)(const CalculationInputs&, const LineValues&) = &reference::FindBestLayoutByWalk;
std::vector<LabelText> (*volatile composeTexts)(const CalculationInputs&, const LineValues&, const PotentialLayout&,
                                                const PotentialLayout&) = &ComposeComparisonTexts;
DefenseSweep (*volatile sweep)(const CalculationInputs&, const LineValues&, std::int32_t, std::int32_t,
                               std::int32_t) = &SweepMonsterDefense;
DefenseSweep (*volatile patternedSweep)(const CalculationInputs&, const LineValues&, const LayoutPattern&,
                                        std::int32_t, std::int32_t, std::int32_t) = &SweepMonsterDefense;

const LineValues kLines{40, 30, 40};

struct Timing {
    double median = 0.0;
    double fastest = 0.0;
};

// One round: `call(i)` for the i-th of `calls` pieces of work, in
// microseconds a piece.
template <class Call>
double RoundMicroseconds(int calls, Call& call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call(i);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}

Timing MedianAndFastest(std::vector<double> rounds)
{
    std::sort(rounds.begin(), rounds.end());
    return {rounds[rounds.size() / 2], rounds.front()};
}

template <class Call>
Timing MicrosecondsPerCall(int calls, Call&& call)
{
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round)
        rounds.push_back(RoundMicroseconds(calls, call));
    return MedianAndFastest(std::move(rounds));
}

// Two pieces of work timed in alternate rounds, and the median over the
// rounds of the slow one's time over the fast one's.
struct Comparison {
    Timing fast;
    Timing slow;
    double medianRatio = 0.0;
};

template <class Fast, class Slow>
Comparison CompareInAlternateRounds(int fastCalls, Fast&& fast, int slowCalls, Slow&& slow)
{
    std::vector<double> fastRounds, slowRounds, ratios;
    for (int round = 0; round < kRounds; ++round) {
        fastRounds.push_back(RoundMicroseconds(fastCalls, fast));
        slowRounds.push_back(RoundMicroseconds(slowCalls, slow));
        ratios.push_back(slowRounds.back() / fastRounds.back());
    }
    return {MedianAndFastest(std::move(fastRounds)), MedianAndFastest(std::move(slowRounds)),
            MedianAndFastest(std::move(ratios)).median};
}

volatile std::int32_t sink = 0;

// A different input each time, so nothing can be reused.
CalculationInputs InputsFor(int i) { return {i % 2001, 0, 66.67, 300, JobKind::OtherJob}; }

// What the comparison window does when the player changes a line: the best
// layout, then every result text, the re-roll options of each item among
// them, for lines one off the best.
auto ComparisonUpdateCall()
{
    return [current = *ParseLayout("132/132/332")](int i) {
        const CalculationInputs inputs = InputsFor(i);
        const PotentialLayout best = search(inputs, kLines).aBestLayout;
        sink = sink + static_cast<std::int32_t>(composeTexts(inputs, kLines, current, best).size());
    };
}

auto SweepCall()
{
    return [](int i) { sink = sink + static_cast<std::int32_t>(sweep(InputsFor(i), kLines, 0, 1000, 1).intervals.size()); };
}

// One emblem line kept: 2,500 layouts match, the most of any pattern that
// keeps a line.
auto PatternedSweepCall()
{
    return [pattern = *ParsePattern("\?\?\?/\?\?\?/\?2\?")](int i) {
        sink = sink +
               static_cast<std::int32_t>(patternedSweep(InputsFor(i), kLines, pattern, 0, 1000, 1).intervals.size());
    };
}

auto SearchCall(CalculationResult (*volatile& how)(const CalculationInputs&, const LineValues&))
{
    return [&how](int i) { sink = sink + how(InputsFor(i), kLines).nBestBossDamage; };
}

void PrintTime(const char* name, Timing timing, double goal)
{
    std::printf("%s: %.2f us (fastest round %.2f us); goal at most %.0f us: %s\n", name, timing.median,
                timing.fastest, goal, timing.median <= goal ? "met" : "MISSED");
}

} // namespace

int main()
{
    PrintTime("comparison window update (FindBestLayout + ComposeComparisonTexts)",
              MicrosecondsPerCall(2000, ComparisonUpdateCall()), 50.0);
    PrintTime("sweep of 1,001 defenses", MicrosecondsPerCall(10, SweepCall()), 5000.0);
    PrintTime("sweep of 1,001 defenses with the pattern \?\?\?/\?\?\?/\?2\?", MicrosecondsPerCall(10, PatternedSweepCall()),
              5000.0);
    const Comparison c = CompareInAlternateRounds(5000, SearchCall(search), 100, SearchCall(walk));
    std::printf("FindBestLayout against the nine-loop walk: %.1fx faster (%.3f us against %.2f us); goal at least 50x: "
                "%s\n",
                c.medianRatio, c.fast.median, c.slow.median, c.medianRatio >= 50.0 ? "met" : "MISSED");
    return 0;
}
