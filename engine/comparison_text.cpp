#include "comparison_text.h"

#include "layout_notation.h"
#include "printf_format.h"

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

std::string FormatRankText(int rank, std::size_t optionCount)
{
    return FormatPrintf("%d가지 중 %d번째", {static_cast<std::int32_t>(optionCount), static_cast<std::int32_t>(rank)});
}

std::string FormatBestOverCurrentText(double gain)
{
    return FormatPrintf("최적 배치가 지금보다 대미지가 %.3lf%% 높습니다", {gain});
}

std::string FormatIntervalRow(const DefenseSweep& sweep, const DefenseInterval& interval)
{
    return FormatPrintf("방어율 %d~%d%%  ", {interval.nFrom, interval.nTo}) + FormatLayout(interval.layout) +
           FormatPrintf("  상승률 %.3lf~%.3lf%%", {sweep.points[interval.firstPoint].result.dDamageGain,
                                                   sweep.points[interval.lastPoint].result.dDamageGain});
}

} // namespace tarvel
