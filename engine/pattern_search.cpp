#include "pattern_search.h"

#include "factor_tables.h"
#include "pattern_classes.h"
#include "score_rank.h"

#include <bit>
#include <cmath>

namespace tarvel {

namespace {

bool IsAnyLayout(const LayoutPattern& pattern)
{
    for (const auto& entry : pattern) {
        if (entry)
            return false;
    }
    return true;
}

// A pattern that leaves at most this many combinations of its slots' groups
// reaches few enough counts that finding the table entries they read costs
// less than the divisions of the others.
constexpr int kFewCombinations = 32;

void FillTablesFor(const detail::PatternClasses& classes, const CalculationInputs& inputs, const LineValues& values,
                   detail::FactorTables& t)
{
    int combinations = 1;
    for (int j = 0; j < classes.slotCount; ++j)
        combinations *= std::popcount(classes.slots[j].matching);
    if (combinations > kFewCombinations) {
        detail::FillFactorTables(inputs, values, t);
        return;
    }
    detail::NeededEntries needed;
    detail::ForEachCounts(classes.All(), [&](const detail::LineCounts& c) { needed.Add(detail::IndicesOf(c)); });
    detail::FillNeededFactors(inputs, values, needed, t);
}

} // namespace

// The reachable line counts are scored as FindBestLayout scores its classes.
// Their order is not the walk's, so a tie is settled by the counts' last
// visited matching layouts, found only then; without a tie only the winner's.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern)
{
    if (IsAnyLayout(pattern))
        return FindBestLayout(inputs, values);
    const detail::PatternClasses classes = detail::BuildPatternClasses(pattern, inputs.nJob);
    if (classes.Empty())
        return std::nullopt;
    detail::FactorTables t;
    FillTablesFor(classes, inputs, values, t);
    // Every reachable count, first boss and ignore-defense counts by row and
    // the trailing counts by bit. The first of them is the best until one
    // outranks it, as in FindBestLayout.
    detail::CountSet left = classes.All();
    int bestFirst = 0;
    while (left[bestFirst] == 0)
        ++bestFirst;
    int bestBit = std::countr_zero(left[bestFirst]);
    left[bestFirst] &= left[bestFirst] - 1;
    const auto countsOf = [](int first, int bit) {
        const detail::TrailingCounts& trailing = detail::kTrailingCountsOfBit[static_cast<std::size_t>(bit)];
        return detail::LineCounts{first / detail::kFirstCountsRadix, first % detail::kFirstCountsRadix, trailing.boss,
                                  trailing.ignoreDefense};
    };
    const auto scoreOf = [&t](const detail::LineCounts& counts) {
        const detail::LineCountIndices c = detail::IndicesOf(counts);
        return DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss], t.attackFactor[c.attack]);
    };
    double bestScore = scoreOf(countsOf(bestFirst, bestBit));
    // A raw score below this neither outranks nor ties the best: below a
    // best of 0 (or -0) a raw score is raised to a tie, and nothing is
    // below a NaN.
    const auto plainlyBelow = [](double best) { return best != 0.0 ? best : -HUGE_VAL; };
    double below = plainlyBelow(bestScore);
    PotentialLayout bestLayout{}; // found when a tie needs it
    bool bestLayoutFound = false;

    for (int first = 0; first < static_cast<int>(left.size()); ++first) {
        std::uint64_t mask = left[first];
        if (mask == 0)
            continue;
        const detail::LineCounts firstCounts = countsOf(first, 0);
        const int firstAttack = detail::kMaxFirstLines - firstCounts.firstBoss - firstCounts.firstIgnore;
        const double* defense = t.defenseFactor + detail::LineCountIndex(firstCounts.firstIgnore, 0);
        const double* boss = t.bossFactor + detail::LineCountIndex(firstCounts.firstBoss, 0);
        const double* attack = t.attackFactor + detail::LineCountIndex(firstAttack, 0);
        for (; mask != 0; mask &= mask - 1) {
            const int bit = std::countr_zero(mask);
            const detail::TrailingCounts& trailing = detail::kTrailingCountsOfBit[static_cast<std::size_t>(bit)];
            const double raw = RawScoreFromFactors(defense[trailing.ignoreDefense], boss[trailing.boss],
                                                   attack[trailing.attack]);
            if (raw < below)
                continue;
            // As in FindBestLayout, raw scores below 0 rank as the 0 they are
            // raised to.
            if (Outranks(raw, bestScore)) {
                bestScore = ScoreFromRaw(raw);
                below = plainlyBelow(bestScore);
                bestFirst = first;
                bestBit = bit;
                bestLayoutFound = false;
                continue;
            }
            // A tie needs a closer look, rarely.
            if (!ScoresTie(ScoreFromRaw(raw), bestScore))
                continue;
            if (!bestLayoutFound) {
                bestLayout = detail::LastMatchingLayout(classes, countsOf(bestFirst, bestBit));
                bestLayoutFound = true;
            }
            const PotentialLayout layout = detail::LastMatchingLayout(classes, countsOf(first, bit));
            if (bestLayout < layout) {
                bestScore = ScoreFromRaw(raw); // its own bits: equal scores may be 0 and -0, or two NaNs
                below = plainlyBelow(bestScore);
                bestFirst = first;
                bestBit = bit;
                bestLayout = layout;
            }
        }
    }
    const detail::LineCounts best = countsOf(bestFirst, bestBit);
    const PotentialLayout layout = bestLayoutFound ? bestLayout : detail::LastMatchingLayout(classes, best);
    return detail::ResultOfClass(t, detail::IndicesOf(best), layout, bestScore, ComputeBaselineScore(inputs));
}

} // namespace tarvel
