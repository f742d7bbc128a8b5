// The tables filled for some entries only: each needed entry, with whatever
// else is needed or not, is bit for bit the entry of the whole tables.
#include "factor_tables.h"
#include "lines_test_inputs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace tarvel {
namespace {

using testing_inputs::NamedInputs;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class NeededFactors : public testing::TestWithParam<NamedInputs> {};

// Single entries (the last of a row needs the whole row before it), every
// entry, and random sets.
std::vector<detail::NeededEntries> SomeNeededEntries()
{
    constexpr detail::EntrySet kAll = (detail::EntrySet{1} << detail::kLineCountPairs) - 1;
    std::vector<detail::NeededEntries> sets{{kAll, kAll, kAll}};
    for (int i = 0; i < detail::kLineCountPairs; ++i) {
        const detail::EntrySet one = detail::EntrySet{1} << i;
        sets.push_back({one, one, one});
    }
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<detail::EntrySet> entries(0, kAll);
    for (int i = 0; i < 100; ++i)
        sets.push_back({entries(rng), entries(rng), entries(rng)});
    return sets;
}

TEST_P(NeededFactors, AreTheWholeTablesEntries)
{
    const NamedInputs& p = GetParam();
    detail::FactorTables whole;
    detail::FillFactorTables(p.inputs, p.values, whole);
    for (const detail::NeededEntries& needed : SomeNeededEntries()) {
        detail::FactorTables some;
        detail::FillNeededFactors(p.inputs, p.values, needed, some);
        for (int i = 0; i < detail::kLineCountPairs; ++i) {
            if ((needed.ignoreDefense >> i & 1) != 0) {
                ASSERT_TRUE(SameBits(some.ignoreDefense[i], whole.ignoreDefense[i])) << i;
                ASSERT_TRUE(SameBits(some.defenseFactor[i], whole.defenseFactor[i])) << i;
            }
            if ((needed.boss >> i & 1) != 0) {
                ASSERT_EQ(some.bossTotal[i], whole.bossTotal[i]) << i;
                ASSERT_TRUE(SameBits(some.bossFactor[i], whole.bossFactor[i])) << i;
            }
            if ((needed.attack >> i & 1) != 0) {
                ASSERT_EQ(some.attackTotal[i], whole.attackTotal[i]) << i;
                ASSERT_TRUE(SameBits(some.attackFactor[i], whole.attackFactor[i])) << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, NeededFactors, testing::ValuesIn(testing_inputs::kNamedInputs),
                         [](const testing::TestParamInfo<NamedInputs>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
