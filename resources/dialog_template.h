#pragma once
// Window templates as data: every control with its identifier, kind, initial
// text, position and size in dialog units, and the styles that change how it
// behaves. One builder turns a template into a window.

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvel {

enum class ControlKind {
    Edit,         // single-line edit field with a border, scrolls horizontally
    PushButton,
    Label,
    DropDownList, // selection only, no typing; cy includes the opened list
    RadioButton,  // automatic: selects itself, clears the others of its group
    GroupBox,
    Icon,         // shows the icon resource given as the control's resource
    ListBox,      // read-only rows with a border, scrolls vertically; one row current
};

// Styles that matter for behaviour or look; anything not listed is the
// toolkit's default for the kind.
enum ControlStyle : std::uint32_t {
    kNoStyle = 0,
    kTabStop = 1u << 0,         // reached by Tab and Shift+Tab
    kGroupStart = 1u << 1,      // starts a group (radio buttons, arrow keys)
    kWordWrap = 1u << 2,        // label: wraps words and breaks at line feeds
    kCenterVertical = 1u << 3,  // label: one line, centred vertically
    kCenterHorizontal = 1u << 4, // label: text centred
    kDefaultButton = 1u << 5,   // push button pressed by Enter
    kNoPrefix = 1u << 6,        // label: an ampersand shows as itself
};

struct ControlTemplate {
    ControlKind kind;
    int id;                // -1 for controls the code never addresses
    std::string_view name; // identifier's name, empty when the id is -1
    std::string_view text; // initial text, UTF-8
    int x, y, cx, cy;      // dialog units
    std::uint32_t style;   // ControlStyle bits
    int resource = 0;      // icon resource of an Icon control
};

enum WindowStyle : std::uint32_t {
    kWindowNoStyle = 0,
    kWindowSystemMenu = 1u << 0,  // title bar with system menu and close button
    kWindowMinimizeBox = 1u << 1, // can be minimised
    kWindowAppWindow = 1u << 2,   // own taskbar button
    kWindowVisible = 1u << 3,     // shown as soon as it is created
};

struct TemplateFont {
    std::string_view face; // UTF-8
    int pointSize;
    int weight;            // 400 = normal
};

// Initial entry of a drop-down list, added in table order.
struct ListEntry {
    int controlId;
    std::string_view text;
};

// Buttons in a band under a window's template area, where the page puts
// them beside the window's frame: the desktop's way to reach commands that
// would otherwise be only in a menu. The window grows by the band's height;
// its template's controls keep their places and their tab order, and the
// band's follow them.
struct ControlStrip {
    int cy;                                    // dialog units under the template's area
    std::span<const ControlTemplate> controls; // y counted from the band's top
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int x, y, cx, cy; // dialog units, cx and cy the client area
    TemplateFont font;
    std::uint32_t style; // WindowStyle bits; no template is resizable or maximisable
    std::span<const ControlTemplate> controls; // template order = tab and creation order
    std::span<const ListEntry> listEntries;
    const ControlStrip* strip = nullptr; // desktop windows only; none when null
};

// Height of the window's client area with its strip, dialog units.
constexpr int WindowHeightOf(const DialogTemplate& dialogTemplate)
{
    return dialogTemplate.cy + (dialogTemplate.strip ? dialogTemplate.strip->cy : 0);
}

// The template with this identifier, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

} // namespace tarvel
