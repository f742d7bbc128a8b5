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

    // Ranks in reverse visiting order, each option inserted into the order
    // behind every option it does not outrank: best first, and equal scores
    // in reverse visiting order. Later groups tend to score higher, so most
    // insertions stop at once.
    LayoutEvaluation evaluations[detail::kMaxGroupCount];
    std::uint64_t keys[detail::kMaxGroupCount];
    int order[detail::kMaxGroupCount];
    const std::uint64_t currentKey = ScoreRankKey(currentScore);
    ItemRerolls rerolls;
    rerolls.item = item;
    for (int g = groups.count - 1, inserted = 0; g >= 0; --g, ++inserted) {
        evaluations[g] =
            detail::EvaluateClass(s.tables, detail::IndicesOf(others + groups.groups[g].counts.Times(rerolled.count)));
        keys[g] = ScoreRankKey(evaluations[g].dScore);
        if (keys[g] > currentKey)
            ++rerolls.nCurrentRank;
        int at = inserted;
        for (; at > 0 && keys[order[at - 1]] < keys[g]; --at)
            order[at] = order[at - 1];
        order[at] = g;
    }
    rerolls.options.reserve(static_cast<std::size_t>(groups.count));
    for (int i = 0; i < groups.count; ++i) {
        const int g = order[i];
        RerollOption option;
        option.layout = current;
        for (int k = 0; k < rerolled.count; ++k)
            detail::PutGroup(option.layout, rerolled.items[k], groups.groups[g]);
        option.evaluation = evaluations[g];
        option.dDamageGain = ComputeDamageGain(option.evaluation.dScore, s.baselineScore);
        option.dGainOverCurrent = ComputeDamageGain(option.evaluation.dScore, currentScore);
        rerolls.options.push_back(option);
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
    const double bestScore = Evaluate(s, best).dScore;
    c.dBestDamageGain = ComputeDamageGain(bestScore, s.baselineScore);
    c.dBestOverCurrent = ComputeDamageGain(bestScore, c.evaluation.dScore);
    const std::vector<RerollItem> items = RerollItemsFor(inputs.nJob);
    c.rerolls.reserve(items.size());
    for (const RerollItem item : items)
        c.rerolls.push_back(RerollsWith(s, current, c.evaluation.dScore, item));
    return c;
}

} // namespace tarvel
