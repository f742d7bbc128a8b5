/*
 * Decides whether a layout is legal for a job and reports the first rule it breaks, checking
 * single entries, then whole items, then the Zero pair.
 */
#include "potential_layout.h"

namespace tarvel {

LayoutRule CheckLayout(const PotentialLayout& layout, JobKind job)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        const auto kind = static_cast<std::int32_t>(layout[index]);
        // Tested before IsAllowedKind, which also refuses such values and would report them as a
        // boss line on the emblem.
        if (kind < 0 || kind > 3)
            return LayoutRule::KindOutOfRange;
        if (!IsAllowedKind(index, kind))
            return LayoutRule::BossLineOnEmblem;
    }
    for (int item = 0; item < kItemCount; ++item) {
        // Only weapon and secondary need this test; the loop above has already refused any boss
        // line on the emblem.
        if (item < 2 && detail::IsUniformGroup(layout, item, PotentialLineKind::BossDamage))
            return LayoutRule::AllBossDamage;
        if (detail::IsUniformGroup(layout, item, PotentialLineKind::IgnoreDefense))
            return LayoutRule::AllIgnoreDefense;
    }
    if (IsZeroJob(job)) {
        for (int position = 0; position < kLinesPerItem; ++position) {
            if (layout[LayoutIndex(ItemKind::Secondary, position)] != layout[LayoutIndex(ItemKind::Weapon, position)])
                return LayoutRule::ZeroSecondaryDiffers;
        }
    }
    return LayoutRule::Legal;
}

} // namespace tarvel
