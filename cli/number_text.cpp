/*
 * Forwards number formatting to the shared text helpers. WriteWholeNumbers joins its values
 * through WriteWholeNumber and gives an empty string for an empty span.
 */
#include "number_text.h"

#include "decimal_text.h"
#include "field_text.h"

namespace tarvel::cli {

std::string WriteShortest(double value)
{
    return ShortestDecimalText(value);
}

std::string WriteWholeNumber(std::int32_t value) { return FormatIntegerField(value); }

std::string WriteWholeNumbers(std::span<const std::int32_t> values)
{
    std::string text;
    for (const std::int32_t value : values) {
        if (!text.empty())
            text += ", ";
        text += WriteWholeNumber(value);
    }
    return text;
}

} // namespace tarvel::cli
