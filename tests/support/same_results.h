/*
 * The checks nest the way the results do: a sweep is compared through its points' results, a
 * comparison through its evaluation and re-roll lists, and a re-roll list through its options'
 * evaluations. Each returns at the first difference it meets, with both sides in the message, and
 * outer checks either pass an inner failure on or add its text to their own. Lists are compared by
 * position, after their sizes, so order counts as much as content.
 */
#pragma once
// GoogleTest assertions that two results of the engine agree on every field,
// doubles by their bits, for comparing the fast searches with the plain
// walks of reference_walk.h and reference_lines.h.

#include "defense_sweep.h"
#include "double_bits.h"
#include "layout_notation.h"
#include "layout_search.h"
#include "reroll_options.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {

// Comparing bits is stricter than == in one way and looser in another: 0.0 and -0.0 differ, while
// two NaNs with the same bits agree. A gain that is NaN on both sides therefore does not fail by
// itself.
inline testing::AssertionResult SameResult(const CalculationResult& a, const CalculationResult& b)
{
    if (a.aBestLayout != b.aBestLayout || Bits(a.dDamageGain) != Bits(b.dDamageGain) ||
        a.nBestBossDamage != b.nBestBossDamage || a.nBestAttackPercent != b.nBestAttackPercent ||
        Bits(a.dBestIgnoreDefense) != Bits(b.dBestIgnoreDefense))
        return testing::AssertionFailure()
               << FormatLayout(a.aBestLayout) << " gain " << a.dDamageGain << " (" << a.nBestBossDamage << ", "
               << a.nBestAttackPercent << ", " << a.dBestIgnoreDefense << ") against " << FormatLayout(b.aBestLayout)
               << " gain " << b.dDamageGain << " (" << b.nBestBossDamage << ", " << b.nBestAttackPercent << ", "
               << b.dBestIgnoreDefense << ")";
    return testing::AssertionSuccess();
}

// The score is checked beside the three totals, so equal totals whose scores differ in the last
// bit still fail.
inline testing::AssertionResult SameEvaluation(const LayoutEvaluation& a, const LayoutEvaluation& b)
{
    if (a.nBossDamage != b.nBossDamage || a.nAttackPercent != b.nAttackPercent ||
        Bits(a.dIgnoreDefense) != Bits(b.dIgnoreDefense) || Bits(a.dScore) != Bits(b.dScore))
        return testing::AssertionFailure() << "(" << a.nBossDamage << ", " << a.nAttackPercent << ", "
                                           << a.dIgnoreDefense << ", score " << a.dScore << ") against ("
                                           << b.nBossDamage << ", " << b.nAttackPercent << ", " << b.dIgnoreDefense
                                           << ", score " << b.dScore << ")";
    return testing::AssertionSuccess();
}

// Two lists holding the same options in a different order fail, even when the swapped options tie
// on score, because the layouts at that index differ. This is what holds a fast search to the
// walk's tie order.
inline testing::AssertionResult SameRerolls(const ItemRerolls& a, const ItemRerolls& b)
{
    // Equal sizes are settled here first, since the loop below indexes both lists with one
    // counter.
    if (a.item != b.item || a.nCurrentRank != b.nCurrentRank || a.options.size() != b.options.size())
        return testing::AssertionFailure() << "item " << static_cast<int>(a.item) << " rank " << a.nCurrentRank
                                           << " of " << a.options.size() << " against item "
                                           << static_cast<int>(b.item) << " rank " << b.nCurrentRank << " of "
                                           << b.options.size();
    for (std::size_t i = 0; i < a.options.size(); ++i) {
        const RerollOption& x = a.options[i];
        const RerollOption& y = b.options[i];
        // Kept in a variable rather than tested in place, so that its message can close the
        // failure text. When only the layout or a gain differs, the evaluation succeeded and that
        // closing part is empty.
        const testing::AssertionResult same = SameEvaluation(x.evaluation, y.evaluation);
        if (x.layout != y.layout || !same || Bits(x.dDamageGain) != Bits(y.dDamageGain) ||
            Bits(x.dGainOverCurrent) != Bits(y.dGainOverCurrent))
            return testing::AssertionFailure() << "option " << i << ": " << FormatLayout(x.layout) << " gains "
                                               << x.dDamageGain << ", " << x.dGainOverCurrent << " against "
                                               << FormatLayout(y.layout) << " gains " << y.dDamageGain << ", "
                                               << y.dGainOverCurrent << "; " << same.message();
    }
    return testing::AssertionSuccess();
}

// The layout, the three gains and the number of re-roll lists are checked before anything nested,
// so a mismatch there is reported ahead of the evaluation or option that may have caused it.
inline testing::AssertionResult SameComparison(const CurrentLinesComparison& a, const CurrentLinesComparison& b)
{
    if (a.current != b.current || Bits(a.dDamageGain) != Bits(b.dDamageGain) ||
        Bits(a.dBestDamageGain) != Bits(b.dBestDamageGain) || Bits(a.dBestOverCurrent) != Bits(b.dBestOverCurrent) ||
        a.rerolls.size() != b.rerolls.size())
        return testing::AssertionFailure() << FormatLayout(a.current) << " gain " << a.dDamageGain << " best gain "
                                           << a.dBestDamageGain << " best over " << a.dBestOverCurrent << " against "
                                           << FormatLayout(b.current) << " gain " << b.dDamageGain << " best gain "
                                           << b.dBestDamageGain << " best over " << b.dBestOverCurrent;
    if (const testing::AssertionResult same = SameEvaluation(a.evaluation, b.evaluation); !same)
        return same;
    for (std::size_t i = 0; i < a.rerolls.size(); ++i) {
        // The inner failure is returned unchanged; it names the item only when the item, rank or
        // size differs, and otherwise the option's index.
        if (const testing::AssertionResult same = SameRerolls(a.rerolls[i], b.rerolls[i]); !same)
            return same;
    }
    return testing::AssertionSuccess();
}

// Sweeps taken with different steps or ranges usually fail on the counts already; with equal
// counts, the defense stored in each point tells them apart.
inline testing::AssertionResult SameSweep(const DefenseSweep& a, const DefenseSweep& b)
{
    if (a.points.size() != b.points.size() || a.intervals.size() != b.intervals.size())
        return testing::AssertionFailure() << a.points.size() << " points, " << a.intervals.size()
                                           << " intervals against " << b.points.size() << " points, "
                                           << b.intervals.size() << " intervals";
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        // Evaluated before the defense is compared, so the message can give the defenses and the
        // differing result together. It ends after the colon when only the defenses differ.
        const testing::AssertionResult same = SameResult(a.points[i].result, b.points[i].result);
        if (a.points[i].nMonsterDefense != b.points[i].nMonsterDefense || !same)
            return testing::AssertionFailure() << "defense " << a.points[i].nMonsterDefense << " against "
                                               << b.points[i].nMonsterDefense << ": " << same.message();
    }
    // Reached only once every point agrees in defense and layout, so a failure here means the same
    // points were grouped into intervals differently, for example two neighbours with one layout
    // left unmerged.
    for (std::size_t i = 0; i < a.intervals.size(); ++i) {
        const DefenseInterval& x = a.intervals[i];
        const DefenseInterval& y = b.intervals[i];
        if (x.nFrom != y.nFrom || x.nTo != y.nTo || x.layout != y.layout || x.firstPoint != y.firstPoint ||
            x.lastPoint != y.lastPoint)
            return testing::AssertionFailure() << "interval " << i << ": " << x.nFrom << "~" << x.nTo << " "
                                               << FormatLayout(x.layout) << " against " << y.nFrom << "~" << y.nTo
                                               << " " << FormatLayout(y.layout);
    }
    return testing::AssertionSuccess();
}

} // namespace tarvel
