/*
 * Compares the number a field is bound to with its bounds, through whichever pointer type the
 * variant holds.
 */
#include "field_rule.h"

namespace tarvel {

bool IsBeyondBounds(const EditFieldRule& rule, FieldValue value)
{
    return std::visit([&rule](auto* member) { return *member < rule.minimum || *member > rule.maximum; }, value);
}

bool IsInRange(const EditFieldRule& rule, FieldValue value)
{
    return std::visit([&rule](auto* member) { return *member >= rule.minimum && *member <= rule.maximum; }, value);
}

} // namespace tarvel
