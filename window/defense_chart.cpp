#include "defense_chart.h"

#include "comparison_text.h"
#include "layout_notation.h"
#include "printf_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace tarvel {

namespace {

constexpr std::int32_t kLeastMaxDefense = 400;
constexpr std::int32_t kGreatestMaxDefense = 1000;

constexpr std::string_view kXTitle = "몬스터 방어율(%)";
constexpr std::string_view kInfinityText = "무한대";
constexpr const char* kMarkerFormat = "입력 %d%%";

// Light and mid tones by turns: each light one against either mid one has a
// contrast above 3.3:1, and black text on a mid one above 4.9:1.
constexpr std::array<std::string_view, 10> kBandColours{
    "#fce4c4", "#b16a23", "#dcefd4", "#458a4e", "#dde8f8",
    "#507dbb", "#f2def4", "#9969a9", "#fbf3bf", "#8a7c20",
};
// The same hues for a dark scheme, deep and mid tones by turns: each deep one
// against either mid one has a contrast above 3.05:1, and white text on a
// mid one above 5:1.
constexpr std::array<std::string_view, 10> kDarkBandColours{
    "#352002", "#a25f1c", "#16290d", "#367d3f", "#0d2446",
    "#3d70b7", "#3c1340", "#9655ac", "#2a2402", "#7d6f19",
};

// Measures in units of the font size.
constexpr double kChartHeight = 16.0;
constexpr double kTopMargin = 1.6;     // the marker's label
constexpr double kBottomMargin = 3.2;  // tick labels and the axis title
constexpr double kRightMargin = 1.4;   // half the last tick label
constexpr double kInfinityStrip = 1.6; // above the finite scale
constexpr double kXTickSpacing = 3.5;
constexpr double kYTickSpacing = 2.0;
constexpr double kBaselineDrop = 0.35; // from a line's middle to the baseline of text set on it
constexpr double kMarkGap = 0.25;      // from the top edge to a mark of points above the scale
constexpr double kMarkHalfWidth = 0.3;
constexpr double kMarkHeight = 0.5;

// No font metrics here: digits, "/" and "." are taken as 0.6 of the size
// wide, "%" and anything else (Hangul) as a whole size, which errs on the
// wide side for the window's fonts.
double EstimatedWidth(std::string_view text, double fontSize)
{
    double width = 0.0;
    for (const char c : text) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and pass for
        // ASCII. UTF-8 continuation bytes add nothing, so a Hangul syllable's three bytes count
        // once; "12.5%" at size 10 gives 4 x 6 + 10 = 34.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            width += (c == '%' ? 1.0 : 0.6) * fontSize;
        else if ((byte & 0xC0) != 0x80)
            width += fontSize;
    }
    return width;
}

// The least of 1, 2 and 5 times a power of ten that is at least `raw`,
// with the decimals it needs; powers of ten by repeated products, so every
// platform gets the same bits.
struct Step {
    double value;
    int decimals;
};

Step NiceStep(double raw)
{
    // The negated test also catches NaN. An infinite value would keep the first loop below running
    // for ever.
    if (!(raw > 0.0) || !std::isfinite(raw))
        return {1.0, 0};
    double power = 1.0;
    int decimals = 0;
    while (power * 10.0 <= raw)
        power *= 10.0;
    // Runs only for raw below 1, and each division adds a decimal: 0.3 ends at power 0.1 with one
    // decimal, and the multiples then give 0.5.
    while (power > raw) {
        power /= 10.0;
        ++decimals;
    }
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= raw)
            return {multiple * power, decimals};
    }
    // Reached when raw lies above 5 x power: 0.07 has power 0.01 and becomes 0.1, which needs one
    // decimal fewer.
    return {10.0 * power, std::max(0, decimals - 1)};
}

bool IsInfiniteGain(double gain) { return std::isinf(gain) && gain > 0.0; }

void SetXAxis(DefenseChart& chart)
{
    const double f = chart.fontSize;
    const double plotWidth = chart.plotRight - chart.plotLeft;
    const double fit = std::max(1.0, std::floor(plotWidth / (kXTickSpacing * f)));
    // A step below 1 would be cut to 0 and the tick loop would never end, hence the outer maximum.
    // For a span of 400 and room for 14 ticks, 28.6 becomes 50.
    const auto step = static_cast<std::int32_t>(std::max(1.0, NiceStep(chart.nMaxDefense / fit).value));
    for (std::int32_t defense = 0; defense <= chart.nMaxDefense; defense += step) {
        const double x = ChartX(chart, defense);
        chart.xTicks.push_back(
            {x, {x, chart.plotBottom + 1.35 * f, TextAnchor::Middle, false, FormatPrintf("%d", {defense})}});
    }
    chart.xTitle = {(chart.plotLeft + chart.plotRight) / 2.0, chart.height - 0.4 * f, TextAnchor::Middle, false,
                    std::string(kXTitle)};
}

// The highest finite gains may leave the scale: at most one point in
// kLeavingShareDivisor, and only where keeping them would leave the rest
// less than kLeastOrdinaryShare of its height. Near a score of 0 without the
// lines the gain shoots up over the last few defenses, to 10^17 % and more,
// and would flatten the rest of the curve onto 0.
constexpr std::size_t kLeavingShareDivisor = 20; // 5 %
constexpr double kLeastOrdinaryShare = 0.5;

// The top of the finite scale: under the line of infinite gains, if any.
double FiniteTop(const DefenseChart& chart)
{
    return chart.plotTop + (chart.infinityY ? kInfinityStrip * chart.fontSize : 0.0);
}

// The finite scale from 0 (or a lower gain) to the highest finite gain that
// stays on it, rounded out to whole steps.
std::vector<double> SetGainScale(DefenseChart& chart, const DefenseSweep& sweep)
{
    std::vector<double> finite;
    for (const DefenseSweepPoint& point : sweep.points) {
        if (std::isfinite(point.result.dDamageGain))
            finite.push_back(point.result.dDamageGain);
    }
    std::sort(finite.begin(), finite.end());
    double low = 0.0;
    double high = 0.0;
    if (!finite.empty()) {
        low = std::min(low, finite.front());
        high = finite.back();
        const double ordinaryHigh = finite[finite.size() - 1 - finite.size() / kLeavingShareDivisor];
        if ((ordinaryHigh - low) < kLeastOrdinaryShare * (high - low))
            high = ordinaryHigh;
    }
    if (!(high > low))
        high = low + 1.0;
    const double height = chart.plotBottom - FiniteTop(chart);
    const double fit = std::max(2.0, std::floor(height / (kYTickSpacing * chart.fontSize)));
    const Step step = NiceStep((high - low) / fit);
    const double first = std::floor(low / step.value);
    const double last = std::ceil(high / step.value);
    chart.gainLow = first * step.value;
    chart.gainHigh = last * step.value;

    const std::string format = "%." + FormatPrintf("%d", {step.decimals}) + "lf%%";
    std::vector<double> values;
    for (double i = first; i <= last; i += 1.0)
        values.push_back(i * step.value);
    for (const double value : values)
        chart.yTicks.push_back({0.0, {0.0, 0.0, TextAnchor::End, false, FormatPrintf(format, {value})}});
    return values;
}

// The layout written across a stretch of the plot where it fits, else
// upright; nothing where neither fits.
std::optional<ChartText> LabelWithin(const DefenseChart& chart, const std::string& layout, double left, double right)
{
    const double f = chart.fontSize;
    const double textWidth = EstimatedWidth(layout, f);
    const double middle = (left + right) / 2.0;
    const double width = right - left;
    if (width >= textWidth + 0.6 * f)
        return ChartText{middle, chart.plotBottom - 0.5 * f, TextAnchor::Middle, false, layout};
    if (width >= 1.3 * f && chart.plotBottom - chart.plotTop >= textWidth + 0.8 * f)
        return ChartText{middle + kBaselineDrop * f, chart.plotBottom - 0.4 * f, TextAnchor::Start, true, layout};
    return std::nullopt;
}

// Whether the typed defense's dashed line runs through the label or within
// a fifth of the text size of it. An upright label's glyphs stand left of
// its baseline, up to a whole size, and reach 0.3 of it right of it.
bool LabelMeetsMarker(const DefenseChart& chart, const ChartText& label)
{
    const double f = chart.fontSize;
    const double half = EstimatedWidth(label.text, f) / 2.0;
    const double left = label.upright ? label.x - f : label.x - half;
    const double right = label.upright ? label.x + 0.3 * f : label.x + half;
    return chart.markerX > left - 0.2 * f && chart.markerX < right + 0.2 * f;
}

// In the middle of its band, or, where the dashed line would cross it
// there, beside the line: on the wider side of it, else the narrower one;
// where neither side has room, the band has no label (its title and the
// table still name it).
void PlaceBandLabel(const DefenseChart& chart, ChartBand& band)
{
    band.label = LabelWithin(chart, band.layout, band.left, band.right);
    if (!band.label || !LabelMeetsMarker(chart, *band.label))
        return;
    const double marker = chart.markerX;
    const bool leftWider = marker - band.left >= band.right - marker;
    const std::pair<double, double> sides[] = {
        leftWider ? std::pair{band.left, marker} : std::pair{marker, band.right},
        leftWider ? std::pair{marker, band.right} : std::pair{band.left, marker},
    };
    band.label.reset();
    for (const auto& [left, right] : sides) {
        std::optional<ChartText> label = LabelWithin(chart, band.layout, left, right);
        if (label && !LabelMeetsMarker(chart, *label)) {
            band.label = std::move(label);
            return;
        }
    }
}

void AddBands(DefenseChart& chart, const DefenseSweep& sweep)
{
    for (std::size_t i = 0; i < sweep.intervals.size(); ++i) {
        const DefenseInterval& interval = sweep.intervals[i];
        ChartBand band;
        band.nFrom = interval.nFrom;
        band.nTo = interval.nTo;
        band.left = std::max(chart.plotLeft, ChartX(chart, interval.nFrom - 0.5));
        band.right = std::min(chart.plotRight, ChartX(chart, interval.nTo + 0.5));
        band.colour = BandColour(i, ColourScheme::Light);
        band.darkColour = BandColour(i, ColourScheme::Dark);
        band.layout = FormatLayout(interval.layout);
        band.row = FormatIntervalRow(sweep, interval);
        band.holdsTypedDefense = Holds(interval, chart.nTypedDefense);
        PlaceBandLabel(chart, band);
        chart.bands.push_back(std::move(band));
    }
}

std::string CurvePath(const DefenseChart& chart, const DefenseSweep& sweep)
{
    std::string path;
    bool drawing = false;
    for (const DefenseSweepPoint& point : sweep.points) {
        const std::optional<double> y = ChartY(chart, point.result.dDamageGain);
        if (!y) {
            drawing = false; // an undefined gain breaks the line
            continue;
        }
        // "M" starts a new piece and "L" continues it, so the first point after a gap is not
        // joined to the one before.
        path += FormatPrintf(drawing ? "L%.2lf %.2lf" : "M%.2lf %.2lf", {ChartX(chart, point.nMonsterDefense), *y});
        drawing = true;
    }
    return path;
}

bool IsAboveTheScale(const DefenseChart& chart, double gain) { return std::isfinite(gain) && gain > chart.gainHigh; }

// A triangle pointing up, just under the top edge, in the middle of each run
// of points above the scale.
std::string AboveScaleMarks(const DefenseChart& chart, const DefenseSweep& sweep)
{
    const double f = chart.fontSize;
    const double top = FiniteTop(chart);
    std::string path;
    const auto& points = sweep.points;
    for (std::size_t first = 0; first < points.size(); ++first) {
        if (!IsAboveTheScale(chart, points[first].result.dDamageGain))
            continue;
        std::size_t last = first;
        while (last + 1 < points.size() && IsAboveTheScale(chart, points[last + 1].result.dDamageGain))
            ++last;
        const double x =
            (ChartX(chart, points[first].nMonsterDefense) + ChartX(chart, points[last].nMonsterDefense)) / 2.0;
        path += FormatPrintf("M%.2lf %.2lfL%.2lf %.2lfL%.2lf %.2lfZ",
                             {x, top + kMarkGap * f, x + kMarkHalfWidth * f, top + (kMarkGap + kMarkHeight) * f,
                              x - kMarkHalfWidth * f, top + (kMarkGap + kMarkHeight) * f});
        first = last;
    }
    return path;
}

} // namespace

std::int32_t ChartMaxDefense(std::int32_t typedDefense)
{
    // 333 gives 1668 / 4 = 417; 300 gives 375 and is raised to 400; 900 gives 1125 and is cut to
    // 1000.
    const std::int32_t quarterMore = (5 * typedDefense + 3) / 4; // 1.25 x, rounded up
    return std::min(kGreatestMaxDefense, std::max(kLeastMaxDefense, quarterMore));
}

DefenseSweep SweepForChart(const CalculationInputs& inputs, const LineValues& values)
{
    // LayOutDefenseChart derives its axis from its own typedDefense by the same function, so both
    // must get the same value or the curve and axis cover different spans.
    return SweepMonsterDefense(inputs, values, 0, ChartMaxDefense(inputs.nMonsterDefense), 1);
}

std::string BandColour(std::size_t band, ColourScheme scheme)
{
    const auto& colours = scheme == ColourScheme::Dark ? kDarkBandColours : kBandColours;
    return std::string(colours[band % colours.size()]);
}

double ChartX(const DefenseChart& chart, double defense)
{
    return chart.plotLeft + defense * (chart.plotRight - chart.plotLeft) / chart.nMaxDefense;
}

std::optional<double> ChartY(const DefenseChart& chart, double gain)
{
    if (IsInfiniteGain(gain))
        return chart.infinityY;
    if (!std::isfinite(gain))
        return std::nullopt;
    const double finiteTop = FiniteTop(chart);
    if (gain >= chart.gainHigh) // the top tick too, so that a point above the scale lies exactly on it
        return finiteTop;
    return chart.plotBottom - (gain - chart.gainLow) / (chart.gainHigh - chart.gainLow) * (chart.plotBottom - finiteTop);
}

DefenseChart LayOutDefenseChart(const DefenseSweep& sweep, std::int32_t typedDefense, double width,
                                double fontSize)
{
    const double f = fontSize;
    DefenseChart chart;
    chart.width = width;
    chart.height = kChartHeight * f;
    chart.fontSize = f;
    chart.nMaxDefense = ChartMaxDefense(typedDefense);
    chart.nTypedDefense = typedDefense;
    chart.plotTop = kTopMargin * f;
    chart.plotBottom = chart.height - kBottomMargin * f;
    if (std::any_of(sweep.points.begin(), sweep.points.end(),
                    [](const DefenseSweepPoint& point) { return IsInfiniteGain(point.result.dDamageGain); }))
        chart.infinityY = chart.plotTop + 0.5 * f;

    // The y labels decide where the plot starts.
    const std::vector<double> gains = SetGainScale(chart, sweep);
    double labelWidth = chart.infinityY ? EstimatedWidth(kInfinityText, f) : 0.0;
    for (const ChartTick& tick : chart.yTicks)
        labelWidth = std::max(labelWidth, EstimatedWidth(tick.label.text, f));
    chart.plotLeft = labelWidth + 0.9 * f;
    chart.plotRight = width - kRightMargin * f;
    for (std::size_t i = 0; i < gains.size(); ++i) {
        ChartTick& tick = chart.yTicks[i];
        tick.position = *ChartY(chart, gains[i]);
        tick.label.x = chart.plotLeft - 0.5 * f;
        tick.label.y = tick.position + kBaselineDrop * f;
    }
    if (chart.infinityY)
        chart.infinityLabel = ChartText{chart.plotLeft - 0.5 * f, *chart.infinityY + kBaselineDrop * f,
                                        TextAnchor::End, false, std::string(kInfinityText)};

    SetXAxis(chart);
    // The bands' labels keep clear of the marker.
    chart.markerX = ChartX(chart, typedDefense);
    AddBands(chart, sweep);
    chart.curve = CurvePath(chart, sweep);
    chart.aboveScaleMarks = AboveScaleMarks(chart, sweep);

    const std::string marker = FormatPrintf(kMarkerFormat, {typedDefense});
    const double half = EstimatedWidth(marker, f) / 2.0;
    chart.markerLabel = {std::clamp(chart.markerX, half, std::max(half, width - half)), chart.plotTop - 0.45 * f,
                         TextAnchor::Middle, false, marker};
    return chart;
}

} // namespace tarvel
