#include "pattern_search.h"

#include "factor_tables.h"
#include "few_layouts_search.h"
#include "group_classes.h"
#include "one_slot_search.h"
#include "pattern_classes.h"
#include "running_best.h"

#include <bit>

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

} // namespace

// Entries fixed on one slot only leave a subset of FindBestLayout's own
// classes (one_slot_search.h). Few matching layouts are walked one by one
// (few_layouts_search.h). Otherwise the reachable line counts are built
// and scored as FindBestLayout scores its classes. Their order is not the
// walk's, so a tie is settled by the counts' last visited matching layouts,
// found only then; without a tie only the winner's.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern)
{
    if (IsAnyLayout(pattern))
        return FindBestLayout(inputs, values);
    const detail::PatternSlots slots = detail::SlotsOf(pattern, inputs.nJob);
    if (const int j = detail::OnlyRestrictedSlot(slots); j >= 0)
        return detail::SearchOneRestrictedSlot(inputs, values, slots, j);
    if (detail::MatchingLayoutCount(slots) <= detail::kFewMatchingLayouts)
        return detail::SearchFewMatchingLayouts(inputs, values, slots);
    const detail::PatternClasses classes = detail::BuildPatternClasses(slots, inputs.nJob);
    if (classes.Empty())
        return std::nullopt;
    const detail::GroupClassTable& groups = detail::GroupClassesFor(inputs.nJob);
    detail::FactorTables t;
    detail::FillFactorsFor(inputs, values, detail::NeededBySlots(groups, slots), t);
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
    // Candidates are counts as first * 64 + bit.
    const auto countsOfCandidate = [&](int candidate) { return countsOf(candidate / 64, candidate % 64); };
    // A class's last layout is its last matching one when it matches, as it
    // often does; otherwise the greedy look-up finds it.
    const auto lastMatching = [&](int candidate) {
        const detail::LineCounts counts = countsOfCandidate(candidate);
        const int key = groups.lastKey[groups.classOfSlot[detail::SlotOf(counts)]];
        if (detail::KeyMatches(groups, slots, key))
            return detail::LayoutOfKey(groups, inputs.nJob, key);
        return detail::LastMatchingLayout(classes, counts);
    };
    // Each reachable count is one of FindBestLayout's classes.
    detail::RunningBest<64 * detail::kClassSetWords> best(bestFirst * 64 + bestBit, scoreOf(countsOf(bestFirst, bestBit)));
    double below = best.Below(); // kept where the loop can hold it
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
            best.Offer(first * 64 + bit, raw);
            below = best.Below();
        }
    }
    const PotentialLayout layout = best.Finish(lastMatching);
    return detail::ResultOfClass(t, detail::IndicesOf(countsOfCandidate(best.Best())), layout, best.Score(),
                                 ComputeBaselineScore(inputs));
}

} // namespace tarvel
