#pragma once
// Reads the calculator window the way a user reads it.

#include "resource_ids.h"

#include <QStringList>

class QWidget;

namespace window_probe {

// The four edit fields in transfer order.
inline constexpr int kEditIds[] = {tarvel::IDC_BOSS_DAMAGE_EDIT, tarvel::IDC_ATTACK_EDIT,
                                   tarvel::IDC_IGNORE_DEFENSE_EDIT, tarvel::IDC_MONSTER_DEFENSE_EDIT};

// The thirteen result and line labels, results first.
QStringList LabelTexts(const QWidget& dialog);
// The four edit fields, in transfer order.
QStringList FieldTexts(const QWidget& dialog);

} // namespace window_probe
