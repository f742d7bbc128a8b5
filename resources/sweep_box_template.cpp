// The sweep window: what its table holds, the table (one row per run of
// monster defenses that share a best layout) and the OK button.

#include "resource_ids.h"
#include "template_registry.h"

namespace tarvel {

namespace {

using K = ControlKind;

// The label comes just before the table: screen readers name the table
// after it.
constexpr ControlTemplate kControls[] = {
    {K::Label, IDC_STATIC, "", "방어율 0~1000%의 구간마다 최적 배치와 대미지 상승률 :", 7, 7, 306, 8,
     kNoPrefix | kGroupStart},
    {K::ListBox, IDC_SWEEP_TABLE, "IDC_SWEEP_TABLE", "", 7, 18, 306, 156, kTabStop | kGroupStart},
    {K::PushButton, IDOK, "IDOK", "확인", 263, 179, 50, 14, kDefaultButton | kGroupStart | kTabStop},
};

} // namespace

const DialogTemplate kSweepBoxTemplate{
    IDD_SWEEP_DIALOG,
    "방어율별 최적 배치",
    0, 0, 320, 200,
    {"맑은 고딕", 9, 400},
    kWindowSystemMenu,
    kControls,
    {},
};

} // namespace tarvel
