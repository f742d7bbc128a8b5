#pragma once
// Icon resources by number.

#include <QIcon>

namespace tarvel {

// The icon with all its stored frames; a null icon for an unknown number.
QIcon LoadIconResource(int id);

} // namespace tarvel
