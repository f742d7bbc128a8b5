#include "key_events.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace tarvel;

namespace {

DialogKey KeyOf(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        return DialogKey::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return DialogKey::Enter;
    case Qt::Key_F1:
        return DialogKey::F1;
    default:
        return DialogKey::Other;
    }
}

} // namespace

// An open list is a window of its own whose keys never pass through the
// dialog, so no target here is one.
std::optional<KeyDown> KeyDownOf(const QEvent& event, const QObject* target)
{
    if (event.type() != QEvent::KeyPress)
        return std::nullopt;
    const auto& key = static_cast<const QKeyEvent&>(event);
    KeyDown down;
    down.key = KeyOf(key.key());
    down.shift = key.modifiers().testFlag(Qt::ShiftModifier);
    down.control = key.modifiers().testFlag(Qt::ControlModifier);
    down.alt = key.modifiers().testFlag(Qt::AltModifier);
    down.target = qobject_cast<const QPushButton*>(target) ? KeyTarget::PushButton : KeyTarget::Other;
    return down;
}
