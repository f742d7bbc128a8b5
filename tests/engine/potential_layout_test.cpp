/*
 * Checks the walk over the legal layouts, the rules that decide what is legal, and what a single
 * line adds. The walk is collected through its callback, once as text to pin down positions and
 * once as layouts to compare with a brute-force list filtered by the rule check. In the text form
 * the three groups are weapon, secondary and emblem, with 0 for an other line, 1 boss damage, 2
 * attack and 3 ignore defense. The walk produces kinds 1 to 3 only, while the rule check also
 * accepts 0.
 */
#include "layout_notation.h"
#include "layout_search.h"
#include "potential_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvel {
namespace {

std::vector<std::string> WalkAsText(JobKind job)
{
    std::vector<std::string> layouts;
    ForEachLegalLayout(job, [&](const PotentialLayout& layout) { layouts.push_back(FormatLayout(layout)); });
    return layouts;
}

std::vector<PotentialLayout> Walk(JobKind job)
{
    std::vector<PotentialLayout> layouts;
    ForEachLegalLayout(job, [&](const PotentialLayout& layout) { layouts.push_back(layout); });
    return layouts;
}

TEST(LayoutWalk, OtherJobVisitsLegalLayoutsInAscendingOrder)
{
    const std::vector<std::string> walk = WalkAsText(JobKind::OtherJob);
    // Weapon and secondary each have 3^3 = 27 line sets less 111 and 333, the emblem has 2^3 = 8
    // less 333, so 25 * 25 * 7 = 4375. The emblem turns fastest, which is why the secondary first
    // changes at index 7.
    ASSERT_EQ(walk.size(), 4375u);
    const std::vector<std::string> start(walk.begin(), walk.begin() + 9);
    EXPECT_EQ(start, (std::vector<std::string>{"112/112/222", "112/112/223", "112/112/232", "112/112/233",
                                               "112/112/322", "112/112/323", "112/112/332", "112/113/222",
                                               "112/113/223"}));
    EXPECT_EQ(walk[7], "112/113/222");
    EXPECT_EQ(walk[4373], "332/332/323");
    EXPECT_EQ(walk.back(), "332/332/332");
}

TEST(LayoutWalk, ZeroMirrorsTheWeaponOnTheSecondary)
{
    const std::vector<std::string> walk = WalkAsText(JobKind::Zero);
    // The secondary adds no choice of its own for Zero, leaving 25 * 7 = 175 layouts; index 7
    // already moves weapon and secondary together.
    ASSERT_EQ(walk.size(), 175u);
    EXPECT_EQ(walk.front(), "112/112/222");
    EXPECT_EQ(walk[7], "113/113/222");
    EXPECT_EQ(walk[173], "332/332/323");
    EXPECT_EQ(walk.back(), "332/332/332");
    // Offset 4 skips the weapon's three digits and the slash.
    for (const std::string& layout : walk)
        EXPECT_EQ(layout.substr(0, 3), layout.substr(4, 3)) << layout;
}

TEST(LayoutWalk, AnyJobValueButZeroWalksLikeOtherJob)
{
    const std::vector<PotentialLayout> other = Walk(JobKind::OtherJob);
    EXPECT_EQ(Walk(static_cast<JobKind>(2)), other);
    EXPECT_EQ(Walk(static_cast<JobKind>(-1)), other);
}

// Brute force over all 3^9 entry combinations: the walk must visit exactly
// the legal ones, each once, in lexicographic order.
TEST(LayoutWalk, VisitsExactlyTheLegalLayouts)
{
    for (const JobKind job : {JobKind::OtherJob, JobKind::Zero}) {
        std::vector<PotentialLayout> legal;
        // The code is read as nine base-3 digits, 3^9 = 19683 in all, with the lowest digit in the
        // last entry, so counting upwards is lexicographic order. Code 5 ends in the digits 1 and
        // 2, which become kinds 2 and 3: 111/111/123. Filling from the front would break the order
        // the comparison relies on.
        for (int code = 0; code < 19683; ++code) {
            PotentialLayout layout{};
            for (int index = kLayoutSize - 1, rest = code; index >= 0; --index, rest /= 3)
                layout[index] = static_cast<PotentialLineKind>(rest % 3 + 1);
            if (IsLegalLayout(layout, job))
                legal.push_back(layout);
        }
        EXPECT_EQ(Walk(job), legal);
    }
}

struct RuleCase {
    const char* name;
    const char* layout;
    JobKind job;
    LayoutRule rule;
};

class LayoutRules : public testing::TestWithParam<RuleCase> {};

TEST_P(LayoutRules, NamesTheBrokenRule)
{
    const auto layout = ParseLayout(GetParam().layout);
    // Illegal layouts must parse too, since the notation and the rules are separate checks.
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(CheckLayout(*layout, GetParam().job), GetParam().rule);
}

// An other line breaks up a group, so 110 and 011 are legal where 111 is not, but it does not
// excuse a boss line on the emblem. Zero's mirroring compares other lines like the rest: 103
// against 101 fails.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutRules,
    testing::Values(RuleCase{"SpecExample", "131/131/332", JobKind::OtherJob, LayoutRule::Legal},
                    RuleCase{"BossOnEmblem", "131/131/312", JobKind::OtherJob, LayoutRule::BossLineOnEmblem},
                    RuleCase{"AllBossWeapon", "111/131/332", JobKind::OtherJob, LayoutRule::AllBossDamage},
                    RuleCase{"AllBossSecondary", "131/111/332", JobKind::OtherJob, LayoutRule::AllBossDamage},
                    RuleCase{"AllIgnoreWeapon", "333/131/332", JobKind::OtherJob, LayoutRule::AllIgnoreDefense},
                    RuleCase{"AllIgnoreEmblem", "131/131/333", JobKind::OtherJob, LayoutRule::AllIgnoreDefense},
                    RuleCase{"ZeroDifferentSecondary", "131/113/332", JobKind::Zero, LayoutRule::ZeroSecondaryDiffers},
                    RuleCase{"ZeroMirrored", "113/113/332", JobKind::Zero, LayoutRule::Legal},
                    RuleCase{"OtherJobMayDiffer", "131/113/332", JobKind::OtherJob, LayoutRule::Legal},
                    RuleCase{"IdenticalGroupsAllowed", "222/222/222", JobKind::OtherJob, LayoutRule::Legal},
                    RuleCase{"OtherLinesEverywhere", "000/000/000", JobKind::OtherJob, LayoutRule::Legal},
                    RuleCase{"OtherLinesOnEmblem", "230/131/003", JobKind::OtherJob, LayoutRule::Legal},
                    RuleCase{"TwoBossLinesAndOther", "110/011/220", JobKind::OtherJob, LayoutRule::Legal},
                    RuleCase{"BossOnEmblemBesideOther", "131/131/010", JobKind::OtherJob, LayoutRule::BossLineOnEmblem},
                    RuleCase{"AllBossAfterOthers", "000/111/000", JobKind::OtherJob, LayoutRule::AllBossDamage},
                    RuleCase{"AllIgnoreEmblemAfterOthers", "000/000/333", JobKind::OtherJob, LayoutRule::AllIgnoreDefense},
                    RuleCase{"ZeroMirrorsOtherLines", "103/103/002", JobKind::Zero, LayoutRule::Legal},
                    RuleCase{"ZeroOtherLineDiffers", "103/101/002", JobKind::Zero, LayoutRule::ZeroSecondaryDiffers}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(LayoutRules, KindsOutsideZeroToThreeAreIllegal)
{
    // The values just outside 0 to 3 are put on the secondary's middle line of a layout that is
    // otherwise legal, so no other rule can account for the result.
    for (const int kind : {-1, 4}) {
        PotentialLayout layout = *ParseLayout("131/131/332");
        layout[4] = static_cast<PotentialLineKind>(kind);
        EXPECT_EQ(CheckLayout(layout, JobKind::OtherJob), LayoutRule::KindOutOfRange) << kind;
    }
}

TEST(LineMagnitudes, AnOtherLineAddsNothing)
{
    const CalculationInputs inputs{100, 20, 50, 200, JobKind::OtherJob};
    // With nine other lines the totals must equal the typed stats, and the score must equal the
    // baseline exactly, not just closely.
    const LayoutEvaluation e = EvaluateLayout(inputs, {}, *ParseLayout("000/000/000"));
    EXPECT_EQ(e.nBossDamage, 100);
    EXPECT_EQ(e.nAttackPercent, 20);
    EXPECT_EQ(e.dIgnoreDefense, 50.0);
    EXPECT_EQ(e.dScore, ComputeBaselineScore(inputs));
    for (const int position : {0, 1, 2})
        EXPECT_EQ(LineMagnitude(PotentialLineKind::OtherLine, position, {}), 0);
}

TEST(LineMagnitudes, DependOnKindAndFirstOrTrailingOnly)
{
    // Of these magnitudes 20 belongs to trailing boss lines and 35 to first lines. Attack lines
    // (12 and 9) and trailing ignore-defense lines (30) do not depend on them.
    const LineValues values{35, 20, 35};
    for (const ItemKind item : {ItemKind::Weapon, ItemKind::Secondary, ItemKind::Emblem}) {
        SCOPED_TRACE(static_cast<int>(item));
        EXPECT_EQ(LineMagnitude(PotentialLineKind::BossDamage, 0, values), 35);
        EXPECT_EQ(LineMagnitude(PotentialLineKind::BossDamage, 2, values), 20);
        EXPECT_EQ(LineMagnitude(PotentialLineKind::AttackPercent, 0, values), 12);
        EXPECT_EQ(LineMagnitude(PotentialLineKind::AttackPercent, 1, values), 9);
        EXPECT_EQ(LineMagnitude(PotentialLineKind::IgnoreDefense, 0, values), 35);
        EXPECT_EQ(LineMagnitude(PotentialLineKind::IgnoreDefense, 1, values), 30);
    }
}

} // namespace
} // namespace tarvel
