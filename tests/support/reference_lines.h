/*
 * Each search here walks the legal layouts of the job, skips those its pattern rejects and
 * evaluates the rest one by one. The re-roll list takes its pattern from OpenItem, the comparison
 * gathers one such list per re-rollable item, and the sweep repeats the best-layout search at each
 * defense. No state is kept between calls. Among tied scores the layout visited later comes first,
 * both in the best search and in the re-roll order.
 */
#pragma once
// The straightforward versions of the searches about the player's own lines
// and the defense sweep, kept as yardsticks for the real ones: every legal
// layout visited in order and scored from scratch. Tests compare the engine
// with them bit for bit and the benchmark times both.

#include "defense_sweep.h"
#include "layout_pattern.h"
#include "layout_search.h"
#include "reroll_options.h"
#include "score_rank.h"

#include <algorithm>
#include <optional>

namespace tarvel::reference {

// Returns an empty optional when no legal layout matches the pattern, so callers must check it or
// know that one does.
inline std::optional<CalculationResult> FindBestMatchingLayoutByWalk(const CalculationInputs& inputs,
                                                                     const LineValues& values,
                                                                     const LayoutPattern& pattern)
{
    std::optional<CalculationResult> best;
    double bestScore = 0.0;
    ForEachLegalLayout(inputs.nJob, [&](const PotentialLayout& layout) {
        if (!Matches(pattern, layout))
            return;
        const LayoutEvaluation e = EvaluateLayout(inputs, values, layout);
        // A tie replaces the holder: if the second and third matching layouts tie for the top, the
        // third is returned. Testing best first keeps the starting 0.0 from competing as a score.
        if (best && !Outranks(e.dScore, bestScore) && !ScoresTie(e.dScore, bestScore))
            return;
        bestScore = e.dScore;
        // The gain stays 0.0 during the walk and is filled in once from the winning score, as it
        // plays no part in the choice.
        best = CalculationResult{layout, 0.0, e.nBossDamage, e.nAttackPercent, e.dIgnoreDefense};
    });
    if (best)
        best->dDamageGain = ComputeDamageGain(bestScore, ComputeBaselineScore(inputs));
    return best;
}

// Starts from a pattern of the current lines and opens the lines of the item being re-rolled; the
// combined case nests two calls so that both items are open at once.
inline LayoutPattern OpenItem(const PotentialLayout& current, RerollItem item)
{
    const LayoutPattern pattern = PatternOf(current);
    switch (item) {
    case RerollItem::Weapon:
        return WithItemOpen(pattern, ItemKind::Weapon);
    case RerollItem::Secondary:
        return WithItemOpen(pattern, ItemKind::Secondary);
    case RerollItem::Emblem:
        return WithItemOpen(pattern, ItemKind::Emblem);
    case RerollItem::WeaponAndSecondary:
        return WithItemOpen(WithItemOpen(pattern, ItemKind::Weapon), ItemKind::Secondary);
    }
    return pattern;
}

inline ItemRerolls FindRerollOptionsByWalk(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, RerollItem item)
{
    const double baseline = ComputeBaselineScore(inputs);
    const double currentScore = EvaluateLayout(inputs, values, current).dScore;
    const LayoutPattern pattern = OpenItem(current, item);

    ItemRerolls rerolls;
    rerolls.item = item;
    ForEachLegalLayout(inputs.nJob, [&](const PotentialLayout& layout) {
        if (!Matches(pattern, layout))
            return;
        RerollOption option;
        option.layout = layout;
        option.evaluation = EvaluateLayout(inputs, values, layout);
        option.dDamageGain = ComputeDamageGain(option.evaluation.dScore, baseline);
        option.dGainOverCurrent = ComputeDamageGain(option.evaluation.dScore, currentScore);
        rerolls.options.push_back(option);
    });
    // Reversing first makes the stable sort leave tied options latest-visited first. Visiting A,
    // B, C with B and C tied above A gives C, B, A, which puts the best search's choice in front.
    std::reverse(rerolls.options.begin(), rerolls.options.end());
    std::stable_sort(rerolls.options.begin(), rerolls.options.end(), [](const RerollOption& a, const RerollOption& b) {
        return Outranks(a.evaluation.dScore, b.evaluation.dScore);
    });
    for (const RerollOption& option : rerolls.options) {
        // Only options strictly ahead of the current lines move the rank; ties with them do not.
        if (Outranks(option.evaluation.dScore, currentScore))
            ++rerolls.nCurrentRank;
    }
    return rerolls;
}

inline CurrentLinesComparison CompareCurrentLinesByWalk(const CalculationInputs& inputs, const LineValues& values,
                                                        const PotentialLayout& current, const PotentialLayout& best)
{
    CurrentLinesComparison c;
    c.current = current;
    c.evaluation = EvaluateLayout(inputs, values, current);
    c.dDamageGain = ComputeDamageGain(c.evaluation.dScore, ComputeBaselineScore(inputs));
    c.dBestDamageGain = ComputeDamageGain(EvaluateLayout(inputs, values, best).dScore, ComputeBaselineScore(inputs));
    c.dBestOverCurrent = ComputeDamageGain(EvaluateLayout(inputs, values, best).dScore, c.evaluation.dScore);
    for (const RerollItem item : RerollItemsFor(inputs.nJob))
        c.rerolls.push_back(FindRerollOptionsByWalk(inputs, values, current, item));
    return c;
}

// One restricted walk per defense; kAnyLayout for the whole search.
inline DefenseSweep SweepMonsterDefenseByWalk(const CalculationInputs& inputs, const LineValues& values,
                                              const LayoutPattern& pattern, std::int32_t from, std::int32_t to,
                                              std::int32_t step)
{
    DefenseSweep sweep;
    CalculationInputs at = inputs;
    // Needs a positive step. The end test runs before the addition, so defense never passes the
    // upper end: 0 to 10 by 4 visits 0, 4 and 8, then stops because 10 - 8 < 4. The first defense
    // is visited whatever the upper end is.
    for (std::int32_t defense = from;; defense += step) {
        at.nMonsterDefense = defense;
        // The dereference relies on the pattern matching at least one legal layout.
        const CalculationResult result = *FindBestMatchingLayoutByWalk(at, values, pattern);
        const std::size_t index = sweep.points.size();
        sweep.points.push_back({defense, result});
        // Only the latest interval can grow, so a layout that returns after another one opens a
        // new interval. Layouts A, A, B at 0, 4, 8 give 0 to 4 with points 0 to 1, then 8 to 8
        // with point 2.
        if (!sweep.intervals.empty() && sweep.intervals.back().layout == result.aBestLayout) {
            sweep.intervals.back().nTo = defense;
            sweep.intervals.back().lastPoint = index;
        } else {
            sweep.intervals.push_back({defense, defense, result.aBestLayout, index, index});
        }
        if (to - defense < step)
            break;
    }
    return sweep;
}

} // namespace tarvel::reference
