/*
 * Builds layouts depth first in one shared array, one entry per recursion level. WalkFrom tries
 * each kind in an entry and descends only if PassesRulesAt accepts it, so a broken rule drops the
 * whole subtree.
 */
#pragma once
// Implementation of ForEachLegalLayout; include potential_layout.h instead.

namespace tarvel::detail {

constexpr bool IsUniformGroup(const PotentialLayout& layout, int item, PotentialLineKind kind)
{
    const int base = kLinesPerItem * item;
    return layout[base] == kind && layout[base + 1] == kind && layout[base + 2] == kind;
}

// Rules that can be decided once entry `index` is set, given entries 0..index.
constexpr bool PassesRulesAt(const PotentialLayout& layout, int index, JobKind job)
{
    const int item = index / kLinesPerItem;
    const int position = index % kLinesPerItem;
    // Entry 4, for example, must equal entry 1, which is already set.
    if (IsZeroJob(job) && item == 1 && layout[index] != layout[index - kLinesPerItem])
        return false;
    // Before the group's last line, its later entries may still hold values from an earlier
    // branch.
    if (position != kLinesPerItem - 1)
        return true;
    if (item < 2 && IsUniformGroup(layout, item, PotentialLineKind::BossDamage))
        return false;
    return !IsUniformGroup(layout, item, PotentialLineKind::IgnoreDefense);
}

template <class Visitor>
constexpr void WalkFrom(PotentialLayout& layout, int index, JobKind job, Visitor& visit)
{
    if (index == kLayoutSize) {
        // The reference is to the working array, which later steps overwrite, so a visitor must
        // copy what it keeps.
        visit(static_cast<const PotentialLayout&>(layout));
        return;
    }
    // Ascending kinds give the lexicographic order.
    for (std::int32_t kind = SmallestAllowedKind(index); kind <= 3; ++kind) {
        layout[index] = static_cast<PotentialLineKind>(kind);
        if (PassesRulesAt(layout, index, job))
            WalkFrom(layout, index + 1, job, visit);
    }
}

} // namespace tarvel::detail

namespace tarvel {

template <class Visitor>
constexpr void ForEachLegalLayout(JobKind job, Visitor&& visit)
{
    PotentialLayout layout{};
    detail::WalkFrom(layout, 0, job, visit);
}

} // namespace tarvel
