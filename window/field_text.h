#pragma once
// Conversions between the text of an edit field and its number, the same
// whatever the C locale says: "." is the decimal point, no grouping.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// Characters of a field that are looked at; the rest is never read.
inline constexpr std::size_t kIntegerFieldReadLength = 63;
inline constexpr std::size_t kRealFieldReadLength = 399;

// Leading white space, an optional sign, decimal digits up to the first other
// character; whatever follows is ignored (a list entry's text). No digit: no
// number. A value beyond 32 bits saturates to the nearest 32-bit limit.
std::optional<std::int32_t> ParseDecimalInteger(std::u16string_view text);

// The edit fields. Of the first kIntegerFieldReadLength or
// kRealFieldReadLength characters, the number may be followed by white space
// with at most one "%" in it ("250%", "250 %", "250 "); anything else after
// it ("1,250", "90.5" in an integer field, "12%%") and a text without a
// number give nullopt.

// Leading white space, an optional sign, decimal digits, read as
// ParseDecimalInteger reads them.
std::optional<std::int32_t> ParseIntegerField(std::u16string_view text);

// Leading white space, an optional sign, then digits with an optional
// fraction (".5" and "5." count) and an optional exponent ("1e2"), or "inf",
// "infinity" or "nan" in any letter case. Magnitudes beyond the double range
// become infinity, tiny ones round to zero.
std::optional<double> ParseRealField(std::u16string_view text);

// Number text that must be a number throughout (a command-line argument, a
// value of the page's link), read exactly as the fields read it once it is.
// Optional "-" and decimal digits, nothing else.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);
// Optional "-", then a decimal number with optional fraction and exponent
// ("66.67", "1e2", ".5") or one of the words inf, infinity and nan, which are
// numbers here and left to the range check. No hexadecimal forms.
std::optional<double> ReadDecimal(std::string_view text);

// "%d": plain decimal.
std::string FormatIntegerField(std::int32_t value);
// "%.15g": at most 15 significant digits, shortest form.
std::string FormatRealField(double value);

} // namespace tarvel
