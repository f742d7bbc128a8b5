/*
 * Turns a re-roll item into its fixed JSON key; a value outside the four enumerators yields an
 * empty string.
 */
#include "reroll_item_key.h"

namespace tarvel::cli {

const char* RerollItemKey(RerollItem item)
{
    switch (item) {
    case RerollItem::Weapon:
        return "weapon";
    case RerollItem::Secondary:
        return "secondary";
    case RerollItem::Emblem:
        return "emblem";
    case RerollItem::WeaponAndSecondary:
        return "weapon+secondary";
    }
    return "";
}

} // namespace tarvel::cli
