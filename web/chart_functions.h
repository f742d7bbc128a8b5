#pragma once
// What the page's script (chart_library.js) does for the defense chart: it
// draws what the program has laid out, as inline SVG in the main window
// under its results, and reports the pointer, keys and resizing. Positions
// are in the chart's own units (CSS pixels at the width tarvel_chart_open
// gave); texts travel as UTF-16 with their length; `kind` is an ASCII class
// name ("grid", "tick-label", ...), which the style sheet gives its look.

extern "C" {

// Makes the chart and its table under the dialog's results (once), shows
// them with their caption, the legend under the plot and the table's
// summary, and returns the width the chart has in CSS pixels; `cx` is the
// window's width in dialog units.
double tarvel_chart_open(int dialog, int cx, const char16_t* caption, int captionLength, const char16_t* summary,
                         int summaryLength, const char16_t* legend, int legendLength);
// The size of the chart's text in CSS pixels.
double tarvel_chart_font_size();
// Hides the chart and its table.
void tarvel_chart_close();

// Empties the chart for a drawing of this size; the table too.
void tarvel_chart_begin(double width, double height);
// One band, with its layout as an accessible title and, where it fits, as a
// label ((labelX, labelY), upright or across); its fill is `colour`, or
// `darkColour` where the reader asked for a dark scheme.
void tarvel_chart_band(int from, int to, double left, double top, double right, double bottom, const char* colour,
                       const char* darkColour, const char16_t* row, int rowLength, int hasLabel, double labelX, double labelY, int upright,
                       const char16_t* layout, int layoutLength);
void tarvel_chart_line(const char* kind, double x1, double y1, double x2, double y2);
void tarvel_chart_path(const char* kind, const char* data);
// `anchor`: 0 start, 1 middle, 2 end (tarvel::TextAnchor).
void tarvel_chart_text(const char* kind, double x, double y, int anchor, int upright, const char16_t* text,
                       int length);
// One row of the table; `current` marks the interval of the typed defense.
void tarvel_chart_row(const char16_t* text, int length, int current);
// The drawing is complete; the points run from defense `first` to `last`.
void tarvel_chart_end(int first, int last);

// The point being read: a line at x across the plot (top to bottom), a dot
// at (x, y) if `hasY`, and its text under the chart and as the value the
// chart announces.
void tarvel_chart_read(int defense, double x, double top, double bottom, int hasY, double y, const char16_t* text,
                       int length);
}
