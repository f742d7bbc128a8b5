/*
 * Lists what re-rolling one item could give while the other items keep their lines, and compares
 * the current lines with the best layout. RerollsOf does the work for both public functions: it
 * puts each line group of the item into a copy of the current layout, scores it, counts those that
 * beat the current score, and sorts. Both callers pass in the current and baseline scores, so
 * these are computed once and not per option.
 */
#include "reroll_options.h"

#include "line_groups.h"
#include "score_rank.h"

#include <algorithm>

namespace tarvel {

std::vector<RerollItem> RerollItemsFor(JobKind job)
{
    if (IsZeroJob(job))
        return {RerollItem::WeaponAndSecondary, RerollItem::Emblem};
    return {RerollItem::Weapon, RerollItem::Secondary, RerollItem::Emblem};
}

namespace {

// The items whose lines a re-roll replaces.
struct RerolledItems {
    ItemKind items[2]{};
    int count = 1;
};

constexpr RerolledItems ItemsOf(RerollItem item)
{
    // WeaponAndSecondary has no ItemKind of its own and must be expanded here; the other values
    // map to exactly one item.
    if (item == RerollItem::WeaponAndSecondary)
        return {{ItemKind::Weapon, ItemKind::Secondary}, 2};
    return {{ShownItem(item)}, 1};
}

} // namespace

void PutRerolledLines(PotentialLayout& layout, RerollItem item,
                      const std::array<PotentialLineKind, kLinesPerItem>& lines)
{
    const RerolledItems rerolled = ItemsOf(item);
    // Writing the same lines to both items of the pair keeps a Zero layout legal, since its
    // secondary must equal the weapon.
    for (int k = 0; k < rerolled.count; ++k)
        detail::PutGroup(layout, rerolled.items[k], detail::LineGroup{lines});
}

namespace {

// Every legal line set of the item is one of its groups (for Zero the same
// group on weapon and secondary), each scored from scratch with the other
// items' lines held. They are listed latest first, so that the stable sort
// leaves equal scores in reverse visiting order.
ItemRerolls RerollsOf(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& current,
                      double currentScore, double baselineScore, RerollItem item)
{
    const detail::LineGroupTable& groups = detail::GroupsOf(ShownItem(item));
    ItemRerolls rerolls;
    rerolls.item = item;
    for (int g = groups.count - 1; g >= 0; --g) {
        RerollOption option;
        option.layout = current;
        PutRerolledLines(option.layout, item, groups.groups[g].kinds);
        option.evaluation = EvaluateLayout(inputs, values, option.layout);
        option.dDamageGain = ComputeDamageGain(option.evaluation.dScore, baselineScore);
        option.dGainOverCurrent = ComputeDamageGain(option.evaluation.dScore, currentScore);
        // Only strictly better options count, so ties share the better rank: with two options
        // above the current lines, the rank is 3.
        if (Outranks(option.evaluation.dScore, currentScore))
            ++rerolls.nCurrentRank;
        rerolls.options.push_back(option);
    }
    // Outranks places NaN below every number, which keeps the ordering consistent where a plain >
    // would not. If 113 and 131 tie, 131 was pushed first and stays ahead.
    std::stable_sort(rerolls.options.begin(), rerolls.options.end(), [](const RerollOption& a, const RerollOption& b) {
        return Outranks(a.evaluation.dScore, b.evaluation.dScore);
    });
    return rerolls;
}

} // namespace

ItemRerolls FindRerollOptions(const CalculationInputs& inputs, const LineValues& values,
                              const PotentialLayout& current, RerollItem item)
{
    return RerollsOf(inputs, values, current, EvaluateLayout(inputs, values, current).dScore,
                     ComputeBaselineScore(inputs), item);
}

CurrentLinesComparison CompareCurrentLines(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, const PotentialLayout& best)
{
    const double baselineScore = ComputeBaselineScore(inputs);
    // Scored again from the same inputs and values as the current lines, so the two scores can be
    // compared directly.
    const double bestScore = EvaluateLayout(inputs, values, best).dScore;
    CurrentLinesComparison c;
    c.current = current;
    c.evaluation = EvaluateLayout(inputs, values, current);
    c.dDamageGain = ComputeDamageGain(c.evaluation.dScore, baselineScore);
    c.dBestDamageGain = ComputeDamageGain(bestScore, baselineScore);
    c.dBestOverCurrent = ComputeDamageGain(bestScore, c.evaluation.dScore);
    for (const RerollItem item : RerollItemsFor(inputs.nJob))
        c.rerolls.push_back(RerollsOf(inputs, values, current, c.evaluation.dScore, baselineScore, item));
    return c;
}

} // namespace tarvel
