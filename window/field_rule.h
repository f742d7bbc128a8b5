#pragma once
// How one edit field converts and which values it accepts, and the two
// checks made against those bounds.

#include <cstdint>
#include <variant>

namespace tarvel {

// Bounds are inclusive.
struct EditFieldRule {
    int controlId;
    double minimum;
    double maximum;
    int parseMessageId; // shown for text that is not a number
    int rangeMessageId; // "%1 ... %2" pattern, shown for a number out of range
};

// The member an edit field is bound to; its type decides integer or real.
using FieldValue = std::variant<std::int32_t*, double*>;

// The transfer's check: below the minimum or above the maximum. Not-a-number
// is neither, so it passes here.
bool IsBeyondBounds(const EditFieldRule& rule, FieldValue value);
// The calculation's check: only a value that compares between the bounds is
// in range, so not-a-number never is.
bool IsInRange(const EditFieldRule& rule, FieldValue value);

} // namespace tarvel
