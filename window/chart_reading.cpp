/*
 * Turns a place on the defense chart into an index into sweep.points, and an index into the values
 * and text shown for it. A pointer position and the typed defense both become a defense value and
 * share one nearest-point search, while a key steps from the index the caller passes in. Nothing
 * is kept between calls, so the caller holds the current index.
 */
#include "chart_reading.h"

#include "comparison_text.h"
#include "layout_notation.h"
#include "printf_format.h"

#include <algorithm>
#include <array>

namespace tarvel {

namespace {

struct KeyMove {
    std::u16string_view key;
    std::ptrdiff_t by;  // points on (negative: back)
    bool toEnd = false; // to the first (by < 0) or the last point
};

constexpr std::array<KeyMove, 8> kKeyMoves{{
    {u"ArrowRight", 1},
    {u"ArrowUp", 1},
    {u"ArrowLeft", -1},
    {u"ArrowDown", -1},
    {u"PageUp", 10},
    {u"PageDown", -10},
    {u"Home", -1, true},
    {u"End", 1, true},
}};

std::size_t PointNearestToDefense(const DefenseSweep& sweep, double defense)
{
    const auto& points = sweep.points;
    // The binary search needs the points sorted by rising defense.
    const auto after = std::lower_bound(points.begin(), points.end(), defense,
                                        [](const DefenseSweepPoint& point, double d) { return point.nMonsterDefense < d; });
    // An empty sweep also ends here with 0, which is no valid index, so ReadChartPoint needs at
    // least one point.
    if (after == points.begin())
        return 0;
    if (after == points.end())
        return points.size() - 1;
    const auto before = after - 1;
    // The comparison is strict, so a tie goes to the higher defense: between points at 300 and
    // 310, 305 picks 310.
    const bool nearerBefore = defense - before->nMonsterDefense < after->nMonsterDefense - defense;
    return static_cast<std::size_t>((nearerBefore ? before : after) - points.begin());
}

} // namespace

ChartReading ReadChartPoint(const DefenseSweep& sweep, const DefenseChart& chart, std::size_t point)
{
    const DefenseSweepPoint& at = sweep.points[point];
    ChartReading reading;
    reading.nDefense = at.nMonsterDefense;
    reading.x = ChartX(chart, at.nMonsterDefense);
    reading.y = ChartY(chart, at.result.dDamageGain);
    reading.text = FormatPrintf("방어율 %d%%  ", {at.nMonsterDefense}) + FormatLayout(at.result.aBestLayout) +
                   "  상승률 " + FormatGainPercent(at.result.dDamageGain);
    return reading;
}

std::size_t PointNearestTo(const DefenseSweep& sweep, const DefenseChart& chart, double x)
{
    // Inverts a linear x scale: with a plot from 50 to 450 and a maximum of 300, x = 150 gives 100
    // * 300 / 400 = 75. An x outside the plot lands on the nearest point, in general the first or
    // the last.
    const double defense = (x - chart.plotLeft) * chart.nMaxDefense / (chart.plotRight - chart.plotLeft);
    return PointNearestToDefense(sweep, defense);
}

std::optional<std::size_t> PointAfterKey(std::u16string_view key, std::size_t point, std::size_t pointCount)
{
    for (const KeyMove& move : kKeyMoves) {
        if (move.key != key)
            continue;
        if (move.toEnd)
            return move.by < 0 ? 0 : pointCount - 1;
        // Signed arithmetic lets a step back pass below 0 without wrapping: PageDown from point 3
        // gives -7, clamped to 0. The clamp needs pointCount to be at least 1.
        const auto moved = static_cast<std::ptrdiff_t>(point) + move.by;
        return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(moved, 0, static_cast<std::ptrdiff_t>(pointCount) - 1));
    }
    return std::nullopt;
}

std::size_t TypedDefensePoint(const DefenseSweep& sweep, const DefenseChart& chart)
{
    return PointNearestToDefense(sweep, chart.nTypedDefense);
}

} // namespace tarvel
