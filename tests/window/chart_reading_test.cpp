// Reading a point of the defense chart: by position, by key, and its text.

#include "chart_reading.h"
#include "layout_notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace tarvel;

constexpr LineValues kDefaultValues{40, 30, 40};
const CalculationInputs kWorkedExample{200, 50, 85.0, 300, JobKind::OtherJob};

// The sweep is computed once for the whole suite and the tests only read it, while each test lays
// out its own chart. GoogleTest runs SetUpTestSuite before it builds the first fixture object, so
// the chart's initialiser finds the sweep filled.
class ChartReadingTest : public testing::Test {
protected:
    static void SetUpTestSuite() { sweep = SweepForChart(kWorkedExample, kDefaultValues); }

    static inline DefenseSweep sweep;
    DefenseChart chart = LayOutDefenseChart(sweep, 300, 630.0, 12.0);
};

TEST_F(ChartReadingTest, TheTypedDefenseReadsAsTheWindowsResult)
{
    const std::size_t point = TypedDefensePoint(sweep, chart);
    const ChartReading reading = ReadChartPoint(sweep, chart, point);
    EXPECT_EQ(reading.nDefense, 300);
    EXPECT_EQ(reading.x, chart.markerX);
    // The layout and gain that tarvel-cli gives for the worked example.
    EXPECT_EQ(reading.text, "방어율 300%  131/131/322  상승률 159.153%");
    EXPECT_EQ(reading.y, ChartY(chart, sweep.points[point].result.dDamageGain));
}

TEST_F(ChartReadingTest, EveryPointIsNearestToItsOwnPlace)
{
    // Half the width of one percent of defense, which is half the gap between neighbouring points.
    // A position 0.9 of that away is 0.45 of a gap from its own point and 0.55 from the next, so
    // it must still read as its own.
    const double halfDefense = (chart.plotRight - chart.plotLeft) / chart.nMaxDefense / 2.0;
    for (std::size_t point = 0; point < sweep.points.size(); ++point) {
        const double x = ReadChartPoint(sweep, chart, point).x;
        EXPECT_EQ(PointNearestTo(sweep, chart, x), point);
        EXPECT_EQ(PointNearestTo(sweep, chart, x - 0.9 * halfDefense), point);
        EXPECT_EQ(PointNearestTo(sweep, chart, x + 0.9 * halfDefense), point);
    }
    // Beyond the outermost points there is no further neighbour, so the chart's edges read as the
    // first and the last point.
    EXPECT_EQ(PointNearestTo(sweep, chart, 0.0), 0u);
    EXPECT_EQ(PointNearestTo(sweep, chart, chart.width), sweep.points.size() - 1);
}

struct KeyCase {
    std::string name;
    std::u16string key;
    std::size_t from;
    std::optional<std::size_t> expected;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

constexpr std::size_t kCount = 401;

// A page is ten points, and moves are held within 0 and kCount - 1. Indexes are unsigned, so
// PageDown from 4 must be stopped before 4 - 10 wraps round to a huge number; PageUp from 395
// would give 405 and stops at 400. Keys that don't move the point give no value, which differs
// from staying put at an end.
const KeyCase kKeyCases[] = {
    {"RightOneOn", u"ArrowRight", 300, 301},
    {"UpOneOn", u"ArrowUp", 300, 301},
    {"LeftOneBack", u"ArrowLeft", 300, 299},
    {"DownOneBack", u"ArrowDown", 300, 299},
    {"PageUpTenOn", u"PageUp", 300, 310},
    {"PageDownTenBack", u"PageDown", 300, 290},
    {"HomeToTheFirst", u"Home", 300, 0},
    {"EndToTheLast", u"End", 300, 400},
    {"LeftStopsAtTheFirst", u"ArrowLeft", 0, 0},
    {"RightStopsAtTheLast", u"ArrowRight", 400, 400},
    {"PageDownStopsAtTheFirst", u"PageDown", 4, 0},
    {"PageUpStopsAtTheLast", u"PageUp", 395, 400},
    {"OtherKeysReadNothing", u"Enter", 300, std::nullopt},
    {"TabReadsNothing", u"Tab", 300, std::nullopt},
    {"LettersReadNothing", u"a", 300, std::nullopt},
};

class ChartKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ChartKeyTest, MovesThePoint)
{
    EXPECT_EQ(PointAfterKey(GetParam().key, GetParam().from, kCount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChartKeyTest, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return info.param.name; });

struct GainTextCase {
    std::string name;
    CalculationInputs inputs;
    std::int32_t defense;
    // Only the start of the gain's text: the finite case stops before its number.
    std::string gainText;
    // Made undefined (0/0), which no accepted input gives.
    bool undefined;
};

void PrintTo(const GainTextCase& row, std::ostream* out) { *out << row.name; }

const GainTextCase kGainTextCases[] = {
    {"Finite", kWorkedExample, 0, "상승률 ", false},
    {"Infinite", {0, 0, 60.0, 800, JobKind::OtherJob}, 300, "상승률 무한대", false},
    {"Undefined", kWorkedExample, 200, "상승률 정의되지 않음", true},
    // Above the scale, on its top edge, and read as its value, short.
    {"NearlyZeroBaseline", {0, 0, 90.0, 1000, JobKind::OtherJob}, 1000, "상승률 93.6경%", false},
};

class ChartGainTextTest : public testing::TestWithParam<GainTextCase> {};

TEST_P(ChartGainTextTest, GainsReadAsWhatTheyMean)
{
    DefenseSweep sweep = SweepForChart(GetParam().inputs, kDefaultValues);
    // A sweep holds one point per whole percent from 0, so the defense is also its index.
    const auto point = static_cast<std::size_t>(GetParam().defense);
    // The gain is replaced before the layout is made, so that the chart too is built from a sweep
    // with an undefined point.
    if (GetParam().undefined)
        sweep.points[point].result.dDamageGain = std::nan("");
    const DefenseChart chart = LayOutDefenseChart(sweep, GetParam().inputs.nMonsterDefense, 630.0, 12.0);
    const ChartReading reading = ReadChartPoint(sweep, chart, point);
    const std::string layout = FormatLayout(sweep.points[point].result.aBestLayout);
    const std::string start = "방어율 " + std::to_string(GetParam().defense) + "%  " + layout + "  " + GetParam().gainText;
    EXPECT_EQ(reading.text.substr(0, start.size()), start);
    EXPECT_EQ(reading.y.has_value(), !GetParam().undefined);
    // Infinite gains have a height as well, but only finite ones above gainHigh are checked for
    // their place at the last tick.
    if (reading.y && std::isfinite(sweep.points[point].result.dDamageGain) &&
        sweep.points[point].result.dDamageGain > chart.gainHigh) {
        EXPECT_EQ(*reading.y, chart.yTicks.back().position);
    }
}

INSTANTIATE_TEST_SUITE_P(Gains, ChartGainTextTest, testing::ValuesIn(kGainTextCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
