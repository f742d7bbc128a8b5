#include "reroll_odds.h"

#include "line_groups.h"

#include <cmath>

namespace tarvel {
namespace {

// What is left of a line's 100 % for 기타. CheckOdds lets through only lines
// whose chances add up to at most 100; a remainder that the subtractions
// round below 0 counts as none.
double OtherLineChance(const LineChances& c)
{
    const double left = ((100.0 - c.dBoss) - c.dAttack) - c.dIgnoreDefense;
    return left < 0.0 ? 0.0 : left;
}

double KindChance(const LineChances& c, PotentialLineKind kind)
{
    switch (kind) {
    case PotentialLineKind::BossDamage:
        return c.dBoss;
    case PotentialLineKind::AttackPercent:
        return c.dAttack;
    case PotentialLineKind::IgnoreDefense:
        return c.dIgnoreDefense;
    case PotentialLineKind::OtherLine:
        break;
    }
    return OtherLineChance(c);
}

OddsRule CheckLine(const LineChances& c, bool emblem)
{
    for (const double chance : {c.dBoss, c.dAttack, c.dIgnoreDefense}) {
        if (!std::isfinite(chance))
            return OddsRule::NotFinite;
        if (chance < 0.0 || chance > 100.0)
            return OddsRule::OutOfRange;
    }
    if (emblem && c.dBoss != 0.0)
        return OddsRule::BossOnEmblem;
    if ((c.dBoss + c.dAttack) + c.dIgnoreDefense > 100.0)
        return OddsRule::SumAbove100;
    return OddsRule::Valid;
}

// Raw chances of every line set the game shows, in visiting order, before
// they are scaled to a sum of 1: the item's legal line sets, the same list
// its re-roll options come from.
std::vector<LineSetChance> ShownLineSets(const ItemChances& chances, ItemKind item)
{
    std::vector<LineSetChance> sets;
    const detail::LineGroupTable& groups = detail::GroupsOf(item);
    for (int g = 0; g < groups.count; ++g) {
        const auto& lines = groups.groups[g].kinds;
        const double first = KindChance(chances.first, lines[0]) / 100.0;
        const double second = KindChance(chances.trailing, lines[1]) / 100.0;
        const double third = KindChance(chances.trailing, lines[2]) / 100.0;
        sets.push_back({lines, (first * second) * third});
    }
    return sets;
}

double TotalChance(const std::vector<LineSetChance>& sets)
{
    double total = 0.0;
    for (const LineSetChance& set : sets)
        total += set.dChance;
    return total;
}

} // namespace

OddsCheck CheckOdds(const RerollOdds& odds, JobKind job)
{
    const auto read = [job](int item) { return !(IsZeroJob(job) && item == static_cast<int>(ItemKind::Secondary)); };
    for (int item = 0; item < kItemCount; ++item) {
        if (!read(item))
            continue;
        const ItemChances& chances = odds.items[item];
        const bool emblem = item == static_cast<int>(ItemKind::Emblem);
        const LineChances* lines[] = {&chances.first, &chances.trailing};
        for (int line = 0; line < 2; ++line) {
            const OddsRule rule = CheckLine(*lines[line], emblem);
            if (rule != OddsRule::Valid)
                return {rule, static_cast<ItemKind>(item), line};
        }
    }
    for (int item = 0; item < kItemCount; ++item) {
        if (!read(item))
            continue;
        const auto kind = static_cast<ItemKind>(item);
        if (!(TotalChance(ShownLineSets(odds.items[item], kind)) > 0.0))
            return {OddsRule::NoLegalOutcome, kind, 0};
    }
    return {};
}

std::vector<LineSetChance> LineSetChances(const RerollOdds& odds, RerollItem item)
{
    const ItemKind shown = ShownItem(item);
    std::vector<LineSetChance> sets = ShownLineSets(odds.items[static_cast<int>(shown)], shown);
    const double total = TotalChance(sets);
    for (LineSetChance& set : sets)
        set.dChance = set.dChance / total;
    return sets;
}

} // namespace tarvel
