#include "comparison_text.h"

#include "layout_notation.h"
#include "printf_format.h"

#include <cmath>

namespace tarvel {

std::string RerollItemName(RerollItem item)
{
    switch (item) {
    case RerollItem::Weapon:
        return "무기";
    case RerollItem::Secondary:
        return "보조 무기";
    case RerollItem::Emblem:
        return "엠블렘";
    case RerollItem::WeaponAndSecondary:
        return "무기+보조 무기";
    }
    return {};
}

std::string RerolledLines(const PotentialLayout& layout, RerollItem item)
{
    const ItemKind shown = item == RerollItem::Secondary ? ItemKind::Secondary
                           : item == RerollItem::Emblem  ? ItemKind::Emblem
                                                         : ItemKind::Weapon;
    return FormatLayout(layout).substr(static_cast<std::size_t>(static_cast<int>(shown) * (kLinesPerItem + 1)),
                                       kLinesPerItem);
}

std::string FormatRankText(int rank, std::size_t optionCount)
{
    return FormatPrintf("%d가지 중 %d번째", {static_cast<std::int32_t>(optionCount), static_cast<std::int32_t>(rank)});
}

std::string FormatGainPercent(double gain)
{
    if (std::isnan(gain))
        return "정의되지 않음";
    if (std::isinf(gain))
        return gain > 0.0 ? "무한대" : "-무한대";
    return FormatPrintf("%.3lf%%", {gain});
}

std::string FormatBestOverCurrentText(double gain)
{
    if (!std::isfinite(gain))
        return "최적 배치가 지금보다 대미지가 " + FormatGainPercent(gain) + " 높습니다";
    return FormatPrintf("최적 배치가 지금보다 대미지가 %.3lf%% 높습니다", {gain});
}

std::string FormatIntervalRow(const DefenseSweep& sweep, const DefenseInterval& interval)
{
    const double first = sweep.points[interval.firstPoint].result.dDamageGain;
    const double last = sweep.points[interval.lastPoint].result.dDamageGain;
    std::string row = FormatPrintf("방어율 %d~%d%%  ", {interval.nFrom, interval.nTo}) + FormatLayout(interval.layout);
    if (std::isfinite(first) && std::isfinite(last))
        return row + FormatPrintf("  상승률 %.3lf~%.3lf%%", {first, last});
    return row + "  상승률 " + FormatGainPercent(first) + "~" + FormatGainPercent(last);
}

} // namespace tarvel
