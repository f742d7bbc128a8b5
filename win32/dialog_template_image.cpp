/*
 * Writes a DialogTemplate as the sequence of 16-bit words that the dialog manager parses: a
 * header, the caption and font, then one record per control. The format holds no offsets, so each
 * append must come in exactly this order, and one word too many or too few shifts everything after
 * it. The style functions map the table's own flags to Windows bits; ModalDialog also uses
 * ControlStyleOf after creation to put back tab stops.
 */
#include "dialog_template_image.h"

#include "window_text.h"

#include <commctrl.h>

namespace tarvel::win32 {

namespace {

// Predefined window classes of dialog items, by atom.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;
constexpr WORD kComboBoxClass = 0x0085;

// An ordinal where a name could stand: a class atom or a resource number.
constexpr WORD kOrdinalFlag = 0xFFFF;

constexpr BYTE kHangulCharset = HANGUL_CHARSET;

bool Has(std::uint32_t style, std::uint32_t bit) { return (style & bit) != 0; }

// Push buttons, radio buttons and group boxes share the button class through the default; the BS_
// style from KindStyleOf tells them apart.
WORD ClassOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
        return kEditClass;
    case ControlKind::DropDownList:
        return kComboBoxClass;
    case ControlKind::ListBox:
        return kListBoxClass;
    case ControlKind::Label:
    case ControlKind::Icon:
        return kStaticClass;
    default:
        return kButtonClass;
    }
}

DWORD LabelStyleOf(std::uint32_t style)
{
    DWORD s = Has(style, kCenterHorizontal) ? SS_CENTER : SS_LEFT; // both wrap words at the label's width
    // SS_LEFT, SS_CENTER and SS_LEFTNOWORDWRAP are values of one type field, not separate bits, so
    // this assigns instead of adding with |. A label with kCenterVertical alone keeps SS_LEFT and
    // gets SS_CENTERIMAGE below.
    if (!Has(style, kWordWrap) && !Has(style, kCenterVertical) && !Has(style, kCenterHorizontal))
        s = SS_LEFTNOWORDWRAP;
    if (Has(style, kCenterVertical))
        s |= SS_CENTERIMAGE; // one line, centred vertically
    if (Has(style, kNoPrefix))
        s |= SS_NOPREFIX;
    return s;
}

DWORD KindStyleOf(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::Edit:
        return WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
    case ControlKind::PushButton:
        return Has(control.style, kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    case ControlKind::Label:
        return LabelStyleOf(control.style);
    case ControlKind::DropDownList:
        return CBS_DROPDOWNLIST | WS_VSCROLL;
    case ControlKind::RadioButton:
        return BS_AUTORADIOBUTTON;
    case ControlKind::GroupBox:
        return BS_GROUPBOX;
    case ControlKind::Icon:
        return SS_ICON;
    case ControlKind::ListBox:
        // Exactly as high as the template says, not cut to whole rows.
        return WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    }
    return 0;
}

} // namespace

DWORD WindowStyleOf(const DialogTemplate& dialogTemplate)
{
    // DS_SETFONT announces the font fields after the caption. The constructor writes them
    // unconditionally, so without this bit they would be read as the start of the first control.
    DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    if (Has(dialogTemplate.style, kWindowSystemMenu))
        style |= WS_SYSMENU;
    if (Has(dialogTemplate.style, kWindowMinimizeBox))
        style |= WS_MINIMIZEBOX;
    if (Has(dialogTemplate.style, kWindowVisible))
        style |= WS_VISIBLE;
    return style;
}

DWORD WindowExStyleOf(const DialogTemplate& dialogTemplate)
{
    return Has(dialogTemplate.style, kWindowAppWindow) ? WS_EX_APPWINDOW : 0;
}

DWORD ControlStyleOf(const ControlTemplate& control)
{
    DWORD style = WS_CHILD | WS_VISIBLE | KindStyleOf(control);
    if (Has(control.style, kTabStop))
        style |= WS_TABSTOP;
    if (Has(control.style, kGroupStart))
        style |= WS_GROUP;
    return style;
}

DialogTemplateImage::DialogTemplateImage(const DialogTemplate& t)
{
    AppendWord(1);             // version of the extended template
    AppendWord(kOrdinalFlag);  // signature of the extended template
    AppendDword(0);            // help identifier
    AppendDword(WindowExStyleOf(t));
    AppendDword(WindowStyleOf(t));
    const std::size_t stripControls = t.strip ? t.strip->controls.size() : 0;
    // Must equal the number of AppendControl calls below, strip included, because the dialog
    // manager reads exactly this many records.
    AppendWord(static_cast<WORD>(t.controls.size() + stripControls));
    // The cast through short keeps the sign in 16 bits: -1 is stored as 0xFFFF.
    for (const int value : {t.x, t.y, t.cx, WindowHeightOf(t)})
        AppendWord(static_cast<WORD>(static_cast<short>(value)));
    AppendWord(0); // no menu
    AppendWord(0); // the standard dialog class
    AppendText(t.caption);
    AppendWord(static_cast<WORD>(t.font.pointSize));
    AppendWord(static_cast<WORD>(t.font.weight));
    // HANGUL_CHARSET is 0x81, so the word is 0x8100. In memory its low byte comes first: 0 for
    // italic, then 0x81.
    AppendWord(static_cast<WORD>(kHangulCharset << 8)); // upright; the character set in the high byte
    AppendText(t.font.face);
    for (const ControlTemplate& control : t.controls)
        AppendControl(control);
    // The strip's buttons after the template's controls, under its area.
    if (t.strip) {
        // A copy, so that the shift leaves the shared template as it was. With t.cy = 200, a strip
        // button at y = 5 lands at 205.
        for (ControlTemplate control : t.strip->controls) {
            control.y += t.cy;
            AppendControl(control);
        }
    }
}

// The low word goes first, as a DWORD lies in little-endian memory: 0x00010002 becomes 0x0002,
// 0x0001.
void DialogTemplateImage::AppendDword(DWORD value)
{
    AppendWord(LOWORD(value));
    AppendWord(HIWORD(value));
}

// Empty text leaves just the terminating zero, which the format reads as an empty string.
void DialogTemplateImage::AppendText(std::string_view utf8)
{
    for (const char16_t unit : Utf16Text(utf8))
        AppendWord(unit);
    AppendWord(0);
}

// Control records must start on a 4-byte boundary, but the texts before them have varying lengths.
// Two words make a DWORD, so an odd count needs one more: 33 words (66 bytes) become 34 (68
// bytes).
void DialogTemplateImage::AlignToDword()
{
    if (m_words.size() % 2 != 0)
        AppendWord(0);
}

void DialogTemplateImage::AppendControl(const ControlTemplate& control)
{
    AlignToDword();
    AppendDword(0); // help identifier
    AppendDword(0); // extended style
    AppendDword(ControlStyleOf(control));
    for (const int value : {control.x, control.y, control.cx, control.cy})
        AppendWord(static_cast<WORD>(static_cast<short>(value)));
    AppendDword(static_cast<DWORD>(control.id));
    AppendWord(kOrdinalFlag);
    AppendWord(ClassOf(control.kind));
    // An icon's title is a resource number behind the ordinal flag instead of text; the static
    // control loads the icon by that number.
    if (control.kind == ControlKind::Icon) {
        AppendWord(kOrdinalFlag);
        AppendWord(static_cast<WORD>(control.resource));
    } else {
        AppendText(control.text);
    }
    AppendWord(0); // no creation data
}

} // namespace tarvel::win32
