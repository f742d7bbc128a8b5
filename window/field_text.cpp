/*
 * Converts between field text and numbers. The parsers skip blanks, take a sign and measure how
 * many characters belong to the number; integers are accumulated here, while reals are copied to
 * ASCII for ReadDecimalPrefix. ReadWholeNumber and ReadDecimal first check the text's form as a
 * whole, then widen it and call the same field parsers, so both routes convert alike.
 */
#include "field_text.h"

#include "decimal_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tarvel {

namespace {

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

std::u16string_view SkipBlanks(std::u16string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

// Takes "+" or "-" off the front; true for "-".
bool TakeSign(std::u16string_view& text)
{
    // A missing sign counts as positive. Only one sign is taken, so "--5" leaves "-5", which has
    // no leading digit and is no number.
    if (text.empty() || (text[0] != u'+' && text[0] != u'-'))
        return false;
    const bool negative = text[0] == u'-';
    text.remove_prefix(1);
    return negative;
}

std::size_t CountDigits(std::u16string_view text, std::size_t from)
{
    std::size_t i = from;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i - from;
}

std::optional<double> ParseWord(std::u16string_view text)
{
    std::string ascii;
    // Eight letters are enough for "infinity", the longest word accepted. Only ASCII letters get
    // this far, so the narrowing cast loses nothing.
    for (std::size_t i = 0; i < text.size() && i < 8 && IsAsciiLetter(text[i]); ++i)
        ascii.push_back(static_cast<char>(text[i]));
    // Of words, only "inf", "infinity" and "nan" in any case are numbers.
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(ascii);
    if (!number || number->length == 0)
        return std::nullopt;
    return number->value;
}

std::optional<double> ParseDecimal(std::u16string_view text)
{
    const std::size_t intDigits = CountDigits(text, 0);
    std::size_t length = intDigits;
    std::size_t fracDigits = 0;
    if (length < text.size() && text[length] == u'.') {
        fracDigits = CountDigits(text, length + 1);
        length += 1 + fracDigits;
    }
    // "5." and ".5" pass, but a lone "." has no digit on either side.
    if (intDigits + fracDigits == 0)
        return std::nullopt;

    // The exponent counts only when at least one digit follows "e" and its sign.
    if (length < text.size() && (text[length] == u'e' || text[length] == u'E')) {
        // Works on a copy, so a failed exponent leaves length as it was: "1e+" reads as 1. For
        // "1e+5x" the rest after the sign is "5x", and 5 - 2 + 1 = 4 characters are kept.
        std::u16string_view rest = text.substr(length + 1);
        TakeSign(rest);
        const std::size_t expDigits = CountDigits(rest, 0);
        if (expDigits > 0)
            length = text.size() - rest.size() + expDigits;
    }

    // Beyond the double range the value is infinity, below it zero.
    std::string ascii;
    for (std::size_t i = 0; i < length; ++i)
        ascii.push_back(static_cast<char>(text[i]));
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(ascii);
    if (!number)
        return std::nullopt;
    return number->value;
}

} // namespace

std::optional<std::int32_t> ParseDecimalInteger(std::u16string_view text)
{
    text = SkipBlanks(text);
    const bool negative = TakeSign(text);
    const std::size_t digits = CountDigits(text, 0);
    if (digits == 0)
        return std::nullopt;
    // Accumulate towards the sign's limit so that its magnitude is exact.
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    // The magnitude is capped at 2147483648 after each digit, so no number of digits can overflow
    // the long long. That is one more than the positive limit, which lets "-2147483648" come out
    // exact while the positive case is cut to 2147483647 below.
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    long long value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > -kMin)
            value = -kMin;
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min(value, kMax));
}

std::optional<std::int32_t> ParseIntegerField(std::u16string_view text)
{
    return ParseDecimalInteger(text.substr(0, kIntegerFieldReadLength));
}

std::optional<double> ParseRealField(std::u16string_view text)
{
    // The cut comes before the blanks are skipped, so leading blanks use up part of the length.
    text = SkipBlanks(text.substr(0, kRealFieldReadLength));
    const bool negative = TakeSign(text);
    if (text.empty())
        return std::nullopt;
    const std::optional<double> magnitude = IsAsciiLetter(text[0]) ? ParseWord(text) : ParseDecimal(text);
    if (!magnitude)
        return std::nullopt;
    // The sign is applied last, so it also works on words: "-inf" gives negative infinity.
    return negative ? -*magnitude : *magnitude;
}

namespace {

bool IsWholeNumberText(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    // all_of is true for an empty range, so the separate test is what refuses "" and "-".
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The whole text matches the pattern of a double. Only the match is used; the
// value is read as the field reads it.
bool IsDecimalText(std::string_view text)
{
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(text);
    // A match that stops early is refused: "1e2x" matches three of its four characters.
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

std::string FormatIntegerField(std::int32_t value)
{
    // The longest value, "-2147483648", takes 11 characters. to_chars writes no terminating null,
    // so the returned pointer marks the end.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatRealField(double value)
{
    // Fifteen digits hide binary rounding: the sum of 0.1 and 0.2 shows as 0.3.
    return GeneralDecimalText(value, 15);
}

} // namespace tarvel
