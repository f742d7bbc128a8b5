/*
 * Pairs text-less controls with their labels by geometry, then derives an order in which each such
 * control follows its label. LabelledOrder first records the pairs for the whole template, then
 * walks it once, skipping the runs that belong to labelled controls and appending them behind
 * their labels. Each control appears exactly once in the result.
 */
#include "control_labels.h"

#include <optional>

namespace tarvel {

namespace {

bool SharesRow(const ControlTemplate& a, const ControlTemplate& b)
{
    // Strict comparisons mean that touching is not sharing: a control at y 10 with height 8 and
    // one at y 18 are on different rows.
    return a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool IsNamedByLabel(const ControlTemplate& control)
{
    return control.kind == ControlKind::Edit || control.kind == ControlKind::DropDownList;
}

} // namespace

const ControlTemplate* LabelOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control)
{
    const ControlTemplate* nearest = nullptr;
    for (const ControlTemplate& label : dialogTemplate.controls) {
        if (label.kind != ControlKind::Label || !SharesRow(label, control) || label.x + label.cx > control.x)
            continue;
        // Compares right edges; on a tie the label earlier in the template stays.
        if (!nearest || label.x + label.cx > nearest->x + nearest->cx)
            nearest = &label;
    }
    return nearest;
}

std::vector<std::size_t> LabelledOrder(const DialogTemplate& dialogTemplate)
{
    const auto controls = dialogTemplate.controls;
    std::vector<std::optional<std::size_t>> labelOf(controls.size());
    std::vector<bool> isLabel(controls.size(), false);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!IsNamedByLabel(controls[i]))
            continue;
        if (const ControlTemplate* label = LabelOf(dialogTemplate, controls[i])) {
            // The subtraction needs controls to view the template's own array, not a copy, because
            // LabelOf returns a pointer into that array.
            labelOf[i] = static_cast<std::size_t>(label - controls.data());
            // Marks only labels that name a control; other labels travel in runs like any control.
            isLabel[*labelOf[i]] = true;
        }
    }
    // A labelled control and the controls it takes along.
    const auto appendRun = [&](std::vector<std::size_t>& order, std::size_t first) {
        order.push_back(first);
        for (std::size_t k = first + 1; k < controls.size() && !isLabel[k] && !labelOf[k]; ++k)
            order.push_back(k);
    };

    std::vector<std::size_t> order;
    order.reserve(controls.size());
    // The skipping here must use the same run limits as appendRun, or controls would be lost or
    // doubled. With label 0, button 1, field 2 named by 0, button 3, label 4 and field 5 named by
    // 4, the order is 0, 2, 3, 1, 4, 5.
    bool inRun = false;
    for (std::size_t k = 0; k < controls.size(); ++k) {
        if (labelOf[k])
            inRun = true;
        else if (isLabel[k])
            inRun = false;
        if (inRun)
            continue; // placed after its label
        order.push_back(k);
        if (!isLabel[k])
            continue;
        // Several controls may share one label; their runs follow it in template order.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (labelOf[i] == k)
                appendRun(order, i);
        }
    }
    return order;
}

} // namespace tarvel
