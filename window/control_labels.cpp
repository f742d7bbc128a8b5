#include "control_labels.h"

namespace tarvel {

namespace {

bool SharesRow(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.y < b.y + b.cy && b.y < a.y + a.cy;
}

} // namespace

const ControlTemplate* LabelOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control)
{
    const ControlTemplate* nearest = nullptr;
    for (const ControlTemplate& label : dialogTemplate.controls) {
        if (label.kind != ControlKind::Label || !SharesRow(label, control) || label.x + label.cx > control.x)
            continue;
        if (!nearest || label.x + label.cx > nearest->x + nearest->cx)
            nearest = &label;
    }
    return nearest;
}

} // namespace tarvel
