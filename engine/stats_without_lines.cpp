/*
 * Takes a layout's lines back out of the shown stat totals, leaving what the stats would be
 * without them. The two whole-percent totals lose each line's magnitude by subtraction, while
 * ignore-defense is unstacked by division, since its lines multiply the defense that remains. The
 * outcome carries one range flag, tested for boss damage first, then attack, then ignore-defense.
 */
#include "stats_without_lines.h"

#include "layout_search.h"

#include <algorithm>
#include <cstdint>

namespace tarvel {

// Inverts remaining = before × (1 - magnitude / 100): 65 shown with a 30 line gives 0.35 / 0.7 =
// 0.5, so 50 before it. A total smaller than the line comes out negative, and a magnitude of 100
// divides by zero; the caller's range check catches both.
double UnstackIgnoreDefense(double ignoreDefense, std::int32_t magnitude)
{
    const double ignored = ignoreDefense / 100.0;
    const double remaining = 1.0 - ignored;
    const double lineShare = static_cast<double>(magnitude) / 100.0;
    const double kept = 1.0 - lineShare;
    const double remainingBefore = remaining / kept;
    const double ignoredBefore = 1.0 - remainingBefore;
    return ignoredBefore * 100.0;
}

namespace {

// Whole-percent totals are taken apart in 64 bits, so that no shown value
// can overflow on the way below 0.
std::int64_t WithoutMagnitude(std::int64_t total, std::int32_t magnitude)
{
    return total - magnitude;
}

bool FitsTotal(std::int64_t total)
{
    return total >= 0 && total <= INT32_MAX;
}

} // namespace

StatsWithoutLines RemoveLayoutLines(const StatTotals& shown, const LineValues& values, const PotentialLayout& layout)
{
    std::int64_t boss = shown.nBossDamage;
    std::int64_t attack = shown.nAttackPercent;
    double ignoreDefense = shown.dIgnoreDefense;
    // Walks the application order backwards, because the rounding of the ignore-defense divisions
    // depends on their order; the integer subtractions do not.
    std::for_each(kLineApplicationOrder.rbegin(), kLineApplicationOrder.rend(), [&](int index) {
        const int position = index % kLinesPerItem;
        const PotentialLineKind kind = layout[index];
        switch (kind) {
        case PotentialLineKind::BossDamage:
            boss = WithoutMagnitude(boss, LineMagnitude(kind, position, values));
            break;
        case PotentialLineKind::AttackPercent:
            attack = WithoutMagnitude(attack, LineMagnitude(kind, position, values));
            break;
        case PotentialLineKind::IgnoreDefense:
            ignoreDefense = UnstackIgnoreDefense(ignoreDefense, LineMagnitude(kind, position, values));
            break;
        default: // a line that adds none of the three effects
            break;
        }
    });
    StatsWithoutLines result;
    // Clamping only keeps the narrowing in range; the checks below read the unclamped totals. A
    // boss total of 20 less a 30 line is stored as -10 and flagged.
    result.stats = {static_cast<std::int32_t>(std::clamp<std::int64_t>(boss, INT32_MIN, INT32_MAX)),
                    static_cast<std::int32_t>(std::clamp<std::int64_t>(attack, INT32_MIN, INT32_MAX)),
                    ignoreDefense};
    // Written so that NaN fails as well.
    if (!FitsTotal(boss))
        result.outOfRange = StatOutOfRange::BossDamage;
    else if (!FitsTotal(attack))
        result.outOfRange = StatOutOfRange::AttackPercent;
    else if (!(ignoreDefense >= 0.0 && ignoreDefense <= 100.0))
        result.outOfRange = StatOutOfRange::IgnoreDefense;
    return result;
}

} // namespace tarvel
