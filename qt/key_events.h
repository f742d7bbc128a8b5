#pragma once
// Qt key events in the terms of the shared key rules.

#include "dialog_keys.h"

#include <optional>

class QEvent;
class QObject;

// The key press that `event` is, as the control `target` receives it;
// nothing for any other event, a key release included.
std::optional<tarvel::KeyDown> KeyDownOf(const QEvent& event, const QObject* target);
