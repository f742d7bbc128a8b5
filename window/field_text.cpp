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

// A number read from the front of a text, and the length of text it took
// (leading white space and sign included).
template <class T>
struct NumberPrefix {
    T value;
    std::size_t length;
};

std::optional<NumberPrefix<double>> ReadWord(std::u16string_view text)
{
    std::string ascii;
    for (std::size_t i = 0; i < text.size() && i < 8 && IsAsciiLetter(text[i]); ++i)
        ascii.push_back(static_cast<char>(text[i]));
    // Of words, only "inf", "infinity" and "nan" in any case are numbers.
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(ascii);
    if (!number || number->length == 0)
        return std::nullopt;
    return NumberPrefix<double>{number->value, number->length};
}

std::optional<NumberPrefix<double>> ReadDigits(std::u16string_view text)
{
    const std::size_t intDigits = CountDigits(text, 0);
    std::size_t length = intDigits;
    std::size_t fracDigits = 0;
    if (length < text.size() && text[length] == u'.') {
        fracDigits = CountDigits(text, length + 1);
        length += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;

    // The exponent counts only when at least one digit follows "e" and its sign.
    if (length < text.size() && (text[length] == u'e' || text[length] == u'E')) {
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
    return NumberPrefix<double>{number->value, length};
}

// Leading white space, an optional sign, digits up to the first other
// character.
std::optional<NumberPrefix<std::int32_t>> ReadIntegerPrefix(std::u16string_view text)
{
    std::u16string_view rest = SkipBlanks(text);
    const bool negative = TakeSign(rest);
    const std::size_t digits = CountDigits(rest, 0);
    if (digits == 0)
        return std::nullopt;
    // Accumulate towards the sign's limit so that its magnitude is exact.
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    long long value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        value = value * 10 + (rest[i] - u'0');
        if (value > -kMin)
            value = -kMin;
    }
    const std::size_t length = text.size() - rest.size() + digits;
    if (negative)
        return NumberPrefix<std::int32_t>{static_cast<std::int32_t>(-value), length};
    return NumberPrefix<std::int32_t>{static_cast<std::int32_t>(std::min(value, kMax)), length};
}

// Leading white space, an optional sign, then digits or one of the words.
std::optional<NumberPrefix<double>> ReadRealPrefix(std::u16string_view text)
{
    std::u16string_view rest = SkipBlanks(text);
    const bool negative = TakeSign(rest);
    if (rest.empty())
        return std::nullopt;
    const std::optional<NumberPrefix<double>> magnitude = IsAsciiLetter(rest[0]) ? ReadWord(rest) : ReadDigits(rest);
    if (!magnitude)
        return std::nullopt;
    return NumberPrefix<double>{negative ? -magnitude->value : magnitude->value,
                                text.size() - rest.size() + magnitude->length};
}

// What may follow a field's number: white space, and in it at most one "%",
// since the labels ask for percent. Anything else would be a number the
// field misreads, such as "1,250" or "90.5" read as 1 and 90.
bool IsUnitTail(std::u16string_view tail)
{
    bool percent = false;
    for (const char16_t c : tail) {
        if (c == u'%' && !percent)
            percent = true;
        else if (!IsBlank(c))
            return false;
    }
    return true;
}

// The field's number when the whole text it reads is that number.
template <class T>
std::optional<T> WholeField(std::u16string_view text, std::optional<NumberPrefix<T>> number)
{
    if (!number || !IsUnitTail(text.substr(number->length)))
        return std::nullopt;
    return number->value;
}

} // namespace

std::optional<std::int32_t> ParseDecimalInteger(std::u16string_view text)
{
    const std::optional<NumberPrefix<std::int32_t>> number = ReadIntegerPrefix(text);
    if (!number)
        return std::nullopt;
    return number->value;
}

std::optional<std::int32_t> ParseIntegerField(std::u16string_view text)
{
    text = text.substr(0, kIntegerFieldReadLength);
    return WholeField(text, ReadIntegerPrefix(text));
}

std::optional<double> ParseRealField(std::u16string_view text)
{
    text = text.substr(0, kRealFieldReadLength);
    return WholeField(text, ReadRealPrefix(text));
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
    // Read as the field reads it, but without the field's check of what
    // follows: a whole match may end in a NaN's "(...)", which is left unread.
    const std::u16string field = FieldText(text);
    const std::optional<NumberPrefix<double>> number =
        ReadRealPrefix(std::u16string_view(field).substr(0, kRealFieldReadLength));
    if (!number)
        return std::nullopt;
    return number->value;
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
