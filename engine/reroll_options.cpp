#include "reroll_options.h"

#include "factor_tables.h"
#include "line_groups.h"
#include "score_rank.h"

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

RerolledItems ItemsOf(RerollItem item)
{
    switch (item) {
    case RerollItem::Weapon:
        return {{ItemKind::Weapon}, 1};
    case RerollItem::Secondary:
        return {{ItemKind::Secondary}, 1};
    case RerollItem::Emblem:
        return {{ItemKind::Emblem}, 1};
    case RerollItem::WeaponAndSecondary:
        return {{ItemKind::Weapon, ItemKind::Secondary}, 2};
    }
    return {};
}

// What the searches share for one set of inputs.
struct Scoring {
    detail::FactorTables tables;
    double baselineScore = 0.0;
};

// Every legal line set of the item is a group of its own (for Zero the same
// group on weapon and secondary), and the walk visits them in the groups'
// order, so each option's counts are the current counts with the item's
// group swapped.
ItemRerolls RerollsWith(const Scoring& s, const PotentialLayout& current, double currentScore, RerollItem item)
{
    const RerolledItems rerolled = ItemsOf(item);
    const detail::LineGroupTable& groups = detail::GroupsOf(rerolled.items[0]);
    detail::LineCounts others = detail::CountsOf(current);
    for (int i = 0; i < rerolled.count; ++i)
        others = others - detail::ItemCountsOf(current, rerolled.items[i]);

    ItemRerolls rerolls;
    rerolls.item = item;
    rerolls.options.reserve(static_cast<std::size_t>(groups.count));
    // Reverse visiting order, then a stable insertion sort by rank: equal
    // scores keep the layout visited last in front.
    for (int g = groups.count - 1; g >= 0; --g) {
        const detail::LineGroup& group = groups.groups[g];
        RerollOption option;
        option.layout = current;
        for (int i = 0; i < rerolled.count; ++i)
            detail::PutGroup(option.layout, rerolled.items[i], group);
        option.evaluation = detail::EvaluateClass(s.tables, detail::IndicesOf(others + group.counts.Times(rerolled.count)));
        option.dDamageGain = ComputeDamageGain(option.evaluation.dScore, s.baselineScore);
        option.dGainOverCurrent = ComputeDamageGain(option.evaluation.dScore, currentScore);
        if (Outranks(option.evaluation.dScore, currentScore))
            ++rerolls.nCurrentRank;
        std::size_t at = rerolls.options.size();
        rerolls.options.push_back(option);
        for (; at > 0 && Outranks(option.evaluation.dScore, rerolls.options[at - 1].evaluation.dScore); --at)
            rerolls.options[at] = rerolls.options[at - 1];
        rerolls.options[at] = option;
    }
    return rerolls;
}

void FillScoring(const CalculationInputs& inputs, const LineValues& values, Scoring& s)
{
    detail::FillFactorTables(inputs, values, s.tables);
    s.baselineScore = ComputeBaselineScore(inputs);
}

LayoutEvaluation Evaluate(const Scoring& s, const PotentialLayout& layout)
{
    return detail::EvaluateClass(s.tables, detail::IndicesOf(detail::CountsOf(layout)));
}

} // namespace

ItemRerolls FindRerollOptions(const CalculationInputs& inputs, const LineValues& values,
                              const PotentialLayout& current, RerollItem item)
{
    Scoring s;
    FillScoring(inputs, values, s);
    return RerollsWith(s, current, Evaluate(s, current).dScore, item);
}

CurrentLinesComparison CompareCurrentLines(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, const PotentialLayout& best)
{
    Scoring s;
    FillScoring(inputs, values, s);
    CurrentLinesComparison c;
    c.current = current;
    c.evaluation = Evaluate(s, current);
    c.dDamageGain = ComputeDamageGain(c.evaluation.dScore, s.baselineScore);
    c.dBestOverCurrent = ComputeDamageGain(Evaluate(s, best).dScore, c.evaluation.dScore);
    const std::vector<RerollItem> items = RerollItemsFor(inputs.nJob);
    c.rerolls.reserve(items.size());
    for (const RerollItem item : items)
        c.rerolls.push_back(RerollsWith(s, current, c.evaluation.dScore, item));
    return c;
}

} // namespace tarvel
