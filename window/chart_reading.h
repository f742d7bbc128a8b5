#pragma once
// Reading one point of the defense chart: which point the pointer or a key
// picks, and what is shown for it.

#include "defense_chart.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

struct ChartReading {
    std::int32_t nDefense = 0;
    double x = 0.0;
    std::optional<double> y; // none for an undefined gain; the scale's top edge for one above it
    // "방어율 300%  131/131/322  상승률 155.123%"; the gain as
    // FormatGainPercent writes it ("93.6경%", "무한대", "정의되지 않음").
    std::string text;
};

ChartReading ReadChartPoint(const DefenseSweep& sweep, const DefenseChart& chart, std::size_t point);

// The point nearest to an x position of the chart.
std::size_t PointNearestTo(const DefenseSweep& sweep, const DefenseChart& chart, double x);

// The point a key moves to from `point` ("ArrowRight" one on, "PageUp" ten
// on, "Home" the first, ...), or nullopt for a key that reads no point.
std::optional<std::size_t> PointAfterKey(std::u16string_view key, std::size_t point, std::size_t pointCount);

// The point at the typed defense.
std::size_t TypedDefensePoint(const DefenseSweep& sweep, const DefenseChart& chart);

} // namespace tarvel
