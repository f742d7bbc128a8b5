#include "reroll_options.h"

#include "factor_tables.h"
#include "line_groups.h"
#include "score_rank.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace tarvel {

namespace {

constexpr RerollItem kZeroRerollItems[] = {RerollItem::WeaponAndSecondary, RerollItem::Emblem};
constexpr RerollItem kOtherJobRerollItems[] = {RerollItem::Weapon, RerollItem::Secondary, RerollItem::Emblem};

} // namespace

std::vector<RerollItem> RerollItemsFor(JobKind job)
{
    if (IsZeroJob(job))
        return {std::begin(kZeroRerollItems), std::end(kZeroRerollItems)};
    return {std::begin(kOtherJobRerollItems), std::end(kOtherJobRerollItems)};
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

// Where a group's lines move a class's ignore-defense and boss figures in
// tables indexed by LineCountIndex, when put on `copies` items. Indices of a
// sum of counts are sums of indices, and the attack lines are the rest.
struct GroupShift {
    std::uint8_t ignoreDefense = 0;
    std::uint8_t boss = 0;
};

constexpr std::array<GroupShift, detail::kMaxGroupCount> GroupShifts(const detail::LineGroupTable& groups, int copies)
{
    std::array<GroupShift, detail::kMaxGroupCount> shifts{};
    for (int g = 0; g < groups.count; ++g) {
        const detail::LineCounts c = groups.groups[g].counts.Times(copies);
        shifts[g] = {detail::LineCountIndex(c.firstIgnore, c.trailingIgnore),
                     detail::LineCountIndex(c.firstBoss, c.trailingBoss)};
    }
    return shifts;
}

constexpr auto kArmShifts = GroupShifts(detail::kArmGroups, 1);
constexpr auto kArmPairShifts = GroupShifts(detail::kArmGroups, 2);
constexpr auto kEmblemShifts = GroupShifts(detail::kEmblemGroups, 1);
constexpr std::uint8_t kAllLines = detail::LineCountIndex(detail::kMaxFirstLines, detail::kMaxTrailingLines);

const std::array<GroupShift, detail::kMaxGroupCount>& ShiftsOf(RerollItem item)
{
    switch (item) {
    case RerollItem::Emblem:
        return kEmblemShifts;
    case RerollItem::WeaponAndSecondary:
        return kArmPairShifts;
    default:
        return kArmShifts;
    }
}

// Every legal line set of the item is a group of its own (for Zero the same
// group on weapon and secondary), and the walk visits them in the groups'
// order, so each option's counts are the current counts with the item's
// group swapped. Only scores are computed while ranking; the options are
// written once, in their final order.
ItemRerolls RerollsWith(const Scoring& s, const PotentialLayout& current, double currentScore, RerollItem item)
{
    const RerolledItems rerolled = ItemsOf(item);
    const detail::LineGroupTable& groups = detail::GroupsOf(rerolled.items[0]);
    const std::array<GroupShift, detail::kMaxGroupCount>& shifts = ShiftsOf(item);
    detail::LineCounts others = detail::CountsOf(current);
    for (int i = 0; i < rerolled.count; ++i)
        others = others - detail::ItemCountsOf(current, rerolled.items[i]);
    const int heldIgnore = detail::LineCountIndex(others.firstIgnore, others.trailingIgnore);
    const int heldBoss = detail::LineCountIndex(others.firstBoss, others.trailingBoss);
    const detail::FactorTables& t = s.tables;

    // Ranks in reverse visiting order, each option inserted into the order
    // behind every option it does not outrank: best first, and equal scores
    // in reverse visiting order. Later groups tend to score higher, so most
    // insertions stop at once.
    detail::LineCountIndices indices[detail::kMaxGroupCount];
    double scores[detail::kMaxGroupCount];
    std::uint64_t keys[detail::kMaxGroupCount];
    int order[detail::kMaxGroupCount];
    const std::uint64_t currentKey = ScoreRankKey(currentScore);
    ItemRerolls rerolls;
    rerolls.item = item;
    for (int g = groups.count - 1, inserted = 0; g >= 0; --g, ++inserted) {
        const int ignore = heldIgnore + shifts[g].ignoreDefense;
        const int boss = heldBoss + shifts[g].boss;
        const detail::LineCountIndices c{static_cast<std::uint8_t>(ignore), static_cast<std::uint8_t>(boss),
                                         static_cast<std::uint8_t>(kAllLines - ignore - boss)};
        indices[g] = c;
        scores[g] = DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss],
                                           t.attackFactor[c.attack]);
        keys[g] = ScoreRankKey(scores[g]);
        if (keys[g] > currentKey)
            ++rerolls.nCurrentRank;
        int at = inserted;
        for (; at > 0 && keys[order[at - 1]] < keys[g]; --at)
            order[at] = order[at - 1];
        order[at] = g;
    }
    // Groups with the same line counts score the same and sit side by side:
    // a gain is a function of the score's bits, so an option whose score has
    // the bits of the one before takes that one's gains.
    rerolls.options.resize(static_cast<std::size_t>(groups.count));
    for (int i = 0; i < groups.count; ++i) {
        const int g = order[i];
        const detail::LineCountIndices& c = indices[g];
        RerollOption& option = rerolls.options[static_cast<std::size_t>(i)];
        option.layout = current;
        for (int k = 0; k < rerolled.count; ++k)
            detail::PutGroup(option.layout, rerolled.items[k], groups.groups[g]);
        option.evaluation = {t.bossTotal[c.boss], t.attackTotal[c.attack], t.ignoreDefense[c.ignoreDefense], scores[g]};
        if (i > 0 && std::memcmp(&scores[g], &scores[order[i - 1]], sizeof(double)) == 0) {
            const RerollOption& previous = rerolls.options[static_cast<std::size_t>(i) - 1];
            option.dDamageGain = previous.dDamageGain;
            option.dGainOverCurrent = previous.dGainOverCurrent;
            continue;
        }
        option.dDamageGain = ComputeDamageGain(scores[g], s.baselineScore);
        option.dGainOverCurrent = ComputeDamageGain(scores[g], currentScore);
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
    const RerollItem* const items = IsZeroJob(inputs.nJob) ? kZeroRerollItems : kOtherJobRerollItems;
    const int itemCount = IsZeroJob(inputs.nJob) ? std::size(kZeroRerollItems) : std::size(kOtherJobRerollItems);
    c.rerolls.reserve(static_cast<std::size_t>(itemCount));
    for (int i = 0; i < itemCount; ++i)
        c.rerolls.push_back(RerollsWith(s, current, c.evaluation.dScore, items[i]));
    return c;
}

} // namespace tarvel
