#include "one_slot_search.h"

#include "factor_tables.h"
#include "group_classes.h"
#include "running_best.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tarvel::detail {

int OnlyRestrictedSlot(const PatternSlots& slots)
{
    int restricted = -1;
    for (int j = 0; j < slots.slotCount; ++j) {
        if (IsOpen(slots.slots[j]))
            continue;
        if (restricted >= 0)
            return -1;
        restricted = j;
    }
    return restricted;
}

std::optional<CalculationResult> SearchOneRestrictedSlot(const CalculationInputs& inputs, const LineValues& values,
                                                         const PatternSlots& slots, int j)
{
    const PatternSlot& slot = slots.slots[j];
    const LayoutClassTable& classes = LayoutClassesFor(inputs.nJob);
    const GroupClassTable& groups = GroupClassesFor(inputs.nJob);
    if (slot.matching == 0)
        return std::nullopt;
    const ReachedClasses& reached = groups.byCode[j][slot.code];
    ClassSet left = reached.classes;
    int word = 0;
    while (left[word] == 0)
        ++word;

    FactorTables t;
    FillFactorsFor(inputs, values, reached.needed, t);
    const auto rawScoreOf = [&t](const LineCountIndices& c) {
        return RawScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss], t.attackFactor[c.attack]);
    };
    // The greatest, over the matching groups the class holds on the slot, of
    // the class's last layout with that group there. The first slot's group
    // is the most significant field, so there the greatest group held wins.
    const auto lastMatchingKey = [&](int i) {
        int key = -1;
        for (std::uint32_t m = groups.held[j][static_cast<std::size_t>(i)] & slot.matching; m != 0;) {
            const int g = std::bit_width(m) - 1;
            m &= ~(std::uint32_t{1} << g);
            const int rest = groups.classSlot[static_cast<std::size_t>(i)] - groups.groupSlot[j][g];
            key = std::max(key, groups.restLast[j][rest] | g << groups.shift[j]);
            if (j == 0)
                break;
        }
        return key;
    };

    // In FindBestLayout's order; the first class is the best until one
    // outranks it.
    const int first = word * 64 + std::countr_zero(left[word]);
    left[word] &= left[word] - 1;
    RunningBest<64 * kClassSetWords> best(first,
                                          ScoreFromRaw(rawScoreOf(classes.indices[static_cast<std::size_t>(first)])));
    double below = best.Below(); // kept where the loop can hold it
    for (; word < kClassSetWords; ++word) {
        const PaddedIndices* const block = groups.indices.data() + word * 64;
        for (std::uint64_t mask = left[word]; mask != 0; mask &= mask - 1) {
            const auto bit = static_cast<unsigned>(std::countr_zero(mask));
            const double raw = rawScoreOf(block[bit].indices);
            if (raw < below)
                continue;
            best.Offer(word * 64 + static_cast<int>(bit), raw);
            below = best.Below();
        }
    }
    const int key = best.Finish(lastMatchingKey);
    return ResultOfClass(t, classes.indices[static_cast<std::size_t>(best.Best())], LayoutOfKey(groups, inputs.nJob, key),
                         best.Score(), ComputeBaselineScore(inputs));
}

} // namespace tarvel::detail
