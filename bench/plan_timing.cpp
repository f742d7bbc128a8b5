// Times the re-roll plan, simulation included, with nothing but the
// standard library, so that the same program builds for Linux, for Windows
// and for WebAssembly (scripts/bench-web.sh runs it in both). Prints, for
// each job, the median and the fastest of the rounds in milliseconds a plan,
// with the goal the plan must meet, and the size of its largest tables.

#include "layout_search.h"
#include "reroll_plan.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace tarvel;

constexpr int kRounds = 9;

RerollPlan (*volatile plan)(const CalculationInputs&, const LineValues&, const PotentialLayout&, const RerollOdds&,
                            const PlanSettings&) = &PlanRerolls;

// Round chances, not any game's: every line kind possible on every line.
RerollOdds SomeOdds()
{
    RerollOdds odds;
    odds.items[0] = {{10, 20, 5}, {6, 15, 4}};
    odds.items[1] = {{8, 20, 6}, {5, 15, 5}};
    odds.items[2] = {{0, 20, 6}, {0, 15, 5}};
    return odds;
}

volatile double sink = 0.0;

void Measure(const char* job, JobKind kind, double goalMs)
{
    const CalculationInputs inputs{0, 0, 66.67, 300, kind};
    const LineValues values{40, 30, 40};
    // Every line 공퍼: far from the target, so most states are settled.
    PotentialLayout current{};
    current.fill(PotentialLineKind::AttackPercent);
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        sink = sink + plan(inputs, values, current, SomeOdds(), PlanSettings{}).dMedianCost;
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        rounds.push_back(elapsed.count());
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("%s:PlanRerolls %.2f ms (fastest round %.2f ms; goal at most %.0f ms)\n", job,
                rounds[rounds.size() / 2], rounds.front(), goalMs);
}

} // namespace

int main(int argc, char**)
{
    // The goals are for native code; WebAssembly's for other jobs is 250 ms.
    const bool web = argc > 1;
    Measure("OtherJob", JobKind::OtherJob, web ? 250.0 : 100.0);
    Measure("Zero", JobKind::Zero, 10.0);
    return 0;
}
