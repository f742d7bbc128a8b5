// The re-roll plan against value iteration over every line set (no classes,
// no settling order), against a re-roll-by-re-roll simulation of the same
// plan, and on cases whose answer is known; and each item's odds.
#include "reroll_plan.h"

#include "reroll_tries.h"
#include "round_rates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace tarvel {
namespace {

// "230/131/003": digits 0-3, 0 for 기타.
PotentialLayout Layout(const std::string& text)
{
    PotentialLayout layout{};
    int index = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '3')
            layout[index++] = static_cast<PotentialLineKind>(c - '0');
    }
    EXPECT_EQ(index, kLayoutSize) << text;
    return layout;
}

std::string Digits(const ItemLines& lines)
{
    std::string text;
    for (const PotentialLineKind kind : lines)
        text += static_cast<char>('0' + static_cast<int>(kind));
    return text;
}

// Chances high enough that value iteration converges in a few thousand sweeps.
RerollOdds GenerousOdds()
{
    RerollOdds odds;
    odds.items[0] = {{30, 30, 30}, {25, 30, 30}};
    odds.items[1] = odds.items[0];
    odds.items[2] = {{0, 40, 45}, {0, 40, 40}};
    return odds;
}

const CalculationInputs kDefaults{0, 0, 66.67, 300, JobKind::OtherJob};
const CalculationInputs kDefaultsZero{0, 0, 66.67, 300, JobKind::Zero};
const LineValues kValues{40, 30, 40};

bool Relatively(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
}

// Zero's states as every pair of ordered line sets, solved by Gauss-Seidel
// value iteration of V(s) = min_k c_k + Σ_o p_k(o) · min(V(s), V(s after o))
// from V = 0 until nothing changes in its last 14 digits.
struct ZeroReference {
    std::vector<LineSetChance> pair, emblem;
    std::vector<double> value; // index pair * emblem.size() + emblem

    ZeroReference(const CalculationInputs& inputs, const RerollOdds& odds, const PlanSettings& settings)
        : pair(LineSetChances(odds, RerollItem::WeaponAndSecondary)),
          emblem(LineSetChances(odds, RerollItem::Emblem))
    {
        const double best = EvaluateLayout(inputs, kValues, FindBestLayout(inputs, kValues).aBestLayout).dScore;
        const double threshold = (best * settings.dTargetPercent) / 100.0;
        const std::size_t ne = emblem.size();
        std::vector<char> met(pair.size() * ne);
        for (std::size_t a = 0; a < pair.size(); ++a) {
            for (std::size_t e = 0; e < ne; ++e)
                met[a * ne + e] = EvaluateLayout(inputs, kValues, LayoutOf(a, e)).dScore >= threshold;
        }
        value.assign(pair.size() * ne, 0.0);
        for (int sweep = 0; sweep < 100000; ++sweep) {
            double change = 0.0;
            for (std::size_t a = 0; a < pair.size(); ++a) {
                for (std::size_t e = 0; e < ne; ++e) {
                    double& v = value[a * ne + e];
                    if (met[a * ne + e])
                        continue;
                    double viaPair = settings.aCosts[0];
                    for (std::size_t o = 0; o < pair.size(); ++o)
                        viaPair += pair[o].dChance * std::min(v, value[o * ne + e]);
                    double viaEmblem = settings.aCosts[1];
                    for (std::size_t o = 0; o < ne; ++o)
                        viaEmblem += emblem[o].dChance * std::min(v, value[a * ne + o]);
                    const double next = std::min(viaPair, viaEmblem);
                    change = std::max(change, std::fabs(next - v) / next);
                    v = next;
                }
            }
            if (change < 1e-14)
                return;
        }
        ADD_FAILURE() << "value iteration did not converge";
    }

    PotentialLayout LayoutOf(std::size_t a, std::size_t e) const
    {
        PotentialLayout layout{};
        PutRerolledLines(layout, RerollItem::WeaponAndSecondary, pair[a].lines);
        PutRerolledLines(layout, RerollItem::Emblem, emblem[e].lines);
        return layout;
    }
};

TEST(RerollPlan, AgreesWithValueIterationForZero)
{
    for (const double target : {90.0, 99.0, 100.0}) {
        PlanSettings settings;
        settings.dTargetPercent = target;
        settings.aCosts = {1.0, 2.5, 1.0};
        settings.nRuns = 1;
        const ZeroReference reference(kDefaultsZero, GenerousOdds(), settings);
        const std::size_t ne = reference.emblem.size();
        // Every fourth state, so that classes of every size are met.
        for (std::size_t s = 0; s < reference.value.size(); s += 4) {
            const PotentialLayout current = reference.LayoutOf(s / ne, s % ne);
            const RerollPlan plan = PlanRerolls(kDefaultsZero, kValues, current, GenerousOdds(), settings);
            const double expected = reference.value[s];
            EXPECT_EQ(plan.bTargetMet, expected == 0.0) << target << " " << s;
            if (!plan.bTargetMet) {
                EXPECT_TRUE(Relatively(plan.dExpectedCost, expected, 1e-11))
                    << target << " state " << s << ": " << plan.dExpectedCost << " vs " << expected;
            }
        }
    }
}

TEST(RerollPlan, TargetAlreadyMetCostsNothing)
{
    const PotentialLayout best = FindBestLayout(kDefaults, kValues).aBestLayout;
    const RerollPlan plan = PlanRerolls(kDefaults, kValues, best, RoundRates(), PlanSettings{});
    EXPECT_TRUE(plan.bTargetMet);
    EXPECT_EQ(plan.dExpectedCost, 0.0);
    EXPECT_EQ(plan.dMedianCost, 0.0);
    EXPECT_TRUE(plan.keep.empty());
}

// The target needs ignore-defense lines on the weapon, which never rolls one.
TEST(RerollPlan, TargetNoChanceReachesIsUnreachable)
{
    RerollOdds odds = RoundRates();
    odds.items[0] = {{10, 20, 0}, {6, 15, 0}};
    PlanSettings settings;
    settings.dTargetPercent = 100.0;
    const RerollPlan plan = PlanRerolls(kDefaults, kValues, Layout("222/222/222"), odds, settings);
    EXPECT_FALSE(plan.bTargetMet);
    EXPECT_FALSE(plan.bReachable);
    EXPECT_EQ(plan.dExpectedCost, std::numeric_limits<double>::infinity());
}

// The weapon and the secondary can roll only 113, 131 and 133, and only the
// emblem's best lines meet a target of 100 % beside 131 / 131: every emblem
// re-roll is a draw for those lines alone, 1/p of them, and no other item
// is worth a re-roll.
TEST(RerollPlan, SingleItemThatMatters)
{
    RerollOdds odds = RoundRates();
    odds.items[0] = {{100, 0, 0}, {50, 0, 50}};
    odds.items[1] = odds.items[0];
    PlanSettings settings;
    settings.dTargetPercent = 100.0;
    settings.aCosts = {1.0, 1.0, 3.0};
    const PotentialLayout current = Layout("131/131/222");
    const RerollPlan plan = PlanRerolls(kDefaults, kValues, current, odds, settings);
    const double best = EvaluateLayout(kDefaults, kValues, FindBestLayout(kDefaults, kValues).aBestLayout).dScore;
    double p = 0.0;
    std::vector<std::string> meeting;
    for (const LineSetChance& set : LineSetChances(odds, RerollItem::Emblem)) {
        PotentialLayout layout = current;
        PutRerolledLines(layout, RerollItem::Emblem, set.lines);
        if (EvaluateLayout(kDefaults, kValues, layout).dScore >= best) {
            p += set.dChance;
            meeting.push_back(Digits(set.lines));
        }
    }
    EXPECT_EQ(meeting, (std::vector<std::string>{"323", "332"}));
    ASSERT_TRUE(plan.bReachable);
    EXPECT_EQ(plan.firstItem, RerollItem::Emblem);
    EXPECT_FALSE(plan.bFirstItemTied);
    EXPECT_TRUE(Relatively(plan.dExpectedCost, 3.0 / p, 1e-12));
    EXPECT_TRUE(Relatively(plan.dExpectedRerolls, 1.0 / p, 1e-12));
    std::vector<std::string> keep;
    for (const ItemLines& lines : plan.keep)
        keep.push_back(Digits(lines));
    EXPECT_EQ(keep, meeting);
}

TEST(RerollPlan, StartingWithEachItem)
{
    PlanSettings settings;
    settings.aCosts = {1.0, 4.0, 2.0};
    const RerollPlan plan = PlanRerolls(kDefaults, kValues, Layout("222/222/222"), RoundRates(), settings);
    ASSERT_EQ(plan.startWith.size(), 3u);
    double least = plan.startWith[0].dExpectedCost;
    for (const ItemStart& start : plan.startWith) {
        least = std::min(least, start.dExpectedCost);
        if (start.item == plan.firstItem) {
            EXPECT_EQ(start.dExpectedCost, plan.dExpectedCost);
            EXPECT_TRUE(start.bStartsBest);
        }
    }
    EXPECT_TRUE(Relatively(least, plan.dExpectedCost, 1e-12));
    EXPECT_FALSE(plan.keep.empty());
    // More than one item marked tied exactly when the order does not matter.
    const auto tied = std::count_if(plan.startWith.begin(), plan.startWith.end(),
                                    [](const ItemStart& start) { return start.bStartsBest; });
    EXPECT_EQ(tied > 1, plan.bFirstItemTied);
}

// When every item must improve on its own, any order costs the same.
TEST(RerollPlan, ItemsThatStartEquallyWellAreTied)
{
    RerollOdds odds = RoundRates();
    odds.items[1] = odds.items[0];
    const RerollPlan plan = PlanRerolls(kDefaults, kValues, Layout("222/222/332"), odds, PlanSettings{});
    EXPECT_TRUE(plan.bFirstItemTied);
    EXPECT_EQ(plan.firstItem, RerollItem::Weapon);
    // The emblem's lines are the best already: re-rolling it first costs a try.
    ASSERT_EQ(plan.startWith.size(), 3u);
    EXPECT_TRUE(plan.startWith[0].bStartsBest);
    EXPECT_TRUE(plan.startWith[1].bStartsBest);
    EXPECT_FALSE(plan.startWith[2].bStartsBest);
}

TEST(RerollPlan, ExpectedRerollsAreTheCostWhenEveryReRollCostsOne)
{
    const RerollPlan plan = PlanRerolls(kDefaults, kValues, Layout("200/020/003"), RoundRates(), PlanSettings{});
    EXPECT_TRUE(Relatively(plan.dExpectedRerolls, plan.dExpectedCost, 1e-12));
}

// The same figures to the bit on every platform the tests run on.
TEST(RerollPlan, SameBitsEverywhere)
{
    PlanSettings settings;
    settings.nSeed = 7;
    settings.aCosts = {1.5, 0.7};
    settings.dTargetPercent = 97.5;
    const RerollPlan plan =
        PlanRerolls(kDefaultsZero, kValues, Layout("220/220/300"), RoundRates(), settings);
    EXPECT_EQ(plan.dExpectedCost, 2704.7201652892545);
    EXPECT_EQ(plan.dExpectedRerolls, 2133.046123573396);
    EXPECT_EQ(plan.dMedianCost, 2031.7);
    EXPECT_EQ(plan.dP90Cost, 5588.2);
    EXPECT_EQ(plan.firstItem, RerollItem::WeaponAndSecondary);
}

// The plan's percentiles against re-rolling one re-roll at a time with the
// full chances, keeping what the plan says to keep. With 10,000 runs the
// median lies between the 49th and 51st percentiles and the 90th
// percentile's estimate between the 89.4th and 90.6th, 95 times in 100; the
// fixed seeds make this check the same every time.
TEST(RerollPlan, PercentilesAgreeWithAStepByStepSimulation)
{
    const RerollOdds odds = GenerousOdds();
    PlanSettings settings;
    settings.dTargetPercent = 97.0;
    settings.aCosts = {1.0, 2.0, 1.0};
    const PotentialLayout start = Layout("200/200/020");
    const RerollPlan plan = PlanRerolls(kDefaultsZero, kValues, start, odds, settings);
    ASSERT_TRUE(plan.bReachable);

    std::map<PotentialLayout, RerollPlan> plans;
    PlanSettings quick = settings;
    quick.nRuns = 1;
    const auto planAt = [&](const PotentialLayout& layout) -> const RerollPlan& {
        auto found = plans.find(layout);
        if (found == plans.end())
            found = plans.emplace(layout, PlanRerolls(kDefaultsZero, kValues, layout, odds, quick)).first;
        return found->second;
    };
    PlanRandom random(12345);
    std::vector<double> costs;
    for (int run = 0; run < 20000; ++run) {
        PotentialLayout layout = start;
        double cost = 0.0;
        for (const RerollPlan* at = &planAt(layout); !at->bTargetMet; at = &planAt(layout)) {
            const RerollItem item = at->firstItem;
            cost += item == RerollItem::Emblem ? settings.aCosts[1] : settings.aCosts[0];
            const std::vector<LineSetChance> sets = LineSetChances(odds, item);
            double pick = random.NextUnit();
            std::size_t o = 0;
            while (o + 1 < sets.size() && pick >= sets[o].dChance)
                pick -= sets[o++].dChance;
            if (std::find(at->keep.begin(), at->keep.end(), sets[o].lines) != at->keep.end())
                PutRerolledLines(layout, item, sets[o].lines);
        }
        costs.push_back(cost);
    }
    const auto share = [&](auto&& counts) {
        return static_cast<double>(std::count_if(costs.begin(), costs.end(), counts)) / costs.size();
    };
    const double m = plan.dMedianCost, p90 = plan.dP90Cost;
    EXPECT_LE(share([&](double c) { return c < m; }), 0.5 + 0.02) << m;
    EXPECT_GE(share([&](double c) { return c <= m; }), 0.5 - 0.02) << m;
    EXPECT_LE(share([&](double c) { return c < p90; }), 0.9 + 0.015) << p90;
    EXPECT_GE(share([&](double c) { return c <= p90; }), 0.9 - 0.015) << p90;
}

// A weapon whose first line is a boss line 10 % of the time and whose
// trailing lines are never one of the three: against 222 on every item only
// 100 beats the current lines, and the weapon's best lines never come.
TEST(ItemOdds, HandCountedWeapon)
{
    RerollOdds odds = RoundRates();
    odds.items[0] = {{10, 0, 0}, {0, 0, 0}};
    const std::vector<ItemOdds> all = FindItemOdds(kDefaults, kValues, Layout("222/222/222"), odds);
    ASSERT_EQ(all.size(), 3u);
    const ItemOdds& weapon = all[0];
    EXPECT_EQ(weapon.item, RerollItem::Weapon);
    EXPECT_EQ(weapon.dBetter, 0.1);
    EXPECT_EQ(weapon.expectedRerolls, 10.0);
    EXPECT_EQ(weapon.rerollsFor50, 7u);  // 0.9^6 > 0.5 >= 0.9^7
    EXPECT_EQ(weapon.rerollsFor90, 22u); // 0.9^21 > 0.1 >= 0.9^22
    EXPECT_EQ(weapon.dBest, 0.0);
    EXPECT_FALSE(weapon.expectedRerollsBest.has_value());
}

// Against no defense only boss and attack lines count: a weapon that rolls
// 112, 121 and 122 a third of the time each beats 222 every time, and its
// best lines, 112 and 121, come two times in three.
TEST(ItemOdds, HandCountedBest)
{
    RerollOdds odds = RoundRates();
    odds.items[0] = {{100, 0, 0}, {50, 50, 0}};
    const CalculationInputs noDefense{0, 0, 66.67, 0, JobKind::OtherJob};
    const ItemOdds weapon = FindItemOdds(noDefense, kValues, Layout("222/222/222"), odds)[0];
    EXPECT_EQ(weapon.dBetter, (0.125 / 0.375 + 0.125 / 0.375) + 0.125 / 0.375);
    EXPECT_EQ(weapon.dBest, 0.125 / 0.375 + 0.125 / 0.375);
    EXPECT_EQ(weapon.expectedRerollsBest, 1.0 / weapon.dBest);
    EXPECT_EQ(weapon.rerollsBestFor50, 1u);
    EXPECT_EQ(weapon.rerollsBestFor90, 3u); // (1/3)^2 > 0.1 >= (1/3)^3
}

TEST(ItemOdds, NoBetterResultHasNoCounts)
{
    const PotentialLayout best = FindBestLayout(kDefaults, kValues).aBestLayout;
    for (const ItemOdds& odds : FindItemOdds(kDefaults, kValues, best, RoundRates())) {
        EXPECT_EQ(odds.dBetter, 0.0);
        EXPECT_FALSE(odds.expectedRerolls.has_value());
        EXPECT_FALSE(odds.rerollsFor50.has_value());
        EXPECT_GT(odds.dBest, 0.0);
        EXPECT_TRUE(odds.rerollsBestFor90.has_value());
    }
}

struct TriesCase {
    const char* name;
    double p;
    double level;
    std::optional<std::uint64_t> tries;
};

class Tries : public testing::TestWithParam<TriesCase> {};

TEST_P(Tries, SmallestCountThatReachesTheLevel)
{
    EXPECT_EQ(TriesToReach(GetParam().p, GetParam().level), GetParam().tries);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Tries,
    testing::Values(TriesCase{"Certain", 1.0, 0.9, 1u}, TriesCase{"HalfForHalf", 0.5, 0.5, 1u},
                    TriesCase{"HalfForNinety", 0.5, 0.9, 4u}, TriesCase{"LevelZero", 0.01, 0.0, 1u},
                    TriesCase{"OnePercentForHalf", 0.01, 0.5, 69u}, // 0.99^68 > 0.5 >= 0.99^69
                    TriesCase{"Rare", 1e-6, 0.9, 2302584u},
                    TriesCase{"TooRareForADouble", 1e-17, 0.5, std::nullopt}),
    [](const testing::TestParamInfo<TriesCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
