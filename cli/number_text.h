#pragma once
// Number text read from and written to the command line. Everything goes
// through <charconv>, so "." is the decimal point and no grouping is used
// whatever the C locale says.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvel::cli {

enum class NumberTextStatus {
    Number,     // the whole text is one number that fits the type
    NotANumber, // empty, a sign "+", blanks, trailing characters, ...
    TooLarge,   // a number, but beyond what the type holds
};

template <class T>
struct NumberText {
    NumberTextStatus status = NumberTextStatus::NotANumber;
    T value{};
};

// Optional "-" and decimal digits, nothing else.
NumberText<std::int32_t> ReadWholeNumber(std::string_view text);

// Decimal number with optional fraction and exponent ("66.67", "1e2"), or
// the words inf and nan, which are numbers here and left to the range check.
// No hexadecimal forms.
NumberText<double> ReadDecimal(std::string_view text);

// Shortest text that reads back to the same double, e.g. "66.67", "1e+07".
// Only for finite values.
std::string WriteShortest(double value);
std::string WriteWholeNumber(std::int32_t value);
// "40, 35, 30".
std::string WriteWholeNumbers(std::span<const std::int32_t> values);

} // namespace tarvel::cli
