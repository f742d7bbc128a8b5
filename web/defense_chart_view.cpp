/*
 * Shows the defense chart by passing a computed layout to the page's script, and answers the
 * pointer, keys and resizing. Show computes the sweep, opens the chart, lays it out for the width
 * the page returns, then draws it and reads the typed defense's point. Later events reuse that
 * sweep: a resize lays it out and draws it again, while the pointer and keys only move the point
 * being read.
 */
#include "defense_chart_view.h"

#include "chart_functions.h"
#include "window_text.h"

namespace tarvel::web {

namespace {

// The view that receives the page's events, or null while none is shown; not owned.
DefenseChartView* g_shown = nullptr;

// The length counts UTF-16 code units, not characters.
void Text(const char* kind, const ChartText& text)
{
    const std::u16string utf16 = Utf16Text(text.text);
    tarvel_chart_text(kind, text.x, text.y, static_cast<int>(text.anchor), text.upright ? 1 : 0, utf16.data(),
                      static_cast<int>(utf16.size()));
}

} // namespace

// Stops events from reaching a destroyed view. The comparison keeps the pointer intact when a
// different view is the one shown.
DefenseChartView::~DefenseChartView()
{
    if (g_shown == this)
        g_shown = nullptr;
}

DefenseChartView* DefenseChartView::Shown() { return g_shown; }

void DefenseChartView::Show(const CalculationInputs& inputs, const LineValues& values)
{
    m_sweep = SweepForChart(inputs, values);
    m_typedDefense = inputs.nMonsterDefense;
    const std::u16string caption = Utf16Text(kChartCaption);
    const std::u16string summary = Utf16Text(kChartTableSummary);
    const std::u16string legend = Utf16Text(kChartLegend);
    // Has to come before the layout, which needs the width returned here.
    const double width = tarvel_chart_open(m_dialog.Handle(), m_dialog.Template().cx, caption.data(), static_cast<int>(caption.size()),
                                           summary.data(), static_cast<int>(summary.size()), legend.data(),
                                           static_cast<int>(legend.size()));
    m_chart = LayOutDefenseChart(m_sweep, m_typedDefense, width, tarvel_chart_font_size());
    m_shown = true;
    g_shown = this;
    Draw();
    Read(TypedDefensePoint(m_sweep, m_chart));
}

// Clears the pointer too, so events that arrive afterwards find no view. A second call does
// nothing.
void DefenseChartView::Hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    g_shown = nullptr;
    tarvel_chart_close();
}

// A width equal to the current layout's is ignored, which saves a needless redraw.
void DefenseChartView::OnResized(double width)
{
    if (!m_shown || width == m_chart.width)
        return;
    m_chart = LayOutDefenseChart(m_sweep, m_typedDefense, width, tarvel_chart_font_size());
    Draw();
    // The point is an index into the sweep, which a resize leaves alone, so it still names the
    // same defense.
    Read(m_point);
}

void DefenseChartView::OnPointer(double x, double shownWidth)
{
    // Scales x from the shown width to the layout's: with a layout 600 wide shown at 300, x = 150
    // becomes 300. The check on shownWidth also keeps the division from zero.
    if (m_shown && shownWidth > 0.0)
        Read(PointNearestTo(m_sweep, m_chart, x * m_chart.width / shownWidth));
}

bool DefenseChartView::OnKey(std::u16string_view key)
{
    if (!m_shown)
        return false;
    // Without a resulting point the reading stays where it was, and the caller learns that the key
    // was not used.
    const std::optional<std::size_t> point = PointAfterKey(key, m_point, m_sweep.points.size());
    if (!point)
        return false;
    Read(*point);
    return true;
}

// Bands first, then the grid and axes over them, the curve, the marker, and
// the texts on top.
void DefenseChartView::Draw()
{
    const DefenseChart& c = m_chart;
    tarvel_chart_begin(c.width, c.height);
    for (const ChartBand& band : c.bands) {
        const std::u16string row = Utf16Text(band.row);
        const std::u16string layout = Utf16Text(band.layout);
        // A band without a label sends a default one, and the flag passed with it tells the script
        // that there is none.
        const ChartText label = band.label.value_or(ChartText{});
        tarvel_chart_band(band.nFrom, band.nTo, band.left, c.plotTop, band.right, c.plotBottom, band.colour.c_str(),
                          band.darkColour.c_str(), row.data(), static_cast<int>(row.size()), band.label ? 1 : 0, label.x, label.y,
                          label.upright ? 1 : 0, layout.data(), static_cast<int>(layout.size()));
        // Uses the same text as the band, so the table lists the intervals in the order of the
        // bands.
        tarvel_chart_row(row.data(), static_cast<int>(row.size()), band.holdsTypedDefense ? 1 : 0);
    }
    for (const ChartTick& tick : c.yTicks)
        tarvel_chart_line("grid", c.plotLeft, tick.position, c.plotRight, tick.position);
    if (c.infinityY)
        tarvel_chart_line("infinity", c.plotLeft, *c.infinityY, c.plotRight, *c.infinityY);
    // Ticks hang below the axis by 0.3 of the text size: 3 pixels for text of 10.
    for (const ChartTick& tick : c.xTicks)
        tarvel_chart_line("tick", tick.position, c.plotBottom, tick.position, c.plotBottom + 0.3 * c.fontSize);
    tarvel_chart_line("axis", c.plotLeft, c.plotBottom, c.plotRight, c.plotBottom);
    tarvel_chart_line("axis", c.plotLeft, c.plotTop, c.plotLeft, c.plotBottom);
    tarvel_chart_path("curve", c.curve.c_str());
    if (!c.aboveScaleMarks.empty())
        tarvel_chart_path("above-scale", c.aboveScaleMarks.c_str());
    tarvel_chart_line("marker", c.markerX, c.plotTop, c.markerX, c.plotBottom);

    for (const ChartTick& tick : c.xTicks)
        Text("tick-label", tick.label);
    for (const ChartTick& tick : c.yTicks)
        Text("tick-label", tick.label);
    if (c.infinityLabel)
        Text("infinity-label", *c.infinityLabel);
    Text("axis-title", c.xTitle);
    Text("marker-label", c.markerLabel);
    // Needs a sweep with at least one point, as front and back are undefined on an empty one.
    tarvel_chart_end(m_sweep.points.front().nMonsterDefense, m_sweep.points.back().nMonsterDefense);
}

// Show, resizing, the pointer and keys all end here, so m_point matches the reading on the page
// and is where the next key starts from.
void DefenseChartView::Read(std::size_t point)
{
    m_point = point;
    const ChartReading reading = ReadChartPoint(m_sweep, m_chart, point);
    const std::u16string text = Utf16Text(reading.text);
    // A reading without a y sends 0.0 as a filler, and the flag before it tells the script to
    // leave out the dot.
    tarvel_chart_read(reading.nDefense, reading.x, m_chart.plotTop, m_chart.plotBottom, reading.y ? 1 : 0,
                      reading.y.value_or(0.0), text.data(), static_cast<int>(text.size()));
}

} // namespace tarvel::web
