#include "reroll_options.h"

#include "layout_pattern.h"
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

LayoutPattern OpenItem(const PotentialLayout& current, RerollItem item)
{
    LayoutPattern pattern = PatternOf(current);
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

} // namespace

ItemRerolls FindRerollOptions(const CalculationInputs& inputs, const LineValues& values,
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
    // Reverse visiting order first, then a stable sort by rank: equal scores
    // keep the layout visited last in front.
    std::reverse(rerolls.options.begin(), rerolls.options.end());
    std::stable_sort(rerolls.options.begin(), rerolls.options.end(), [](const RerollOption& a, const RerollOption& b) {
        return Outranks(a.evaluation.dScore, b.evaluation.dScore);
    });
    for (const RerollOption& option : rerolls.options) {
        if (Outranks(option.evaluation.dScore, currentScore))
            ++rerolls.nCurrentRank;
    }
    return rerolls;
}

CurrentLinesComparison CompareCurrentLines(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, const PotentialLayout& best)
{
    CurrentLinesComparison c;
    c.current = current;
    c.evaluation = EvaluateLayout(inputs, values, current);
    c.dDamageGain = ComputeDamageGain(c.evaluation.dScore, ComputeBaselineScore(inputs));
    c.dBestOverCurrent = ComputeDamageGain(EvaluateLayout(inputs, values, best).dScore, c.evaluation.dScore);
    for (const RerollItem item : RerollItemsFor(inputs.nJob))
        c.rerolls.push_back(FindRerollOptions(inputs, values, current, item));
    return c;
}

} // namespace tarvel
