#include "few_layouts_search.h"

#include "factor_tables.h"
#include "group_classes.h"
#include "score_rank.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>

namespace tarvel::detail {

int MatchingLayoutCount(const PatternSlots& slots)
{
    int count = 1;
    for (int j = 0; j < slots.slotCount; ++j)
        count *= std::popcount(slots.slots[j].matching);
    return count;
}

namespace {

// A slot's group in a layout, or groups of several slots: the SlotOf of the
// counts they add, and their fields of the key. Left unset until written.
struct Part {
    int slot;
    int key;
};

} // namespace

std::optional<CalculationResult> SearchFewMatchingLayouts(const CalculationInputs& inputs, const LineValues& values,
                                                          const PatternSlots& slots)
{
    assert(MatchingLayoutCount(slots) <= kFewMatchingLayouts);
    const GroupClassTable& groups = GroupClassesFor(inputs.nJob);
    Part parts[kItemCount][kMaxGroupCount];
    int partCount[kItemCount];
    for (int j = 0; j < slots.slotCount; ++j) {
        partCount[j] = 0;
        for (std::uint32_t m = slots.slots[j].matching; m != 0; m &= m - 1) {
            const int g = std::countr_zero(m);
            parts[j][partCount[j]++] = {groups.groupSlot[j][g], g << groups.shift[j]};
        }
        if (partCount[j] == 0)
            return std::nullopt;
    }

    FactorTables t;
    FillFactorsFor(inputs, values, NeededBySlots(groups, slots), t);

    // Every matching layout in the walk's order, the first slot outermost,
    // scored from its class: a SlotOf is linear in the counts, so a layout's
    // is the sum of its groups'. A layout takes the best unless the best
    // outranks it, so ties go to the layout visited last; the first one
    // takes it from the NaN, which outranks nothing.
    int bestClass = 0;
    int bestKey = 0;
    double bestScore = std::numeric_limits<double>::quiet_NaN();
    const int last = slots.slotCount - 1;
    const auto visit = [&](const Part& rest) {
        for (int p = 0; p < partCount[last]; ++p) {
            const int i = groups.classOfSlot[static_cast<std::size_t>(rest.slot + parts[last][p].slot)];
            const LineCountIndices& c = groups.indices[static_cast<std::size_t>(i)].indices;
            const double score =
                DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss], t.attackFactor[c.attack]);
            if (!Outranks(bestScore, score)) {
                bestClass = i;
                bestKey = rest.key | parts[last][p].key;
                bestScore = score;
            }
        }
    };
    for (int a = 0; a < partCount[0]; ++a) {
        if (last == 1) {
            visit(parts[0][a]);
            continue;
        }
        for (int b = 0; b < partCount[1]; ++b)
            visit({parts[0][a].slot + parts[1][b].slot, parts[0][a].key | parts[1][b].key});
    }
    return ResultOfClass(t, groups.indices[static_cast<std::size_t>(bestClass)].indices,
                         LayoutOfKey(groups, inputs.nJob, bestKey), bestScore, ComputeBaselineScore(inputs));
}

} // namespace tarvel::detail
