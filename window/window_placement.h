#pragma once
// Where a window opens: centred over its owner, or in the work area of its
// screen when it has none (or the owner is hidden or minimised), and moved
// back inside that work area where it would stick out.

namespace tarvel {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Top-left corner for a window of the given outer size, frame included.
// `over` is the owner's outer rectangle, or the work area itself.
ScreenPoint CentredOrigin(int width, int height, const ScreenRect& over, const ScreenRect& workArea);

} // namespace tarvel
