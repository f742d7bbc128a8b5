#pragma once
// The frame that the window manager puts around a top-level window, known
// before the window is shown, so that it can be placed frame and all.

#include <QMargins>

class QWidget;

namespace tarvel {

// On X11 with a window manager that offers it, asks for the frame the window
// will get (_NET_REQUEST_FRAME_EXTENTS) and waits briefly for the answer, in
// the window's device-independent pixels. No frame anywhere else, and when no
// answer comes.
QMargins FrameExtentsOf(QWidget& window);

} // namespace tarvel
