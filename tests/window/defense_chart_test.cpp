// The chart under the web page's results, as the page draws it.

#include "comparison_text.h"
#include "defense_chart.h"
#include "layout_notation.h"
#include "printf_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

// Checks the defense chart as laid-out data, before any drawing. A typed defense first gives the
// end of the axis; then each chart case runs a sweep over all defenses up to that end, and the
// layout turns the sweep into bands, a curve, ticks and labels in pixels. The fixture does both
// steps, so the parameterized tests only compare the finished chart with the sweep it came from.
// The last tests alter a sweep by hand to make gaps, and measure the contrast of the band colours.
struct MaxDefenseCase {
    std::string name;
    std::int32_t typed;
    std::int32_t expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const MaxDefenseCase& row, std::ostream* out) { *out << row.name; }

// The rows sit on both sides of each limit. 319 gives 398.75, which the floor lifts to 400; 321
// gives 401.25, rounded up to 402; 801 gives 1001.25, cut to 1000.
const MaxDefenseCase kMaxDefenseCases[] = {
    {"NoDefense", 0, 400},
    {"QuarterMoreJustBelow400", 319, 400},
    {"QuarterMoreExactly400", 320, 400},
    {"QuarterMoreRoundedUp", 321, 402},
    {"QuarterMoreWhole", 400, 500},
    {"QuarterMoreJustBelow1000", 799, 999},
    {"QuarterMoreExactly1000", 800, 1000},
    {"CappedAt1000", 801, 1000},
    {"HighestDefense", 1000, 1000},
};

class ChartMaxDefenseTest : public testing::TestWithParam<MaxDefenseCase> {};

TEST_P(ChartMaxDefenseTest, LargerOf400AndAQuarterMoreAtMost1000)
{
    EXPECT_EQ(ChartMaxDefense(GetParam().typed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Defenses, ChartMaxDefenseTest, testing::ValuesIn(kMaxDefenseCases),
                         [](const auto& info) { return info.param.name; });

// Inputs with the chart's size: the wide window's (12 px text) and a phone's
// (16 px text).
struct ChartCase {
    // Serves both as the test's suffix and as the key of the sweep cache, so two rows must not
    // share a name.
    std::string name;
    CalculationInputs inputs;
    LineValues values;
    double width;
    double fontSize;
};

void PrintTo(const ChartCase& row, std::ostream* out) { *out << row.name; }

constexpr LineValues kDefaultValues{40, 30, 40};

const ChartCase kChartCases[] = {
    {"WorkedExampleWide", {200, 50, 85.0, 300, JobKind::OtherJob}, kDefaultValues, 630.0, 12.0},
    {"WorkedExampleOnAPhone", {200, 50, 85.0, 300, JobKind::OtherJob}, kDefaultValues, 336.0, 16.0},
    {"DefaultsWide", {}, kDefaultValues, 630.0, 12.0},
    {"ZeroJobOtherMagnitudes", {120, 30, 90.5, 300, JobKind::Zero}, {30, 20, 35}, 630.0, 12.0},
    {"HighDefenseToTheCap", {2000, 1000, 100.0, 1000, JobKind::OtherJob}, kDefaultValues, 336.0, 16.0},
    {"InfiniteGains", {0, 0, 60.0, 800, JobKind::OtherJob}, kDefaultValues, 630.0, 12.0},
    {"NoStatsAtAll", {0, 0, 0.0, 0, JobKind::OtherJob}, kDefaultValues, 336.0, 16.0},
    // Scores without the lines of a few units in the last place: gains up
    // to about 10^17 %.
    {"NearlyZeroBaseline", {0, 0, 90.0, 1000, JobKind::OtherJob}, kDefaultValues, 630.0, 12.0},
    {"NearlyZeroBaselineAt80And450", {0, 0, 80.0, 450, JobKind::OtherJob}, kDefaultValues, 630.0, 12.0},
    // The typed defense in the middle of a band whose label is upright.
    {"WorkedExampleScaledWide", {200, 50, 85.0, 300, JobKind::OtherJob}, kDefaultValues, 1050.0, 20.0},
};

// Each row's sweep once: a thousand searches take a while under WebAssembly.
const DefenseSweep& SweepOf(const ChartCase& row)
{
    // Lives for the whole test run, keyed by name alone. The width and font size play no part in a
    // sweep, so they are not needed in the key. References into a std::map stay valid when later
    // rows are added, which lets the fixture hold one.
    static std::map<std::string, DefenseSweep> sweeps;
    auto found = sweeps.find(row.name);
    if (found == sweeps.end())
        found = sweeps.emplace(row.name, SweepForChart(row.inputs, row.values)).first;
    return found->second;
}

class DefenseChartTest : public testing::TestWithParam<ChartCase> {
protected:
    // Must stay declared before the chart: members are initialized in declaration order, and the
    // chart's initializer reads this reference.
    const DefenseSweep& sweep = SweepOf(GetParam());
    DefenseChart chart =
        LayOutDefenseChart(sweep, GetParam().inputs.nMonsterDefense, GetParam().width, GetParam().fontSize);
};

TEST_P(DefenseChartTest, SpansEveryWholeDefenseUpToTheAxisEnd)
{
    EXPECT_EQ(chart.nMaxDefense, ChartMaxDefense(GetParam().inputs.nMonsterDefense));
    // Zero counts as a point too, so an axis ending at 400 needs 401 points. This is an assertion
    // that stops the test because front() and back() below need a sweep that isn't empty.
    ASSERT_EQ(sweep.points.size(), static_cast<std::size_t>(chart.nMaxDefense) + 1);
    EXPECT_EQ(sweep.points.front().nMonsterDefense, 0);
    EXPECT_EQ(sweep.points.back().nMonsterDefense, chart.nMaxDefense);
    EXPECT_EQ(ChartX(chart, 0), chart.plotLeft);
    EXPECT_EQ(ChartX(chart, chart.nMaxDefense), chart.plotRight);
}

TEST_P(DefenseChartTest, OneBandPerIntervalTilingThePlot)
{
    // Stops here on a mismatch, since the loop uses one index for both the bands and the
    // intervals.
    ASSERT_EQ(chart.bands.size(), sweep.intervals.size());
    for (std::size_t i = 0; i < chart.bands.size(); ++i) {
        const ChartBand& band = chart.bands[i];
        const DefenseInterval& interval = sweep.intervals[i];
        EXPECT_EQ(band.nFrom, interval.nFrom);
        EXPECT_EQ(band.nTo, interval.nTo);
        EXPECT_EQ(band.layout, FormatLayout(interval.layout));
        EXPECT_EQ(band.row, FormatIntervalRow(sweep, interval));
        EXPECT_LT(band.left, band.right);
        // Halfway between the last point of one run and the first of the next.
        EXPECT_LE(band.left, ChartX(chart, band.nFrom));
        EXPECT_GE(band.right, ChartX(chart, band.nTo));
        if (i > 0) {
            // Exact equality, not a tolerance: neighbouring bands must share the very same edge,
            // so neither a gap nor an overlap can appear between them.
            EXPECT_EQ(band.left, chart.bands[i - 1].right);
            EXPECT_NE(band.colour, chart.bands[i - 1].colour);
        }
    }
    EXPECT_EQ(chart.bands.front().left, chart.plotLeft);
    EXPECT_EQ(chart.bands.back().right, chart.plotRight);
}

TEST_P(DefenseChartTest, ExactlyOneBandHoldsTheTypedDefense)
{
    int holding = 0;
    for (const ChartBand& band : chart.bands) {
        // The flag must be set on one band even when the marker lies on an edge, as with defense 0
        // at the plot's left side. The bounds below therefore allow equality.
        if (band.holdsTypedDefense) {
            ++holding;
            EXPECT_LE(band.left, chart.markerX);
            EXPECT_GE(band.right, chart.markerX);
        }
    }
    EXPECT_EQ(holding, 1);
    EXPECT_EQ(chart.markerX, ChartX(chart, GetParam().inputs.nMonsterDefense));
}

TEST_P(DefenseChartTest, LabelsSayTheLayoutInsideTheirBand)
{
    bool anyLabel = false;
    for (const ChartBand& band : chart.bands) {
        // A band may go without a label, but the check after the loop demands at least one in the
        // whole chart.
        if (!band.label)
            continue;
        anyLabel = true;
        EXPECT_EQ(band.label->text, band.layout);
        EXPECT_GT(band.label->x, band.left);
        EXPECT_LT(band.label->x, band.right);
        EXPECT_GT(band.label->y, chart.plotTop);
        EXPECT_LT(band.label->y, chart.plotBottom);
        // Written across, the layout's eleven characters need room.
        if (!band.label->upright) {
            // At 12 px text this asks for 66 px, at 16 px text for 88 px, counting half the font
            // size for each character.
            EXPECT_GE(band.right - band.left, 11 * 0.5 * chart.fontSize) << band.layout;
        }
    }
    EXPECT_TRUE(anyLabel);
    // A band one defense wide is never written across.
    for (const ChartBand& band : chart.bands) {
        if (band.nFrom == band.nTo && band.label) {
            EXPECT_TRUE(band.label->upright) << band.layout;
        }
    }
}

// The dashed line at the typed defense crosses no label: across, a label
// spans its digits and slashes (at most 0.6 of the text size each) around
// its x; upright, its glyphs stand up to a whole size left of its baseline
// and 0.3 of it right.
TEST_P(DefenseChartTest, LabelsKeepClearOfTheTypedDefensesLine)
{
    const double f = chart.fontSize;
    for (const ChartBand& band : chart.bands) {
        if (!band.label)
            continue;
        const double half = 0.6 * f * static_cast<double>(band.layout.size()) / 2.0;
        const double left = band.label->upright ? band.label->x - f : band.label->x - half;
        const double right = band.label->upright ? band.label->x + 0.3 * f : band.label->x + half;
        EXPECT_FALSE(chart.markerX > left && chart.markerX < right)
            << band.layout << " at " << band.label->x << ", line at " << chart.markerX;
    }
}

// Every defined gain on the curve: finite ones on the scale or, the highest
// few, along its top edge under a mark; infinite ones along the line
// labelled 무한대; an undefined gain breaks the curve.
TEST_P(DefenseChartTest, CurveDrawsEveryDefinedGain)
{
    ASSERT_FALSE(chart.yTicks.empty());
    const double scaleTop = chart.yTicks.back().position;
    if (chart.infinityY) {
        EXPECT_GT(scaleTop, *chart.infinityY);
    } else {
        EXPECT_EQ(scaleTop, chart.plotTop);
    }
    std::size_t defined = 0, infinite = 0, finite = 0, above = 0, runs = 0, runsAbove = 0;
    bool inRun = false, inRunAbove = false;
    for (const DefenseSweepPoint& point : sweep.points) {
        const double gain = point.result.dDamageGain;
        const bool isAbove = std::isfinite(gain) && gain > chart.gainHigh;
        runsAbove += isAbove && !inRunAbove ? 1 : 0;
        inRunAbove = isAbove;
        if (std::isnan(gain)) {
            inRun = false;
            continue;
        }
        ++defined;
        runs += inRun ? 0 : 1;
        inRun = true;
        const std::optional<double> y = ChartY(chart, gain);
        ASSERT_TRUE(y);
        if (std::isinf(gain)) {
            ++infinite;
            EXPECT_EQ(y, chart.infinityY);
            continue;
        }
        ++finite;
        EXPECT_GE(gain, chart.gainLow);
        EXPECT_LE(*y, chart.plotBottom);
        EXPECT_GT(*y, chart.infinityY.value_or(chart.plotTop - 1.0));
        if (isAbove) {
            ++above;
            EXPECT_EQ(*y, scaleTop);
        }
    }
    std::size_t moves = 0, lines = 0;
    for (const char c : chart.curve) {
        moves += c == 'M' ? 1 : 0;
        lines += c == 'L' ? 1 : 0;
    }
    EXPECT_EQ(moves, runs);
    EXPECT_EQ(moves + lines, defined);
    EXPECT_EQ(chart.infinityY.has_value(), infinite > 0);
    EXPECT_EQ(chart.infinityLabel.has_value(), infinite > 0);
    if (chart.infinityLabel) {
        EXPECT_EQ(chart.infinityLabel->text, "무한대");
    }
    // At most one finite point in twenty leaves the scale, and a mark stands
    // over each run of them.
    EXPECT_LE(above, finite / 20);
    EXPECT_EQ(static_cast<std::size_t>(std::count(chart.aboveScaleMarks.begin(), chart.aboveScaleMarks.end(), 'M')),
              runsAbove);
}

TEST_P(DefenseChartTest, TicksRiseEvenlyFromTheAxes)
{
    ASSERT_GE(chart.xTicks.size(), 2u);
    EXPECT_EQ(chart.xTicks.front().position, chart.plotLeft);
    EXPECT_EQ(chart.xTicks.front().label.text, "0");
    for (std::size_t i = 1; i < chart.xTicks.size(); ++i) {
        // Room for "1000" between two labels.
        EXPECT_GE(chart.xTicks[i].position - chart.xTicks[i - 1].position, 2.4 * chart.fontSize);
        EXPECT_LE(chart.xTicks[i].position, chart.plotRight);
    }
    ASSERT_GE(chart.yTicks.size(), 2u);
    EXPECT_EQ(chart.yTicks.front().position, chart.plotBottom);
    for (std::size_t i = 1; i < chart.yTicks.size(); ++i) {
        // Higher gains have smaller y positions, so the positions fall from tick to tick and the
        // subtraction in the next check is positive.
        EXPECT_LT(chart.yTicks[i].position, chart.yTicks[i - 1].position);
        EXPECT_GE(chart.yTicks[i - 1].position - chart.yTicks[i].position, chart.fontSize);
        EXPECT_EQ(chart.yTicks[i].label.text.back(), '%');
        EXPECT_GT(chart.yTicks[i].label.x, 0.0);
    }
}

TEST_P(DefenseChartTest, EveryTextStaysInsideTheChart)
{
    EXPECT_GE(chart.markerLabel.x, 0.0);
    EXPECT_LE(chart.markerLabel.x, chart.width);
    EXPECT_GT(chart.markerLabel.y, 0.0);
    EXPECT_LT(chart.markerLabel.y, chart.plotTop);
    EXPECT_LE(chart.plotRight, chart.width);
    EXPECT_GT(chart.plotLeft, 0.0);
    EXPECT_GT(chart.xTitle.y, chart.plotBottom);
    EXPECT_LE(chart.xTitle.y, chart.height);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DefenseChartTest, testing::ValuesIn(kChartCases),
                         [](const auto& info) { return info.param.name; });

TEST(DefenseChartGains, TheInfiniteCaseHasFiniteAndInfiniteGains)
{
    // The row above must show both kinds, or it tests less than it says.
    const DefenseSweep sweep = SweepForChart({0, 0, 60.0, 800, JobKind::OtherJob}, kDefaultValues);
    bool finite = false, infinite = false;
    for (const DefenseSweepPoint& point : sweep.points) {
        finite |= std::isfinite(point.result.dDamageGain);
        infinite |= std::isinf(point.result.dDamageGain);
    }
    EXPECT_TRUE(finite && infinite);
}

struct ScaleCase {
    std::string name;
    CalculationInputs inputs;
    bool pointsLeave;
};

void PrintTo(const ScaleCase& row, std::ostream* out) { *out << row.name; }

const ScaleCase kScaleCases[] = {
    {"WorkedExampleKeepsEveryPoint", {200, 50, 85.0, 300, JobKind::OtherJob}, false},
    {"HighDefenseKeepsEveryPoint", {2000, 1000, 100.0, 1000, JobKind::OtherJob}, false},
    {"NearlyZeroBaselineAt90And1000", {0, 0, 90.0, 1000, JobKind::OtherJob}, true},
    {"NearlyZeroBaselineAt80And450", {0, 0, 80.0, 450, JobKind::OtherJob}, true},
    {"BeforeInfiniteGains", {0, 0, 60.0, 800, JobKind::OtherJob}, true},
};

class GainScaleTest : public testing::TestWithParam<ScaleCase> {};

// The scale spans the ordinary part of the curve: the highest gains leave it
// only where they would flatten the rest, as near a score of 0 without the
// lines (10^17 % at 90 against 1000), and then the rest fills at least half
// of its height.
TEST_P(GainScaleTest, SpansTheOrdinaryPartOfTheCurve)
{
    const ScaleCase& row = GetParam();
    const DefenseSweep sweep = SweepForChart(row.inputs, kDefaultValues);
    const DefenseChart chart = LayOutDefenseChart(sweep, row.inputs.nMonsterDefense, 630.0, 12.0);
    double highest = 0.0;
    std::vector<double> onScale;
    for (const DefenseSweepPoint& point : sweep.points) {
        const double gain = point.result.dDamageGain;
        if (!std::isfinite(gain))
            continue;
        highest = std::max(highest, gain);
        if (gain <= chart.gainHigh)
            onScale.push_back(gain);
    }
    EXPECT_EQ(highest > chart.gainHigh, row.pointsLeave);
    EXPECT_EQ(chart.aboveScaleMarks.empty(), !row.pointsLeave);
    const double ordinaryHigh = *std::max_element(onScale.begin(), onScale.end());
    EXPECT_GE(ordinaryHigh - chart.gainLow, 0.5 * (chart.gainHigh - chart.gainLow));
    if (row.pointsLeave) {
        EXPECT_LT(chart.gainHigh, 10000.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, GainScaleTest, testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return info.param.name; });

// The fields' ranges keep undefined gains (0/0) out of the window, but the
// chart draws them all the same: as a gap.
TEST(DefenseChartGains, UndefinedGainsBreakTheCurve)
{
    DefenseSweep sweep = SweepForChart({200, 50, 85.0, 300, JobKind::OtherJob}, kDefaultValues);
    // Defense 300 gives points 0 to 400, each at the index equal to its defense. Eleven are
    // blanked here and the last one below, before the layout reads the sweep.
    for (std::size_t point = 100; point <= 110; ++point)
        sweep.points[point].result.dDamageGain = std::nan("");
    sweep.points[400].result.dDamageGain = std::nan("");
    const DefenseChart chart = LayOutDefenseChart(sweep, 300, 630.0, 12.0);
    // The search from index 1 skips the opening move. The next one must begin at defense 111, the
    // first point after the gap, written with two decimals.
    EXPECT_EQ(chart.curve.find('M', 1), chart.curve.find("M" + FormatPrintf("%.2lf", {ChartX(chart, 111)})));
    EXPECT_EQ(std::count(chart.curve.begin(), chart.curve.end(), 'M'), 2);
    // Of 401 points, 12 are undefined and 2 are moves, which leaves 387 lines. The blanked last
    // point ends the second run without starting a third.
    EXPECT_EQ(std::count(chart.curve.begin(), chart.curve.end(), 'L'), 401 - 12 - 2);
    EXPECT_FALSE(ChartY(chart, sweep.points[105].result.dDamageGain));
    EXPECT_FALSE(chart.infinityY);
}

// WCAG's contrast of two sRGB colours "#rrggbb".
double Luminance(const std::string& colour)
{
    double channels[3];
    for (int i = 0; i < 3; ++i) {
        // Reads two hex digits per channel, at offsets 1, 3 and 5 past the hash sign, and scales
        // them to 0 to 1.
        const double c = std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        channels[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
}

double Contrast(const std::string& a, const std::string& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the argument order doesn't matter. The ratio runs from 1
    // for equal luminance to 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(BandColours, NeighboursAndTheSchemesTextStandOut)
{
    const struct {
        const char* name;
        ColourScheme scheme;
        const char* text;
    } schemes[] = {
        {"light scheme, black text", ColourScheme::Light, "#000000"},
        {"dark scheme, white text", ColourScheme::Dark, "#ffffff"},
    };
    for (const auto& s : schemes) {
        for (std::size_t i = 0; i < 25; ++i) {
            EXPECT_GE(Contrast(BandColour(i, s.scheme), BandColour(i + 1, s.scheme)), 3.0) << s.name << ", band " << i;
            EXPECT_GE(Contrast(BandColour(i, s.scheme), s.text), 4.5) << s.name << ", band " << i;
        }
    }
}

} // namespace
