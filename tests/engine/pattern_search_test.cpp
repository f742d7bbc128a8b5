// The search restricted to a pattern against the plain walk over every legal
// layout, bit for bit, including which tied layout wins.
#include "lines_test_inputs.h"
#include "pattern_search.h"
#include "reference_lines.h"
#include "same_results.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tarvel {
namespace {

using testing_inputs::kNamedInputs;
using testing_inputs::NamedInputs;

class PatternSearch : public testing::TestWithParam<NamedInputs> {};

TEST_P(PatternSearch, AgreesWithTheWalkOnRandomPatterns)
{
    const NamedInputs& p = GetParam();
    // Seeding anew for each parameter gives every named input the same 120 patterns, so a failure
    // repeats on the next run.
    std::mt19937_64 rng(2026);
    int found = 0;
    for (int i = 0; i < 120; ++i) {
        // Even rounds leave each of the nine entries open half of the time, odd rounds 80 % of the
        // time. On average 4.5 and 1.8 entries are fixed, which mixes narrow patterns with wide
        // ones.
        const LayoutPattern pattern = testing_inputs::RandomPattern(rng, i % 2 == 0 ? 0.5 : 0.8);
        const auto fast = FindBestMatchingLayout(p.inputs, p.values, pattern);
        const auto walk = reference::FindBestMatchingLayoutByWalk(p.inputs, p.values, pattern);
        ASSERT_EQ(fast.has_value(), walk.has_value()) << FormatPattern(pattern);
        // CheckPattern serves as a third opinion: a layout must be found exactly when the pattern
        // itself breaks no rule, so a mistake shared by search and walk can still show.
        ASSERT_EQ(fast.has_value(), CheckPattern(pattern, p.inputs.nJob) == LayoutRule::Legal)
            << FormatPattern(pattern);
        if (fast) {
            ++found;
            ASSERT_TRUE(SameResult(*fast, *walk)) << FormatPattern(pattern);
            // The tied layouts, in visiting order, the winner last.
            const double best = EvaluateLayout(p.inputs, p.values, fast->aBestLayout).dScore;
            // The ties are gathered with ScoresTie because == would leave the list empty for a NaN
            // best, which equals nothing. Comparing the vectors checks the order as well as the
            // members, and the last one visited has to be the winner.
            std::vector<PotentialLayout> ties;
            reference::ForEachMatchingLayoutByLoops(pattern, p.inputs.nJob, false, [&](const PotentialLayout& layout) {
                if (ScoresTie(EvaluateLayout(p.inputs, p.values, layout).dScore, best))
                    ties.push_back(layout);
            });
            ASSERT_EQ(FindMatchingLayoutsScoring(p.inputs, p.values, pattern, best), ties) << FormatPattern(pattern);
            ASSERT_EQ(ties.back(), fast->aBestLayout) << FormatPattern(pattern);
        }
    }
    EXPECT_GT(found, 10); // the patterns must not all miss
}

TEST_P(PatternSearch, AllOpenIsTheWholeSearch)
{
    const NamedInputs& p = GetParam();
    const auto fast = FindBestMatchingLayout(p.inputs, p.values, kAnyLayout);
    ASSERT_TRUE(fast.has_value());
    EXPECT_TRUE(SameResult(*fast, FindBestLayout(p.inputs, p.values)));
}

// Lines of one item kept, the others open: each of its lines open or of
// every kind, 기타 and the illegal groups included.
TEST_P(PatternSearch, AgreesWithTheWalkWithOneItemKept)
{
    const NamedInputs& p = GetParam();
    for (const ItemKind kept : {ItemKind::Weapon, ItemKind::Secondary, ItemKind::Emblem}) {
        for (int digits = 0; digits < 125; ++digits) {
            LayoutPattern pattern = kAnyLayout;
            for (int position = 0, rest = digits; position < kLinesPerItem; ++position, rest /= 5) {
                if (rest % 5 != 0)
                    pattern[LayoutIndex(kept, position)] = static_cast<PotentialLineKind>(rest % 5 - 1);
            }
            const auto fast = FindBestMatchingLayout(p.inputs, p.values, pattern);
            const auto walk = reference::FindBestMatchingLayoutByWalk(p.inputs, p.values, pattern);
            ASSERT_EQ(fast.has_value(), walk.has_value()) << FormatPattern(pattern);
            if (fast) {
                ASSERT_TRUE(SameResult(*fast, *walk)) << FormatPattern(pattern);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, PatternSearch, testing::ValuesIn(kNamedInputs),
                         [](const testing::TestParamInfo<NamedInputs>& info) { return std::string(info.param.name); });

struct Unmatched {
    const char* name;
    const char* pattern;
    JobKind job;
};

class PatternSearchUnmatched : public testing::TestWithParam<Unmatched> {};

TEST_P(PatternSearchUnmatched, SaysSoInsteadOfALayout)
{
    const auto pattern = ParsePattern(GetParam().pattern);
    ASSERT_TRUE(pattern.has_value());
    EXPECT_FALSE(FindBestMatchingLayout({0, 0, 66.67, 300, GetParam().job}, {40, 30, 40}, *pattern).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternSearchUnmatched,
    testing::Values(Unmatched{"AllBossWeapon", "111/\?\?\?/\?\?\?", JobKind::OtherJob},
                    Unmatched{"BossOnEmblem", "\?\?\?/\?\?\?/\?1\?", JobKind::OtherJob},
                    Unmatched{"AllIgnoreEmblem", "\?\?\?/\?\?\?/333", JobKind::OtherJob},
                    Unmatched{"ZeroSecondaryDiffers", "1\?\?/2\?\?/\?\?\?", JobKind::Zero},
                    Unmatched{"ZeroWeaponAndSecondaryMakeAllBoss", "11\?/\?\?1/\?\?\?", JobKind::Zero}),
    [](const testing::TestParamInfo<Unmatched>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
