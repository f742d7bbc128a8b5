#pragma once
// The defense chart on the page, under the calculator's results: after each
// calculation it sweeps the defenses, lays the chart out for the width the
// page gives it (window/defense_chart.h) and has the page's script draw it
// with its table; the pointer, taps and keys read its points. One chart per
// page; the page's events reach it through chart_events.cpp.

#include "chart_reading.h"
#include "defense_chart.h"
#include "layout_search.h"
#include "page_dialog.h"

#include <cstddef>
#include <string_view>

namespace tarvel::web {

class DefenseChartView {
public:
    // Stands in `dialog`, under its results.
    explicit DefenseChartView(const PageDialog& dialog) : m_dialog(dialog) {}
    ~DefenseChartView();
    DefenseChartView(const DefenseChartView&) = delete;
    DefenseChartView& operator=(const DefenseChartView&) = delete;

    // Drawn anew for the inputs of a calculation, read at the typed defense.
    void Show(const CalculationInputs& inputs, const LineValues& values);
    void Hide();

    // Page events: the pointer at `x` CSS pixels from the chart's left edge
    // of `shownWidth`; a key's name while the chart has the focus (true:
    // consumed); the chart's new width.
    void OnPointer(double x, double shownWidth);
    bool OnKey(std::u16string_view key);
    void OnResized(double width);

    // The chart on the page, if one is shown.
    static DefenseChartView* Shown();

private:
    void Draw();
    void Read(std::size_t point);

    const PageDialog& m_dialog;
    bool m_shown = false;
    DefenseSweep m_sweep;
    std::int32_t m_typedDefense = 0;
    DefenseChart m_chart;
    std::size_t m_point = 0;
};

} // namespace tarvel::web
