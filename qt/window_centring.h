#pragma once
// Where the program's windows open: frame included, centred over their owner
// or in the work area of their screen.

class QWidget;

namespace tarvel {

// Call when a top-level window is about to be shown for the first time (its
// show event): over its owner when that is visible and not minimised,
// otherwise in the work area of its screen, kept inside that work area.
void CentreBeforeShowing(QWidget& window);

} // namespace tarvel
