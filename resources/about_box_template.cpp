// The about box: icon, title with the maker, rights notice, version and the
// OK button.

#include "resource_ids.h"
#include "tarvel_identity.h"
#include "template_registry.h"

namespace tarvel {

namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {K::Icon, IDC_STATIC, "", "", 14, 14, 14, 13, kNoStyle, IDR_MAINFRAME},
    {K::Label, IDC_STATIC, "", kAboutTitleLine, 42, 14, 114, 8, kWordWrap | kNoPrefix | kGroupStart},
    {K::Label, IDC_STATIC, "", kRightsNotice, 42, 26, 114, 8, kWordWrap | kGroupStart},
    // Narrower than the lines above, as it ends left of the button.
    {K::Label, IDC_STATIC, "", kAboutVersionLine, 42, 38, 68, 8, kWordWrap | kNoPrefix | kGroupStart},
    {K::PushButton, IDOK, "IDOK", "확인", 113, 41, 50, 14, kDefaultButton | kGroupStart | kTabStop},
};

} // namespace

const DialogTemplate kAboutBoxTemplate{
    IDD_ABOUTBOX,
    "타르벨 정보",
    0, 0, 170, 62,
    {"맑은 고딕", 9, 400},
    kWindowSystemMenu,
    kControls,
    {},
};

} // namespace tarvel
