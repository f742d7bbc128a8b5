#pragma once
// The chart under the results: the best layout's damage gain across monster
// defenses, each run of one best layout a coloured band with its layout
// written on it where it fits, and a marker at the typed defense. Everything
// a drawing needs is worked out here, in the chart's own units (pixels of a
// chart `width` wide whose text is `fontSize` high): a front-end only draws
// it. Texts are UTF-8.

#include "defense_sweep.h"
#include "layout_search.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// What the chart is called, and its table of intervals, which is its text
// alternative.
inline constexpr std::string_view kChartCaption = "방어율에 따른 최적 배치와 대미지 상승률";
inline constexpr std::string_view kChartTableSummary = "방어율별 최적 배치";
// What the digits of a layout on the bands stand for, item by item.
inline constexpr std::string_view kChartLegend = "배치의 숫자: 1 = 보공, 2 = 공퍼, 3 = 방무 (무기/보조 무기/엠블렘 순)";

// The defenses the chart spans: 0 to the larger of 400 and 1.25 x the typed
// defense, rounded up to a whole defense, at most 1000.
std::int32_t ChartMaxDefense(std::int32_t typedDefense);

// What the chart shows: the best layout at every whole defense from 0 to
// ChartMaxDefense(inputs.nMonsterDefense).
DefenseSweep SweepForChart(const CalculationInputs& inputs, const LineValues& values);

enum class TextAnchor { Start, Middle, End };

// A text whose baseline starts, is centred or ends at (x, y); an upright one
// is turned a quarter to read upward from there.
struct ChartText {
    double x = 0.0;
    double y = 0.0;
    TextAnchor anchor = TextAnchor::Start;
    bool upright = false;
    std::string text;
};

// A tick at an x position (x axis) or a y position (y axis, with its grid
// line across the plot).
struct ChartTick {
    double position = 0.0;
    ChartText label;
};

struct ChartBand {
    std::int32_t nFrom = 0; // the interval's first and last defense
    std::int32_t nTo = 0;
    double left = 0.0; // halfway to the neighbouring intervals' points
    double right = 0.0;
    std::string colour;     // "#rrggbb", under dark lines and text
    std::string darkColour; // the same band in a dark scheme, under light lines and text
    std::string layout; // "131/131/322"
    std::optional<ChartText> label; // the layout, where the band is wide or tall enough
    std::string row;               // the interval as the command line writes it
    bool holdsTypedDefense = false;
};

struct DefenseChart {
    double width = 0.0;
    double height = 0.0;
    double fontSize = 0.0;
    double plotLeft = 0.0, plotTop = 0.0, plotRight = 0.0, plotBottom = 0.0;
    std::int32_t nMaxDefense = 0;
    std::int32_t nTypedDefense = 0;
    // The gains at plotBottom and at the top of the finite scale. The scale
    // spans the ordinary part of the curve: the highest 5 % of the finite
    // points leave it where keeping them would leave the rest less than half
    // its height, as near a score of 0 without the lines.
    double gainLow = 0.0, gainHigh = 0.0;
    // Infinite gains are drawn along this line, labelled "무한대", above the
    // finite scale; undefined ones (NaN) leave a gap in the curve.
    std::optional<double> infinityY;
    std::optional<ChartText> infinityLabel;
    std::vector<ChartTick> xTicks;
    std::vector<ChartTick> yTicks;
    ChartText xTitle;
    std::vector<ChartBand> bands;
    std::string curve; // SVG path data of the gain, point by point
    // The highest finite gains may leave the scale (see gainHigh): the curve
    // runs along its top edge there, and this SVG path data holds a mark
    // over each run of such points. Empty when every point is on the scale.
    std::string aboveScaleMarks;
    double markerX = 0.0;
    ChartText markerLabel;
};

// `sweep` is SweepForChart's for a typed defense of `typedDefense`.
DefenseChart LayOutDefenseChart(const DefenseSweep& sweep, std::int32_t typedDefense, double width,
                                double fontSize);

// Where a defense and a gain are drawn; no y for an undefined gain, the top
// edge of the finite scale for one above it.
double ChartX(const DefenseChart& chart, double defense);
std::optional<double> ChartY(const DefenseChart& chart, double gain);

// Light: dark lines and text on light fills; dark: the other way round.
enum class ColourScheme { Light, Dark };

// The fill of the n-th band; neighbours differ by a contrast of at least 3:1,
// and the scheme's text on any of them, black or white, by at least 4.5:1.
std::string BandColour(std::size_t band, ColourScheme scheme);

} // namespace tarvel
