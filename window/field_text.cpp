#include "field_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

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

// Decimal exponent of the leading significant digit of mantissa digits with
// the decimal point after intDigits of them, plus the written exponent; only
// its sign matters, so it saturates far from the double range.
long long LeadingExponent(std::string_view mantissa, std::size_t intDigits, long long exponent)
{
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] != '0' && mantissa[i] != '.')
            return (i < intDigits ? static_cast<long long>(intDigits - i - 1)
                                  : -static_cast<long long>(i - intDigits)) + exponent;
    }
    return 0;
}

std::optional<double> ParseWord(std::u16string_view text)
{
    std::string ascii;
    for (std::size_t i = 0; i < text.size() && i < 8 && IsAsciiLetter(text[i]); ++i)
        ascii.push_back(static_cast<char>(text[i]));
    double value = 0.0;
    // from_chars knows "inf", "infinity" and "nan" in any case, and only these words.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end == ascii.data())
        return std::nullopt;
    return value;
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
    if (intDigits + fracDigits == 0)
        return std::nullopt;

    // The exponent counts only when at least one digit follows "e" and its sign.
    long long exponent = 0;
    std::size_t mantissaLength = length;
    if (length < text.size() && (text[length] == u'e' || text[length] == u'E')) {
        std::u16string_view rest = text.substr(length + 1);
        const bool negative = TakeSign(rest);
        const std::size_t expDigits = CountDigits(rest, 0);
        if (expDigits > 0) {
            for (std::size_t i = 0; i < expDigits; ++i)
                exponent = std::min<long long>(exponent * 10 + (rest[i] - u'0'), 1'000'000'000LL);
            if (negative)
                exponent = -exponent;
            length = text.size() - rest.size() + expDigits;
        }
    }

    // from_chars wants a digit before the point.
    std::string ascii = intDigits == 0 ? "0" : "";
    for (std::size_t i = 0; i < length; ++i)
        ascii.push_back(static_cast<char>(text[i]));
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa(ascii.data() + (intDigits == 0 ? 1 : 0), mantissaLength);
        const bool overflow = LeadingExponent(mantissa, intDigits, exponent) > 0;
        return overflow ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (error != std::errc())
        return std::nullopt;
    return value;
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
    text = SkipBlanks(text.substr(0, kRealFieldReadLength));
    const bool negative = TakeSign(text);
    if (text.empty())
        return std::nullopt;
    const std::optional<double> magnitude = IsAsciiLetter(text[0]) ? ParseWord(text) : ParseDecimal(text);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::string FormatIntegerField(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatRealField(double value)
{
    // Same digits as printf's "%.15g", without the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

} // namespace tarvel
