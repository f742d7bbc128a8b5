// The defense chart's events, as the page's script reports them.

#include "defense_chart_view.h"
#include "window_text.h"

#include <emscripten/emscripten.h>

using tarvel::web::DefenseChartView;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tarvel_web_chart_pointer(double x, double shownWidth)
{
    if (DefenseChartView* chart = DefenseChartView::Shown())
        chart->OnPointer(x, shownWidth);
}

// `key` is the key's name in UTF-8 ("ArrowLeft", "Home", ...); 1 when it
// read a point.
EMSCRIPTEN_KEEPALIVE int tarvel_web_chart_key(const char* key)
{
    DefenseChartView* chart = DefenseChartView::Shown();
    return chart && chart->OnKey(tarvel::Utf16Text(key)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tarvel_web_chart_resized(double width)
{
    if (DefenseChartView* chart = DefenseChartView::Shown())
        chart->OnResized(width);
}

} // extern "C"
