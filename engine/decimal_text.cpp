#include "decimal_text.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <system_error>

namespace tarvel {

namespace {

// A finite nonzero magnitude as significant digits d1 d2 ... dn (no leading or
// trailing zero) and the power of ten of d1.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

// Reads back fmt's shortest text ("66.67", "1e+16", "1000000000000000"),
// whose layout differs from <charconv>'s but whose digits are the same.
SignificantDigits ShortestDigits(double magnitude)
{
    const std::string text = fmt::format("{}", magnitude);
    SignificantDigits d;
    int integerDigits = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        if (d.digits.empty() && text[i] == '0') {
            // A leading zero after the point moves the first digit down.
            integerDigits -= point ? 1 : 0;
            continue;
        }
        d.digits += text[i];
        integerDigits += point ? 0 : 1;
    }
    const int written = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
    d.exponent = integerDigits - 1 + written;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string ScientificText(const SignificantDigits& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += '.' + d.digits.substr(1);
    return text + fmt::format("e{}{:02}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

} // namespace

std::string ShortestDecimalText(double value)
{
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0)
        return sign + "0";

    const SignificantDigits d = ShortestDigits(std::fabs(value));
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(e) >= 100 ? 3 : 2);
    const int fixedLength = e < 0 ? n + 1 - e : (n > e + 1 ? n + 1 : e + 1);
    if (scientificLength < fixedLength)
        return sign + ScientificText(d);
    if (e < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
    // Of the fixed texts with this many characters that read back to the
    // value, the closest is the exact integer, not the digits padded with zeros.
    if (n <= e + 1)
        return FixedDecimalText(value, 0);
    return sign + d.digits.substr(0, static_cast<std::size_t>(e + 1)) + '.' +
           d.digits.substr(static_cast<std::size_t>(e + 1));
}

std::string FixedDecimalText(double value, int precision)
{
    std::string text = fmt::format("{:.{}f}", value, precision);
    if (precision <= 0 || !std::isfinite(value))
        return text;
    // fmt stops after 767 significant digits, the most that the exact
    // expansion of a double has: every digit it leaves out is a zero.
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    text.resize(point + 1 + static_cast<std::size_t>(precision), '0');
    return text;
}

std::string GeneralDecimalText(double value, int precision)
{
    return fmt::format("{:.{}g}", value, precision);
}

std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text)
{
    const char* const first = text.data();
    double value = 0.0;
    const auto [end, error] = fast_float::from_chars(first, first + text.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    return DecimalPrefix{value, static_cast<std::size_t>(end - first)};
}

} // namespace tarvel
