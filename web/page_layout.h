#pragma once
// How a window template becomes a page: which element stands for each
// control, what holds it, and the order of the elements, which is the page's
// reading order, its Tab order and the order of the narrow one-column layout.
//
// The order reads the window the way its numbered labels ask: the inputs top
// to bottom and left to right, each after the label that names it; then the
// push buttons that act on them; then the group boxes with what they show.
//
// A table reads row by row: a line of column headers (texts side by side),
// then lines that each start with a text, the row's title, followed by
// cells under those headers. Each row becomes one block titled by its first
// text, so that the narrow layout shows one block per row; a line that has
// no title of its own (its first text stands right of the title above)
// belongs to the row above; there a cell that
// no label names is captioned with its column's header, which the wide
// layout shows only once, above its column.

#include "dialog_template.h"

#include <vector>

namespace tarvel::web {

enum class PageElement {
    Field,          // text input
    Button,         // push button
    Text,           // label that names nothing
    FieldLabel,     // label naming a field or a list (<label for>)
    List,           // <select>
    Radio,          // radio button with its own text
    GroupBox,       // <fieldset> whose legend is the box's text
    Icon,           // the program's icon
    RadioSet,       // the radio buttons of one group; no template control
    RadioSetLegend, // the label naming a radio set
    Row,            // one row of a table; no template control
    RowTitle,       // the text that starts a row and names it
    ColumnHeader,   // a text over a table's column
    ColumnCaption,  // a column's header again, before a cell of the row;
                    // `control` is the header
};

struct PageNode {
    const ControlTemplate* control = nullptr; // nullptr for a radio set
    PageElement element = PageElement::Text;
    int parent = -1;          // index of the holding node, -1 for the dialog itself
    int x = 0, y = 0;         // dialog units from the holder's top left corner
    int cx = 0, cy = 0;       // dialog units
    int labelFor = 0;         // FieldLabel: identifier of the control it names
    bool liveRegion = false;  // GroupBox whose labels the program rewrites
};

// Every control of the template once, holders before what they hold, in
// reading order.
std::vector<PageNode> PageNodesOf(const DialogTemplate& dialogTemplate);

} // namespace tarvel::web
