/*
 * Works out where a window's client area must go for its whole frame to be centred, then moves it
 * there.
 */
#include "window_centring.h"

#include "frame_extents.h"
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

namespace tarvel {

namespace {

// Right and bottom are exclusive: left 0 and width 1920 give 1920, where QRect::right() gives
// 1919.
ScreenRect ToScreenRect(const QRect& rect) { return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}; }

} // namespace

void CentreBeforeShowing(QWidget& window)
{
    // The parent may be a child control, so window() climbs to its top-level window.
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const bool overOwner = owner && owner->isVisible() && !owner->isMinimized();
    const QRect workArea = (overOwner ? owner : &window)->screen()->availableGeometry();
    const QRect over = overOwner ? owner->frameGeometry() : workArea;
    const QMargins frame = FrameExtentsOf(window);
    const QSize outer = window.size().grownBy(frame);
    const ScreenPoint origin = CentredOrigin(outer.width(), outer.height(), ToScreenRect(over), ToScreenRect(workArea));
    // Placed by its client area, inside the frame whose size is now known.
    window.setGeometry(QRect(QPoint(origin.x + frame.left(), origin.y + frame.top()), window.size()));
}

} // namespace tarvel
