#pragma once
// Which label names a control that shows no text of its own (an edit field,
// a drop-down list): the label on its row, to its left, nearest to it. That
// is the text a screen reader speaks for the control.

#include "dialog_template.h"

#include <cstddef>
#include <vector>

namespace tarvel {

// nullptr when no label stands on the control's row to its left.
const ControlTemplate* LabelOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control);

// Indices into the template's controls, in the order that puts each labelled
// field or list right after its label, for a toolkit whose screen readers
// name a control after the text before it. A labelled control takes along
// the controls that follow it up to the next label or labelled control, so
// that what came after it in the Tab order and in its group still does.
// Everything else keeps its template order.
std::vector<std::size_t> LabelledOrder(const DialogTemplate& dialogTemplate);

} // namespace tarvel
