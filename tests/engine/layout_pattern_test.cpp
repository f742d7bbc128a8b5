/*
 * Checks patterns, layouts in which a question mark leaves an entry open, from text to verdict.
 * ParsePattern must accept well-formed text, which FormatPattern writes back, and refuse the rest.
 * CheckPattern then names the rule that excludes every completion of a pattern for a job, first on
 * a table of chosen patterns, then on random ones against a reference that enumerates the matching
 * layouts.
 */
#include "layout_pattern.h"

#include "lines_test_inputs.h"
#include "reference_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarvel {
namespace {

struct Accepted {
    const char* name;
    const char* text;
    // Equal to text except for BlanksAroundSlashes, where the blanks are dropped.
    const char* formatted;
};

class LayoutPatternParses : public testing::TestWithParam<Accepted> {};

TEST_P(LayoutPatternParses, AndFormatsBack)
{
    const auto pattern = ParsePattern(GetParam().text);
    // Stops here on a refused text, because the next line dereferences the pattern.
    ASSERT_TRUE(pattern.has_value());
    EXPECT_EQ(FormatPattern(*pattern), GetParam().formatted);
}

// The question marks are escaped because two of them followed by a slash form the trigraph for a
// backslash where trigraphs are enabled.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutPatternParses,
    testing::Values(Accepted{"Example", "13\?/\?\?\?/332", "13\?/\?\?\?/332"},
                    Accepted{"AllOpen", "\?\?\?/\?\?\?/\?\?\?", "\?\?\?/\?\?\?/\?\?\?"},
                    Accepted{"FullLayout", "131/131/332", "131/131/332"},
                    Accepted{"BlanksAroundSlashes", "1\?1 / \?3\? /  \?\?2", "1\?1/\?3\?/\?\?2"},
                    Accepted{"OtherLinesFixed", "0\?3/\?\?\?/00\?", "0\?3/\?\?\?/00\?"},
                    // Legality is CheckPattern's: the notation takes any kind 0-3.
                    Accepted{"IllegalButWellFormed", "111/333/111", "111/333/111"}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

struct Malformed {
    const char* name;
    const char* text;
};

class LayoutPatternRejects : public testing::TestWithParam<Malformed> {};

TEST_P(LayoutPatternRejects, MalformedText)
{
    EXPECT_FALSE(ParsePattern(GetParam().text).has_value());
}

// A star, an underscore and the full-width question mark, a different character that looks alike,
// do not stand for an open entry. Blanks are refused at either end, though allowed around slashes.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutPatternRejects,
    testing::Values(Malformed{"Empty", ""}, Malformed{"TwoGroups", "13\?/\?\?\?"},
                    Malformed{"ShortGroup", "13\?/\?\?\?/33"}, Malformed{"LongGroup", "13\?/\?\?\?/3322"},
                    Malformed{"NoSeparators", "13\?\?\?\?332"}, Malformed{"KindFour", "13\?/\?4\?/332"},
                    Malformed{"Star", "13*/\?\?\?/332"}, Malformed{"Underscore", "13_/\?\?\?/332"},
                    Malformed{"TrailingSlash", "13\?/\?\?\?/332/"}, Malformed{"LeadingBlank", " 13\?/\?\?\?/332"},
                    Malformed{"TrailingBlank", "13\?/\?\?\?/332 "}, Malformed{"FullWidthQuestionMark", "13？/\?\?\?/332"}),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

struct Checked {
    const char* name;
    // Must be text ParsePattern accepts, as the test dereferences the result unconditionally.
    const char* pattern;
    JobKind job;
    LayoutRule rule;
};

class LayoutPatternCheck : public testing::TestWithParam<Checked> {};

TEST_P(LayoutPatternCheck, NamesTheRuleEveryMatchBreaks)
{
    EXPECT_EQ(CheckPattern(*ParsePattern(GetParam().pattern), GetParam().job), GetParam().rule);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, LayoutPatternCheck,
    testing::Values(
        Checked{"ExampleLegal", "13\?/\?\?\?/332", JobKind::OtherJob, LayoutRule::Legal},
        Checked{"AllOpenLegalForZero", "\?\?\?/\?\?\?/\?\?\?", JobKind::Zero, LayoutRule::Legal},
        Checked{"AllBossWeapon", "111/\?\?\?/\?\?\?", JobKind::OtherJob, LayoutRule::AllBossDamage},
        Checked{"AllBossSecondary", "\?\?\?/111/\?\?\?", JobKind::OtherJob, LayoutRule::AllBossDamage},
        Checked{"AllIgnoreEmblem", "\?\?\?/\?\?\?/333", JobKind::OtherJob, LayoutRule::AllIgnoreDefense},
        Checked{"BossOnEmblem", "\?\?\?/\?\?\?/1\?\?", JobKind::OtherJob, LayoutRule::BossLineOnEmblem},
        Checked{"TwoBossLinesStillLegal", "11\?/\?\?\?/\?\?\?", JobKind::OtherJob, LayoutRule::Legal},
        Checked{"ZeroSecondaryDiffers", "1\?\?/2\?\?/\?\?\?", JobKind::Zero, LayoutRule::ZeroSecondaryDiffers},
        Checked{"ZeroSecondaryDiffersButOtherJobLegal", "1\?\?/2\?\?/\?\?\?", JobKind::OtherJob, LayoutRule::Legal},
        Checked{"ZeroSecondaryCompletesTheWeapon", "1\?\?/\?2\?/\?\?\?", JobKind::Zero, LayoutRule::Legal},
        Checked{"ZeroMergedGroupAllBoss", "11\?/\?\?1/\?\?\?", JobKind::Zero, LayoutRule::AllBossDamage},
        Checked{"ZeroMergedGroupAllIgnore", "3\?\?/\?33/\?\?\?", JobKind::Zero, LayoutRule::AllIgnoreDefense},
        Checked{"OtherLinesOnEmblemLegal", "\?\?\?/\?\?\?/00\?", JobKind::OtherJob, LayoutRule::Legal},
        Checked{"OtherLinesBesideAllBoss", "000/111/\?\?\?", JobKind::OtherJob, LayoutRule::AllBossDamage},
        Checked{"ZeroOtherLineDiffers", "0\?\?/1\?\?/\?\?\?", JobKind::Zero, LayoutRule::ZeroSecondaryDiffers}),
    [](const testing::TestParamInfo<Checked>& info) { return std::string(info.param.name); });

// Legal exactly when some legal layout matches, a fixed 기타 included.
TEST(LayoutPatternCheck, LegalExactlyWhenALegalLayoutMatches)
{
    // The fixed seed makes a failure repeatable; the generator runs on across both jobs, so Zero
    // continues the sequence instead of restarting it.
    std::mt19937_64 rng(5);
    for (const JobKind job : {JobKind::OtherJob, JobKind::Zero}) {
        for (int i = 0; i < 400; ++i) {
            const LayoutPattern pattern = testing_inputs::RandomPattern(rng, i % 2 == 0 ? 0.4 : 0.7);
            bool matched = false;
            reference::ForEachMatchingLayoutByLoops(pattern, job, false, [&](const PotentialLayout&) { matched = true; });
            // Fails both ways: on a Legal verdict that no layout matches, and on a broken rule
            // although one does. Which rule is named is left to the table above.
            ASSERT_EQ(CheckPattern(pattern, job) == LayoutRule::Legal, matched)
                << FormatPattern(pattern) << " job " << static_cast<int>(job);
        }
    }
}

} // namespace
} // namespace tarvel
