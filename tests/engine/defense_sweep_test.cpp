// The defense sweep: every point bit for bit FindBestLayout's at that defense
// (or the restricted search's), and the intervals the runs of equal layouts.
#include "comparison_text.h"
#include "defense_sweep.h"
#include "layout_notation.h"
#include "lines_test_inputs.h"
#include "reference_lines.h"
#include "same_results.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

using testing_inputs::kNamedInputs;
using testing_inputs::NamedInputs;

// Both ends are inclusive, but `to` is visited only if the steps land on it: 0 to 993 by 7 ends at
// 987.
struct Steps {
    std::int32_t from;
    std::int32_t to;
    std::int32_t step;
};

// The searches one at a time, and their runs of equal layouts.
DefenseSweep SweepBySearches(const CalculationInputs& inputs, const LineValues& values, Steps s)
{
    DefenseSweep sweep;
    for (std::int32_t defense = s.from; defense <= s.to; defense += s.step) {
        // A copy for each point, so the caller's own defense value has no influence on the sweep.
        CalculationInputs at = inputs;
        at.nMonsterDefense = defense;
        sweep.points.push_back({defense, FindBestLayout(at, values)});
        const std::size_t index = sweep.points.size() - 1;
        const PotentialLayout& layout = sweep.points.back().result.aBestLayout;
        // Only the latest interval is compared. A layout that comes back after another one
        // therefore opens a new interval instead of extending its old one.
        if (sweep.intervals.empty() || sweep.intervals.back().layout != layout)
            sweep.intervals.push_back({defense, defense, layout, index, index});
        // Runs for new and continued intervals alike. nTo is thus the last defense tried with this
        // layout, not the value just before the next interval.
        sweep.intervals.back().nTo = defense;
        sweep.intervals.back().lastPoint = index;
    }
    return sweep;
}

class DefenseSweepPoints : public testing::TestWithParam<NamedInputs> {};

TEST_P(DefenseSweepPoints, EachPointIsTheSearchAtItsDefense)
{
    const NamedInputs& p = GetParam();
    // The step sets cover every defense, starts and ends off the grid, a step past the end that
    // leaves one point, a step that hits exactly both ends, and an empty range width.
    for (const Steps s : {Steps{0, 1000, 1}, Steps{3, 1000, 7}, Steps{0, 993, 7}, Steps{300, 1000, 1000},
                          Steps{0, 1000, 1000}, Steps{1000, 1000, 1}}) {
        const DefenseSweep sweep = SweepMonsterDefense(p.inputs, p.values, s.from, s.to, s.step);
        ASSERT_TRUE(SameSweep(sweep, SweepBySearches(p.inputs, p.values, s)))
            << s.from << ":" << s.to << ":" << s.step;
    }
}

TEST_P(DefenseSweepPoints, RestrictedPointsAreTheRestrictedWalks)
{
    const NamedInputs& p = GetParam();
    // The escapes keep two question marks followed by a slash from being read as the trigraph for
    // a backslash.
    for (const char* text : {"13\?/\?\?\?/332", "\?\?\?/\?\?\?/\?\?\?", "\?\?3/1\?\?/\?2\?", "131/131/\?\?\?"}) {
        // The texts have to be valid patterns, because the result is dereferenced directly.
        const LayoutPattern pattern = *ParsePattern(text);
        const DefenseSweep sweep = SweepMonsterDefense(p.inputs, p.values, pattern, 0, 1000, 37);
        // The expected sweep comes from the reference walk, as SweepBySearches takes no pattern.
        // Steps of 37 end at 999.
        ASSERT_TRUE(SameSweep(sweep, reference::SweepMonsterDefenseByWalk(p.inputs, p.values, pattern, 0, 1000, 37)))
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DefenseSweepPoints, testing::ValuesIn(kNamedInputs),
                         [](const testing::TestParamInfo<NamedInputs>& info) { return std::string(info.param.name); });

// With 보공+댐퍼 200, 공퍼 50 and 방무 85 the best layout changes 10 times
// between defense 0 and 1000.
TEST(DefenseSweepExample, TenChangesFromLowToHighDefense)
{
    const DefenseSweep sweep = SweepMonsterDefense({200, 50, 85, 300, JobKind::OtherJob}, {40, 30, 40}, 0, 1000, 1);
    ASSERT_EQ(sweep.points.size(), 1001u);
    // Ten changes make eleven runs.
    ASSERT_EQ(sweep.intervals.size(), 11u);
    // No ignore-defense line (3) at defense 0; the last interval below has five of them.
    EXPECT_EQ(FormatLayout(sweep.intervals.front().layout), "121/121/222");
    EXPECT_EQ(sweep.intervals.front().nFrom, 0);
    EXPECT_EQ(sweep.intervals.front().nTo, 91);
    EXPECT_EQ(FormatLayout(sweep.intervals.back().layout), "331/311/332");
    EXPECT_EQ(sweep.intervals.back().nTo, 1000);
    std::vector<std::string> rows;
    for (const DefenseInterval& interval : sweep.intervals)
        rows.push_back(FormatIntervalRow(sweep, interval));
    // The row is looked up by its full text, so its position among the intervals is left open.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "방어율 258~317%  131/131/322  상승률 137.482~169.405%"), rows.end());
}

} // namespace
} // namespace tarvel
