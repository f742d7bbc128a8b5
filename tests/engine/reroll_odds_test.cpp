// The chances of one re-roll's line sets, from the chances typed per line,
// and the rules those chances must keep.
#include "reroll_odds.h"

#include "round_rates.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarvel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each kind becomes one character, so comparing these strings compares line sets entry by entry in
// the order of the kinds.
std::string Digits(const std::array<PotentialLineKind, kLinesPerItem>& lines)
{
    std::string text;
    for (const PotentialLineKind kind : lines)
        text += static_cast<char>('0' + static_cast<int>(kind));
    return text;
}

double ChanceOf(const std::vector<LineSetChance>& sets, const std::string& digits)
{
    for (const LineSetChance& set : sets) {
        if (Digits(set.lines) == digits)
            return set.dChance;
    }
    // A function that returns a value cannot use the fatal assertions, so the failure is recorded
    // and NaN returned; NaN equals nothing, so the caller's EXPECT_EQ fails as well.
    ADD_FAILURE() << digits << " is not among the line sets";
    return kNaN;
}

TEST(LineSetChances, EveryShownLineSetInVisitingOrder)
{
    const RerollOdds odds = RoundRates();
    const std::vector<LineSetChance> weapon = LineSetChances(odds, RerollItem::Weapon);
    const std::vector<LineSetChance> emblem = LineSetChances(odds, RerollItem::Emblem);
    // Four kinds on three lines make 64 sets, less 111 and 333 for the weapon. The emblem has no
    // boss lines: 3^3 = 27 less 333 leaves 26, and 002 follows 000 directly because 001 is no
    // candidate.
    ASSERT_EQ(weapon.size(), 62u);
    ASSERT_EQ(emblem.size(), 26u);
    EXPECT_EQ(Digits(weapon.front().lines), "000");
    EXPECT_EQ(Digits(weapon.back().lines), "332");
    EXPECT_EQ(Digits(emblem.front().lines), "000");
    EXPECT_EQ(Digits(emblem[1].lines), "002");
    EXPECT_EQ(Digits(emblem.back().lines), "332");
    // Strictly ascending order also rules out duplicates.
    for (std::size_t i = 1; i < weapon.size(); ++i)
        EXPECT_LT(Digits(weapon[i - 1].lines), Digits(weapon[i].lines));
    for (const char* shownNever : {"111", "333"}) {
        for (const LineSetChance& set : weapon)
            EXPECT_NE(Digits(set.lines), shownNever);
    }
}

// A weapon whose first line is 10 % boss and whose trailing lines are never
// one of the three: only 000 and 100 can come.
TEST(LineSetChances, FirstLineBossOnly)
{
    RerollOdds odds;
    // The first braces hold the first line's chances, the second those of both trailing lines, in
    // percent for boss, attack and ignore defense. What is missing to 100 falls to the other line,
    // here 90 % on the first line and all of the trailing ones.
    odds.items[0] = {{10, 0, 0}, {0, 0, 0}};
    const std::vector<LineSetChance> sets = LineSetChances(odds, RerollItem::Weapon);
    EXPECT_EQ(ChanceOf(sets, "000"), 0.9);
    EXPECT_EQ(ChanceOf(sets, "100"), 0.1);
    // Sets that cannot come stay in the list with a chance of exactly 0, so its length does not
    // depend on the chances.
    for (const LineSetChance& set : sets) {
        if (Digits(set.lines) != "000" && Digits(set.lines) != "100") {
            EXPECT_EQ(set.dChance, 0.0) << Digits(set.lines);
        }
    }
}

// Half of every line is a boss line: 111 comes 1/8 of the time, the game
// rolls it again, so the other outcomes share its 1/8 in proportion.
TEST(LineSetChances, IllegalGroupsDropOutAndTheRestScaleUp)
{
    RerollOdds odds;
    // Each of the eight outcomes has 0.5^3 = 0.125. Without 111 the legal ones add up to 0.875, so
    // each becomes 0.125 / 0.875, about 0.143. Halves are exact in binary, which lets the test
    // compare without a tolerance.
    odds.items[0] = {{50, 0, 0}, {50, 0, 0}};
    const std::vector<LineSetChance> sets = LineSetChances(odds, RerollItem::Weapon);
    EXPECT_EQ(ChanceOf(sets, "000"), 0.125 / 0.875);
    EXPECT_EQ(ChanceOf(sets, "110"), 0.125 / 0.875);
    EXPECT_EQ(ChanceOf(sets, "010"), 0.125 / 0.875);
    // The emblem never rolls 333 either.
    odds.items[2] = {{0, 0, 50}, {0, 0, 50}};
    EXPECT_EQ(ChanceOf(LineSetChances(odds, RerollItem::Emblem), "330"), 0.125 / 0.875);
}

TEST(LineSetChances, ZerosPairRollsWithTheWeaponsChances)
{
    RerollOdds odds = RoundRates();
    // The secondary gets chances of its own, a first line that is always boss, to show that the
    // pair does not read them.
    odds.items[1] = {{100, 0, 0}, {0, 0, 0}};
    const std::vector<LineSetChance> pair = LineSetChances(odds, RerollItem::WeaponAndSecondary);
    const std::vector<LineSetChance> weapon = LineSetChances(odds, RerollItem::Weapon);
    ASSERT_EQ(pair.size(), weapon.size());
    for (std::size_t i = 0; i < pair.size(); ++i) {
        EXPECT_EQ(pair[i].lines, weapon[i].lines);
        EXPECT_EQ(pair[i].dChance, weapon[i].dChance);
    }
}

struct OddsCase {
    const char* name;
    ItemKind item;
    int line; // 0 first, 1 trailing
    LineChances chances;
    JobKind job;
    OddsRule rule;
};

class OddsRules : public testing::TestWithParam<OddsCase> {};

TEST_P(OddsRules, NameTheItemTheLineAndTheRule)
{
    const OddsCase& c = GetParam();
    // Starting from valid rates and replacing one line's chances means that only this line can
    // break a rule.
    RerollOdds odds = RoundRates();
    ItemChances& item = odds.items[static_cast<int>(c.item)];
    (c.line == 0 ? item.first : item.trailing) = c.chances;
    const OddsCheck check = CheckOdds(odds, c.job);
    EXPECT_EQ(check.rule, c.rule);
    if (c.rule != OddsRule::Valid) {
        EXPECT_EQ(check.item, c.item);
        EXPECT_EQ(check.line, c.rule == OddsRule::NoLegalOutcome ? 0 : c.line);
    }
}

// Every weapon line 100 % boss: the only outcome is 111, which the game never shows.
const RerollOdds kAllBossWeapon = [] {
    RerollOdds odds = RoundRates();
    odds.items[0] = {{100, 0, 0}, {100, 0, 0}};
    return odds;
}();

// The range is checked before the sum: 100.5 on one kind also exceeds 100 in total but must report
// OutOfRange. A sum of exactly 100 is accepted, 60 + 40.5 is not. For Zero even a NaN on the
// secondary passes, as that item is never read.
INSTANTIATE_TEST_SUITE_P(
    Chances, OddsRules,
    testing::Values(
        OddsCase{"Typical", ItemKind::Weapon, 0, {10, 20, 5}, JobKind::OtherJob, OddsRule::Valid},
        OddsCase{"LineOfOneKindOnly", ItemKind::Secondary, 1, {0, 100, 0}, JobKind::OtherJob, OddsRule::Valid},
        OddsCase{"NaN", ItemKind::Secondary, 1, {kNaN, 0, 0}, JobKind::OtherJob, OddsRule::NotFinite},
        OddsCase{"Infinite", ItemKind::Emblem, 0, {0, kInf, 0}, JobKind::OtherJob, OddsRule::NotFinite},
        OddsCase{"Negative", ItemKind::Weapon, 1, {0, -0.5, 0}, JobKind::OtherJob, OddsRule::OutOfRange},
        OddsCase{"Above100", ItemKind::Weapon, 0, {0, 0, 100.5}, JobKind::OtherJob, OddsRule::OutOfRange},
        OddsCase{"SumAbove100", ItemKind::Emblem, 1, {0, 60, 40.5}, JobKind::OtherJob, OddsRule::SumAbove100},
        OddsCase{"SumOf100", ItemKind::Weapon, 1, {50, 25, 25}, JobKind::OtherJob, OddsRule::Valid},
        OddsCase{"BossOnEmblem", ItemKind::Emblem, 0, {1, 0, 0}, JobKind::OtherJob, OddsRule::BossOnEmblem},
        OddsCase{"OnlyIgnoreDefenseOnEmblem", ItemKind::Emblem, 0, {0, 0, 100}, JobKind::OtherJob,
                 OddsRule::Valid},
        OddsCase{"ZeroReadsNoSecondary", ItemKind::Secondary, 0, {kNaN, 0, 0}, JobKind::Zero, OddsRule::Valid}),
    [](const testing::TestParamInfo<OddsCase>& info) { return std::string(info.param.name); });

TEST(OddsRules, NoLegalOutcomeNamesTheItem)
{
    // Each single line is valid here, since 100 is in range and the sum is not above 100. Only the
    // group fails: 111 takes the whole chance, and nothing legal is left to scale up. The emblem
    // below does the same with 333.
    const OddsCheck check = CheckOdds(kAllBossWeapon, JobKind::OtherJob);
    EXPECT_EQ(check.rule, OddsRule::NoLegalOutcome);
    EXPECT_EQ(check.item, ItemKind::Weapon);

    RerollOdds emblem = RoundRates();
    emblem.items[2] = {{0, 0, 100}, {0, 0, 100}};
    EXPECT_EQ(CheckOdds(emblem, JobKind::OtherJob).rule, OddsRule::NoLegalOutcome);
    EXPECT_EQ(CheckOdds(emblem, JobKind::OtherJob).item, ItemKind::Emblem);
}

} // namespace
} // namespace tarvel
