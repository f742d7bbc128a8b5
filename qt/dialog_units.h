#pragma once
// Dialog units to pixels: one horizontal unit is a quarter of the font's
// average width of the 52 letters A-Z a-z, one vertical unit an eighth of its
// height, so a template keeps its proportions with whatever font substitutes.

#include <QFont>
#include <QRect>
#include <QSize>

namespace tarvel {

struct DialogBaseUnits {
    double width = 0.0;  // average letter width, pixels
    double height = 0.0; // character height, pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Each edge is mapped on its own, so adjacent controls stay adjacent.
QRect MapDialogRect(const QRect& units, const DialogBaseUnits& base);
QSize MapDialogSize(const QSize& units, const DialogBaseUnits& base);

} // namespace tarvel
