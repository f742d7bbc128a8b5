#include "number_text.h"

#include "decimal_text.h"
#include "field_text.h"

#include <algorithm>

namespace tarvel::cli {

namespace {

bool IsWholeNumberText(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The whole text matches the pattern of a double. Only the match is used; the
// value is read as the window reads it.
bool IsDecimalText(std::string_view text)
{
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(text);
    return number && number->length == text.size();
}

// Both patterns above allow ASCII only, which widens unchanged.
std::u16string FieldText(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

} // namespace

std::optional<std::int32_t> ReadWholeNumber(std::string_view text)
{
    if (!IsWholeNumberText(text))
        return std::nullopt;
    return ParseIntegerField(FieldText(text));
}

std::optional<double> ReadDecimal(std::string_view text)
{
    if (!IsDecimalText(text))
        return std::nullopt;
    return ParseRealField(FieldText(text));
}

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
