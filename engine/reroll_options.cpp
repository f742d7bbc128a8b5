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

constexpr RerolledItems ItemsOf(RerollItem item)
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
    // The same shifts as sets, and the attack lines' shifts, for the entries
    // the options read (an option's entry is the held lines' shifted).
    detail::EntrySet ignoreShifts = 0;
    detail::EntrySet bossShifts = 0;
    detail::EntrySet attackShifts = 0;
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
            shares.ignoreShifts |= detail::EntrySet{1} << shares.ignoreShift[shares.count];
            shares.bossShifts |= detail::EntrySet{1} << shares.bossShift[shares.count];
            shares.attackShifts |= detail::EntrySet{1} << detail::LineCountIndex(
                                       copies - c.firstBoss - c.firstIgnore,
                                       copies * (kLinesPerItem - 1) - c.trailingBoss - c.trailingIgnore);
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

// The lines counted; their evaluation waits for the tables.
CurrentLines CountCurrentLines(const PotentialLayout& layout)
{
    CurrentLines lines;
    lines.layout = layout;
    for (int item = 0; item < kItemCount; ++item) {
        lines.itemCounts[item] = detail::ItemCountsOf(layout, static_cast<ItemKind>(item));
        lines.counts = lines.counts + lines.itemCounts[item];
    }
    return lines;
}

// Where the lines a re-roll keeps sit in the tables: an option's entries are
// these moved by its share's shifts.
struct HeldIndices {
    int ignoreDefense = 0;
    int boss = 0;
    int attack = 0;
};

HeldIndices HeldBy(const CurrentLines& lines, RerollItem item)
{
    const RerolledItems rerolled = ItemsOf(item);
    detail::LineCounts others = lines.counts;
    for (int i = 0; i < rerolled.count; ++i)
        others = others - lines.itemCounts[static_cast<int>(rerolled.items[i])];
    const int heldItems = kItemCount - rerolled.count;
    return {detail::LineCountIndex(others.firstIgnore, others.trailingIgnore),
            detail::LineCountIndex(others.firstBoss, others.trailingBoss),
            detail::LineCountIndex(heldItems - others.firstBoss - others.firstIgnore,
                                   heldItems * (kLinesPerItem - 1) - others.trailingBoss - others.trailingIgnore)};
}

// The entries every option of the item's re-roll reads.
void AddNeeded(const CurrentLines& lines, RerollItem item, detail::NeededEntries& needed)
{
    const GroupShares& shares = SharesOf(item);
    const HeldIndices held = HeldBy(lines, item);
    needed.ignoreDefense |= shares.ignoreShifts << held.ignoreDefense;
    needed.boss |= shares.bossShifts << held.boss;
    needed.attack |= shares.attackShifts << held.attack;
}

// Every legal line set of the item is a group of its own (for Zero the same
// group on weapon and secondary), and the walk visits them in the groups'
// order, so each option's counts are the current counts with the item's
// group swapped. Each share is scored and ranked once; the options are
// written once, in their final order, into `rerolls`, which starts empty.
// The item is a constant, so that the lines of each option go to fixed
// places in its layout.
template <RerollItem item>
void RerollsWith(const Scoring& s, const CurrentLines& lines, ItemRerolls& rerolls)
{
    const PotentialLayout& current = lines.layout;
    const double currentScore = lines.evaluation.dScore;
    constexpr RerolledItems rerolled = ItemsOf(item);
    const detail::LineGroupTable& groups = detail::GroupsOf(rerolled.items[0]);
    const GroupShares& shares = SharesOf(item);
    const HeldIndices held = HeldBy(lines, item);
    const detail::FactorTables& t = s.tables;

    // Shares ranked in reverse visiting order of their latest groups, each
    // inserted behind every share it does not outrank: best first, and equal
    // scores in that order. Ranked by RankValue: one comparison a step.
    double rankedValues[detail::kMaxGroupCount]; // rankedValues[i]: the RankValue of share order[i]
    const double currentValue = RankValue(currentScore);
    int order[detail::kMaxGroupCount];
    // Each share's entries and score. Left unset until written: an array of
    // LineCountIndices would be cleared first, by a call in WebAssembly.
    // The attack entry is the rest: kAllLines - ignore - boss.
    std::uint8_t ignoreOf[detail::kMaxGroupCount];
    std::uint8_t bossOf[detail::kMaxGroupCount];
    double scores[detail::kMaxGroupCount];
    rerolls.item = item;
    for (int share = 0; share < shares.count; ++share) {
        const int ignore = held.ignoreDefense + shares.ignoreShift[share];
        const int boss = held.boss + shares.bossShift[share];
        const double score = DamageScoreFromFactors(t.defenseFactor[ignore], t.bossFactor[boss],
                                                    t.attackFactor[kAllLines - ignore - boss]);
        ignoreOf[share] = static_cast<std::uint8_t>(ignore);
        bossOf[share] = static_cast<std::uint8_t>(boss);
        scores[share] = score;
        const double value = RankValue(score);
        if (value > currentValue)
            rerolls.nCurrentRank += shares.start[share + 1] - shares.start[share];
        int at = share;
        for (; at > 0 && value > rankedValues[at - 1]; --at) {
            rankedValues[at] = rankedValues[at - 1];
            order[at] = order[at - 1];
        }
        rankedValues[at] = value;
        order[at] = share;
    }

    // What every option of a share shows but its lines, worked out once.
    struct ShareFigures {
        LayoutEvaluation evaluation;
        double dDamageGain;
        double dGainOverCurrent;
    };
    const auto figuresOf = [&](int share) {
        const int ignore = ignoreOf[share];
        const int boss = bossOf[share];
        const int attack = kAllLines - ignore - boss;
        const double score = scores[share];
        return ShareFigures{{t.bossTotal[boss], t.attackTotal[attack], t.ignoreDefense[ignore], score},
                            ComputeDamageGain(score, s.baselineScore),
                            ComputeDamageGain(score, currentScore)};
    };
    const auto put = [&](const ShareFigures& f, int g) {
        RerollOption& option = rerolls.options.emplace_back(current, f.evaluation, f.dDamageGain, f.dGainOverCurrent);
        for (int k = 0; k < rerolled.count; ++k)
            detail::PutGroup(option.layout, rerolled.items[k], groups.groups[g]);
    };
    for (int i = 0; i < shares.count;) {
        // Shares of equal rank (they end up adjacent): their groups
        // together, latest first.
        int end = i + 1;
        while (end < shares.count && rankedValues[end] == rankedValues[i])
            ++end;
        if (end == i + 1) {
            const int share = order[i];
            const ShareFigures f = figuresOf(share);
            for (int m = shares.start[share]; m < shares.start[share + 1]; ++m)
                put(f, shares.members[m]);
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
                put(figuresOf(tiedShare[k]), tied[k]);
        }
        i = end;
    }
}

void RerollsWith(const Scoring& s, const CurrentLines& lines, RerollItem item, ItemRerolls& rerolls)
{
    switch (item) {
    case RerollItem::Weapon:
        return RerollsWith<RerollItem::Weapon>(s, lines, rerolls);
    case RerollItem::Secondary:
        return RerollsWith<RerollItem::Secondary>(s, lines, rerolls);
    case RerollItem::Emblem:
        return RerollsWith<RerollItem::Emblem>(s, lines, rerolls);
    case RerollItem::WeaponAndSecondary:
        return RerollsWith<RerollItem::WeaponAndSecondary>(s, lines, rerolls);
    }
}

// The tables, with the entries the current lines, the other layouts named
// and every option of the items read.
Scoring ScoringFor(const CalculationInputs& inputs, const LineValues& values, CurrentLines& lines,
                   std::span<const RerollItem> items, std::span<const detail::LineCounts> others)
{
    detail::NeededEntries needed;
    needed.Add(detail::IndicesOf(lines.counts));
    for (const detail::LineCounts& counts : others)
        needed.Add(detail::IndicesOf(counts));
    for (const RerollItem item : items)
        AddNeeded(lines, item, needed);
    Scoring s;
    detail::FillNeededFactors(inputs, values, needed, s.tables);
    s.baselineScore = ComputeBaselineScore(inputs);
    lines.evaluation = detail::EvaluateClass(s.tables, detail::IndicesOf(lines.counts));
    return s;
}

} // namespace

ItemRerolls FindRerollOptions(const CalculationInputs& inputs, const LineValues& values,
                              const PotentialLayout& current, RerollItem item)
{
    CurrentLines lines = CountCurrentLines(current);
    const Scoring s = ScoringFor(inputs, values, lines, {&item, 1}, {});
    ItemRerolls rerolls;
    RerollsWith(s, lines, item, rerolls);
    return rerolls;
}

CurrentLinesComparison CompareCurrentLines(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, const PotentialLayout& best)
{
    const std::span<const RerollItem> items = RerollItemsOf(inputs.nJob);
    CurrentLines lines = CountCurrentLines(current);
    const detail::LineCounts bestCounts = detail::CountsOf(best);
    const Scoring s = ScoringFor(inputs, values, lines, items, {&bestCounts, 1});
    CurrentLinesComparison c;
    c.current = current;
    c.evaluation = lines.evaluation;
    c.dDamageGain = ComputeDamageGain(c.evaluation.dScore, s.baselineScore);
    const double bestScore = detail::EvaluateClass(s.tables, detail::IndicesOf(bestCounts)).dScore;
    c.dBestDamageGain = ComputeDamageGain(bestScore, s.baselineScore);
    c.dBestOverCurrent = ComputeDamageGain(bestScore, c.evaluation.dScore);
    for (const RerollItem item : items)
        RerollsWith(s, lines, item, c.rerolls.emplace_back());
    return c;
}

} // namespace tarvel
