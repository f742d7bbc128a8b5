#pragma once
// Which label names a control that shows no text of its own (an edit field,
// a drop-down list): the label on its row, to its left, nearest to it. That
// is the text a screen reader speaks for the control.

#include "dialog_template.h"

namespace tarvel {

// nullptr when no label stands on the control's row to its left.
const ControlTemplate* LabelOf(const DialogTemplate& dialogTemplate, const ControlTemplate& control);

} // namespace tarvel
