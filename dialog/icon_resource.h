#pragma once
// Icon resources by number.

#include <QIcon>

namespace tarvel {

// The icon stored as ":/icons/<id>" in the program's Qt resources; a null
// icon while none is stored there.
QIcon LoadIconResource(int id);

} // namespace tarvel
