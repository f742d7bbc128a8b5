/*
 * Converts dialog units to pixels from font measurements: a quarter of the mean letter width
 * across, an eighth of the font height down.
 */
#include "dialog_units.h"

#include <QFontMetricsF>
#include <QString>

#include <cmath>

namespace tarvel {

namespace {

int MapX(int units, const DialogBaseUnits& base) { return static_cast<int>(std::lround(units * base.width / 4.0)); }
int MapY(int units, const DialogBaseUnits& base) { return static_cast<int>(std::lround(units * base.height / 8.0)); }

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {letters / 52.0, metrics.height()};
}

QRect MapDialogRect(const QRect& units, const DialogBaseUnits& base)
{
    const int left = MapX(units.x(), base);
    const int top = MapY(units.y(), base);
    // Rounding edges rather than the width keeps adjoining controls adjoining: at base width 7, x
    // 1 and width 2 give edges 2 and 5, so 3 pixels, though the width alone rounds to 4.
    const int right = MapX(units.x() + units.width(), base);
    const int bottom = MapY(units.y() + units.height(), base);
    return QRect(left, top, right - left, bottom - top);
}

QSize MapDialogSize(const QSize& units, const DialogBaseUnits& base)
{
    return QSize(MapX(units.width(), base), MapY(units.height(), base));
}

} // namespace tarvel
