#include "stats_without_lines.h"

#include "damage_model.h"
#include "double_bits.h"
#include "layout_notation.h"
#include "layout_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tarvel {
namespace {

PotentialLayout Layout(const char* text)
{
    return *ParseLayout(text);
}

struct UnstackCase {
    const char* name;
    double ignoreDefense;
    std::int32_t magnitude;
    double expected;
};

class UnstackIgnoreDefenseCases : public testing::TestWithParam<UnstackCase> {};

TEST_P(UnstackIgnoreDefenseCases, MatchesToTheBit)
{
    const UnstackCase& c = GetParam();
    EXPECT_EQ(Bits(UnstackIgnoreDefense(c.ignoreDefense, c.magnitude)), Bits(c.expected));
}

// The stacking examples of the damage model run backwards: 66.67 stacked
// with 40 and then three 30s gives 80.00200000000001, 86.0014,
// 90.20098000000002 and 93.14068600000002. Undoing a step lands on its start
// or a few units in the last place beside it.
INSTANTIATE_TEST_SUITE_P(
    Steps, UnstackIgnoreDefenseCases,
    testing::Values(UnstackCase{"FirstLineBackToTyped", 80.00200000000001, 40, 66.67},
                    UnstackCase{"FirstTrailingLineBackExactly", 86.0014, 30, 80.00200000000001},
                    UnstackCase{"SecondTrailingLineTwoUnitsAbove", 90.20098000000002, 30, 86.00140000000003},
                    UnstackCase{"ThirdTrailingLineBackExactly", 93.14068600000002, 30, 90.20098000000002},
                    UnstackCase{"OneTrailingLineOnZero", 30.000000000000004, 30, 0.0},
                    UnstackCase{"FortyOnNinety", 94, 40, 89.99999999999999},
                    UnstackCase{"ThirtyFiveOnFifty", 67.5, 35, 50.000000000000014},
                    UnstackCase{"FullyIgnoredStaysFull", 100, 40, 100.0},
                    UnstackCase{"LessThanTheLineGoesNegative", 0, 30, -42.85714285714286}),
    [](const testing::TestParamInfo<UnstackCase>& info) { return std::string(info.param.name); });

TEST(RemoveLayoutLines, TheWindowsDefaultBestLayoutComesOffTheGameStats)
{
    // The defaults' best layout 131/131/332 on 0, 0, 66.67 shows 140, 9 and
    // 93.14068600000002. Its ignore-defense lines were stacked emblem first
    // line (40), then the trailing 1 of weapon, secondary and emblem (30 each);
    // they come off in reverse, the 40 last.
    const PotentialLayout layout = Layout("131/131/332");
    const StatsWithoutLines base = RemoveLayoutLines({140, 9, 93.14068600000002}, {}, layout);
    EXPECT_EQ(base.outOfRange, StatOutOfRange::None);
    EXPECT_EQ(base.stats.nBossDamage, 0);
    EXPECT_EQ(base.stats.nAttackPercent, 0);
    // Four units in the last place above the 66.67 the lines were stacked on.
    EXPECT_EQ(Bits(base.stats.dIgnoreDefense), Bits(66.67000000000006));
    EXPECT_EQ(Bits(base.stats.dIgnoreDefense) - Bits(66.67), 4u);
    // Stacked again as the search stacks them, they give the shown value back.
    const LayoutEvaluation again = EvaluateLayout({0, 0, base.stats.dIgnoreDefense, 300}, {}, layout);
    EXPECT_EQ(Bits(again.dIgnoreDefense), Bits(93.14068600000002));
}

TEST(RemoveLayoutLines, StackingAgainMayMissTheShownValueByOneUnit)
{
    const PotentialLayout layout = Layout("231/121/222");
    const StatsWithoutLines base = RemoveLayoutLines({240, 100, 75.5}, {35, 20, 35}, layout);
    ASSERT_EQ(base.outOfRange, StatOutOfRange::None);
    // Boss: the secondary's first line 35 and two trailing 20s.
    EXPECT_EQ(base.stats.nBossDamage, 240 - 20 - 35 - 20);
    // Attack: first lines 12 on weapon and emblem, trailing 9s on the
    // secondary and twice on the emblem. The one ignore-defense line is the
    // weapon's trailing 30.
    EXPECT_EQ(base.stats.nAttackPercent, 100 - 12 - 12 - 9 - 9 - 9);
    EXPECT_EQ(Bits(base.stats.dIgnoreDefense), Bits(64.99999999999999));
    const LayoutEvaluation again =
        EvaluateLayout({base.stats.nBossDamage, base.stats.nAttackPercent, base.stats.dIgnoreDefense, 300},
                       {35, 20, 35}, layout);
    EXPECT_EQ(again.nBossDamage, 240);
    EXPECT_EQ(again.nAttackPercent, 100);
    EXPECT_EQ(Bits(again.dIgnoreDefense), Bits(75.49999999999999));
    EXPECT_EQ(Bits(75.5) - Bits(again.dIgnoreDefense), 1u);
}

TEST(RemoveLayoutLines, EntriesOfNoneOfTheThreeEffectsTakeNothingOut)
{
    PotentialLayout layout = Layout("131/121/322");
    const auto none = static_cast<PotentialLineKind>(0);
    layout[0] = none; // the weapon's first boss line
    layout[1] = none; // the weapon's trailing ignore-defense line
    layout[5] = none; // the secondary's second trailing line, boss
    // Left: boss 30 (weapon) and 40 (secondary), attack 9 three times, the
    // emblem's first ignore-defense line.
    const StatsWithoutLines base = RemoveLayoutLines({100, 50, 88.0}, {}, layout);
    ASSERT_EQ(base.outOfRange, StatOutOfRange::None);
    EXPECT_EQ(base.stats.nBossDamage, 100 - 30 - 40);
    EXPECT_EQ(base.stats.nAttackPercent, 50 - 9 - 9 - 9);
    EXPECT_EQ(Bits(base.stats.dIgnoreDefense), Bits(UnstackIgnoreDefense(88.0, 40)));
}

struct OutOfRangeCase {
    const char* name;
    StatTotals shown;
    const char* layout;
    StatOutOfRange expected;
};

class RemoveLayoutLinesOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(RemoveLayoutLinesOutOfRange, NamesTheFirstStat)
{
    const OutOfRangeCase& c = GetParam();
    EXPECT_EQ(RemoveLayoutLines(c.shown, {}, Layout(c.layout)).outOfRange, c.expected);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 131/131/332 holds 140 of boss damage, 9 of attack and ignore-defense lines
// that leave 0 from about 79.42 shown.
INSTANTIATE_TEST_SUITE_P(
    Stats, RemoveLayoutLinesOutOfRange,
    testing::Values(OutOfRangeCase{"BossBelowItsLines", {139, 9, 95}, "131/131/332", StatOutOfRange::BossDamage},
                    OutOfRangeCase{"BossFirstAmongSeveral", {0, 0, 0}, "131/131/332", StatOutOfRange::BossDamage},
                    OutOfRangeCase{"LowestShownBoss", {INT32_MIN, 9, 95}, "131/131/332",
                                   StatOutOfRange::BossDamage},
                    OutOfRangeCase{"AttackBelowItsLines", {140, 8, 95}, "131/131/332",
                                   StatOutOfRange::AttackPercent},
                    OutOfRangeCase{"IgnoreDefenseBelowItsLines", {140, 9, 79}, "131/131/332",
                                   StatOutOfRange::IgnoreDefense},
                    OutOfRangeCase{"IgnoreDefenseAboveAll", {140, 9, 100.5}, "131/131/332",
                                   StatOutOfRange::IgnoreDefense},
                    OutOfRangeCase{"IgnoreDefenseNaN", {140, 9, kNaN}, "131/131/332",
                                   StatOutOfRange::IgnoreDefense},
                    // What these lines give on 0 comes back a hair below 0.
                    OutOfRangeCase{"ShownFromZeroComesBackBelowZero", {140, 9, 79.42}, "131/131/332",
                                   StatOutOfRange::IgnoreDefense},
                    OutOfRangeCase{"ShownFromThirtyFive", {140, 9, 86.623}, "131/131/332", StatOutOfRange::None}),
    [](const testing::TestParamInfo<OutOfRangeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
