#include "reroll_options.h"

#include "factor_tables.h"
#include "line_groups.h"
#include "score_rank.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <span>

namespace tarvel {

namespace {

constexpr RerollItem kZeroRerollItems[] = {RerollItem::WeaponAndSecondary, RerollItem::Emblem};
constexpr RerollItem kOtherJobRerollItems[] = {RerollItem::Weapon, RerollItem::Secondary, RerollItem::Emblem};
static_assert(kMaxRerollOptions == detail::kMaxGroupCount);
static_assert(kMaxRerollItems == std::size(kOtherJobRerollItems) && std::size(kZeroRerollItems) <= kMaxRerollItems);

} // namespace

namespace {

// RerollItemsFor without the heap, for the comparison's hot path.
std::span<const RerollItem> RerollItemsOf(JobKind job)
{
    if (IsZeroJob(job))
        return kZeroRerollItems;
    return kOtherJobRerollItems;
}

} // namespace

std::vector<RerollItem> RerollItemsFor(JobKind job)
{
    const std::span<const RerollItem> items = RerollItemsOf(job);
    return {items.begin(), items.end()};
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

// An item's groups by their line counts: groups with the same counts give
// options with the same totals and score. Each set of equal counts ("a
// share") lists its groups latest first, and the shares are listed by their
// latest group, latest first: reverse visiting order. With it, where a
// share's lines move a class's ignore-defense and boss figures in tables
// indexed by LineCountIndex when put on `copies` items (indices of a sum of
// counts are sums of indices, and the attack lines are the rest).
struct GroupShares {
    int count = 0;
    std::array<int, detail::kMaxGroupCount + 1> start{}; // share i: members[start[i]] .. members[start[i + 1]]
    std::array<int, detail::kMaxGroupCount> members{};
    std::array<std::uint8_t, detail::kMaxGroupCount> ignoreShift{};
    std::array<std::uint8_t, detail::kMaxGroupCount> bossShift{};
};

constexpr GroupShares SharesOf(const detail::LineGroupTable& groups, int copies)
{
    GroupShares shares;
    int shareOf[detail::kMaxGroupCount]{};
    for (int g = groups.count - 1; g >= 0; --g) {
        shareOf[g] = -1;
        for (int h = groups.count - 1; h > g; --h) {
            const detail::LineCounts d = groups.groups[h].counts - groups.groups[g].counts;
            if (d.firstBoss == 0 && d.firstIgnore == 0 && d.trailingBoss == 0 && d.trailingIgnore == 0) {
                shareOf[g] = shareOf[h];
                break;
            }
        }
        if (shareOf[g] < 0) {
            shareOf[g] = shares.count;
            const detail::LineCounts c = groups.groups[g].counts.Times(copies);
            shares.ignoreShift[shares.count] = detail::LineCountIndex(c.firstIgnore, c.trailingIgnore);
            shares.bossShift[shares.count] = detail::LineCountIndex(c.firstBoss, c.trailingBoss);
            ++shares.count;
        }
    }
    int next = 0;
    for (int share = 0; share < shares.count; ++share) {
        shares.start[share] = next;
        for (int g = groups.count - 1; g >= 0; --g) {
            if (shareOf[g] == share)
                shares.members[next++] = g;
        }
    }
    shares.start[shares.count] = next;
    return shares;
}

constexpr GroupShares kArmShares = SharesOf(detail::kArmGroups, 1);
constexpr GroupShares kArmPairShares = SharesOf(detail::kArmGroups, 2);
constexpr GroupShares kEmblemShares = SharesOf(detail::kEmblemGroups, 1);
constexpr std::uint8_t kAllLines = detail::LineCountIndex(detail::kMaxFirstLines, detail::kMaxTrailingLines);

const GroupShares& SharesOf(RerollItem item)
{
    switch (item) {
    case RerollItem::Emblem:
        return kEmblemShares;
    case RerollItem::WeaponAndSecondary:
        return kArmPairShares;
    default:
        return kArmShares;
    }
}

// The player's lines, counted and scored once for every item's re-rolls.
struct CurrentLines {
    PotentialLayout layout{};
    detail::LineCounts itemCounts[kItemCount]{};
    detail::LineCounts counts{};
    LayoutEvaluation evaluation{};
};

CurrentLines ReadCurrentLines(const Scoring& s, const PotentialLayout& layout)
{
    CurrentLines lines;
    lines.layout = layout;
    for (int item = 0; item < kItemCount; ++item) {
        lines.itemCounts[item] = detail::ItemCountsOf(layout, static_cast<ItemKind>(item));
        lines.counts = lines.counts + lines.itemCounts[item];
    }
    lines.evaluation = detail::EvaluateClass(s.tables, detail::IndicesOf(lines.counts));
    return lines;
}

// Every legal line set of the item is a group of its own (for Zero the same
// group on weapon and secondary), and the walk visits them in the groups'
// order, so each option's counts are the current counts with the item's
// group swapped. Each share is scored and ranked once; the options are
// written once, in their final order, into `rerolls`, which starts empty.
void RerollsWith(const Scoring& s, const CurrentLines& lines, RerollItem item, ItemRerolls& rerolls)
{
    const PotentialLayout& current = lines.layout;
    const double currentScore = lines.evaluation.dScore;
    const RerolledItems rerolled = ItemsOf(item);
    const detail::LineGroupTable& groups = detail::GroupsOf(rerolled.items[0]);
    const GroupShares& shares = SharesOf(item);
    detail::LineCounts others = lines.counts;
    for (int i = 0; i < rerolled.count; ++i)
        others = others - lines.itemCounts[static_cast<int>(rerolled.items[i])];
    const int heldIgnore = detail::LineCountIndex(others.firstIgnore, others.trailingIgnore);
    const int heldBoss = detail::LineCountIndex(others.firstBoss, others.trailingBoss);
    const detail::FactorTables& t = s.tables;

    // What every option of a share shows but its lines.
    struct ShareFigures {
        LayoutEvaluation evaluation;
        double dDamageGain;
        double dGainOverCurrent;
    };
    ShareFigures figures[detail::kMaxGroupCount];
    // Shares ranked in reverse visiting order of their latest groups, each
    // inserted behind every share it does not outrank: best first, and equal
    // scores in that order. Later groups tend to score higher, so most
    // insertions stop at once.
    std::uint64_t rankedKeys[detail::kMaxGroupCount]; // rankedKeys[i]: the key of share order[i]
    int order[detail::kMaxGroupCount];
    const std::uint64_t currentKey = ScoreRankKey(currentScore);
    rerolls.item = item;
    for (int share = 0; share < shares.count; ++share) {
        const int ignore = heldIgnore + shares.ignoreShift[share];
        const int boss = heldBoss + shares.bossShift[share];
        const detail::LineCountIndices c{static_cast<std::uint8_t>(ignore), static_cast<std::uint8_t>(boss),
                                         static_cast<std::uint8_t>(kAllLines - ignore - boss)};
        const double score = DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss],
                                                    t.attackFactor[c.attack]);
        figures[share] = {{t.bossTotal[c.boss], t.attackTotal[c.attack], t.ignoreDefense[c.ignoreDefense], score},
                          ComputeDamageGain(score, s.baselineScore),
                          ComputeDamageGain(score, currentScore)};
        const std::uint64_t key = ScoreRankKey(score);
        if (key > currentKey)
            rerolls.nCurrentRank += shares.start[share + 1] - shares.start[share];
        int at = share;
        for (; at > 0 && rankedKeys[at - 1] < key; --at) {
            rankedKeys[at] = rankedKeys[at - 1];
            order[at] = order[at - 1];
        }
        rankedKeys[at] = key;
        order[at] = share;
    }

    const auto put = [&](int share, int g) {
        const ShareFigures& f = figures[share];
        RerollOption& option = rerolls.options.emplace_back(current, f.evaluation, f.dDamageGain, f.dGainOverCurrent);
        for (int k = 0; k < rerolled.count; ++k)
            detail::PutGroup(option.layout, rerolled.items[k], groups.groups[g]);
    };
    for (int i = 0; i < shares.count;) {
        // Shares of equal rank (equal keys end up adjacent): their groups
        // together, latest first.
        int end = i + 1;
        while (end < shares.count && rankedKeys[end] == rankedKeys[i])
            ++end;
        if (end == i + 1) {
            const int share = order[i];
            for (int m = shares.start[share]; m < shares.start[share + 1]; ++m)
                put(share, shares.members[m]);
        } else {
            int tied[detail::kMaxGroupCount];
            int tiedShare[detail::kMaxGroupCount];
            int n = 0;
            for (int j = i; j < end; ++j) {
                for (int m = shares.start[order[j]]; m < shares.start[order[j] + 1]; ++m) {
                    int at = n++;
                    for (; at > 0 && tied[at - 1] < shares.members[m]; --at) {
                        tied[at] = tied[at - 1];
                        tiedShare[at] = tiedShare[at - 1];
                    }
                    tied[at] = shares.members[m];
                    tiedShare[at] = order[j];
                }
            }
            for (int k = 0; k < n; ++k)
                put(tiedShare[k], tied[k]);
        }
        i = end;
    }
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
    ItemRerolls rerolls;
    RerollsWith(s, ReadCurrentLines(s, current), item, rerolls);
    return rerolls;
}

CurrentLinesComparison CompareCurrentLines(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, const PotentialLayout& best)
{
    Scoring s;
    FillScoring(inputs, values, s);
    CurrentLinesComparison c;
    c.current = current;
    const CurrentLines lines = ReadCurrentLines(s, current);
    c.evaluation = lines.evaluation;
    c.dDamageGain = ComputeDamageGain(c.evaluation.dScore, s.baselineScore);
    const double bestScore = Evaluate(s, best).dScore;
    c.dBestDamageGain = ComputeDamageGain(bestScore, s.baselineScore);
    c.dBestOverCurrent = ComputeDamageGain(bestScore, c.evaluation.dScore);
    for (const RerollItem item : RerollItemsOf(inputs.nJob))
        RerollsWith(s, lines, item, c.rerolls.emplace_back());
    return c;
}

} // namespace tarvel
