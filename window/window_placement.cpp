#include "window_placement.h"

namespace tarvel {

namespace {

// The start of a span of `size` centred on [low, high), kept inside
// [areaLow, areaHigh); a span larger than the area starts at its start.
int CentredStart(int size, int low, int high, int areaLow, int areaHigh)
{
    int start = (low + high) / 2 - size / 2;
    if (start + size > areaHigh)
        start = areaHigh - size;
    if (start < areaLow)
        start = areaLow;
    return start;
}

} // namespace

ScreenPoint CentredOrigin(int width, int height, const ScreenRect& over, const ScreenRect& workArea)
{
    return {CentredStart(width, over.left, over.right, workArea.left, workArea.right),
            CentredStart(height, over.top, over.bottom, workArea.top, workArea.bottom)};
}

} // namespace tarvel
