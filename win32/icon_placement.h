#pragma once
// Where a minimised window draws its icon in its client area.

namespace tarvel::win32 {

struct IconOrigin {
    int x = 0;
    int y = 0;
};

// Centred, rounding half a pixel up; the division truncates toward zero, so
// a client area smaller than the icon gives x = (0 - 32 + 1) / 2 = -15.
constexpr IconOrigin CentredIconOrigin(int clientWidth, int clientHeight, int iconWidth, int iconHeight)
{
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

} // namespace tarvel::win32
