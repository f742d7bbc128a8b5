#pragma once
// Doubles to decimal text and back, with the same characters and bits on
// every platform the program is built for (including those whose C++ library
// lacks floating-point <charconv>) and whatever the C locale says: "." is the
// decimal point, no grouping. The texts are those of std::to_chars, which
// writes what printf writes in the "C" locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The fewest significant digits that read back to the same bits, in fixed or
// scientific notation, whichever is shorter ("66.67", "1e+07", "5e-324");
// fixed on a tie. An integer written in fixed notation is written exactly
// ("123456789012345683968"). Infinities and NaNs: "inf", "-inf", "nan", "-nan".
std::string ShortestDecimalText(double value);

// printf's "%.*f": the exact value rounded to `precision` digits after the
// point, a tie going to the even digit.
std::string FixedDecimalText(double value, int precision);

// printf's "%.*g": `precision` significant digits, trailing zeros dropped.
std::string GeneralDecimalText(double value, int precision);

struct DecimalPrefix {
    double value = 0.0;
    std::size_t length = 0; // characters that make up the number
};

// The longest prefix of `text` that is a number: an optional "-", then digits
// with an optional fraction (".5" and "5." count) and an optional exponent,
// or "inf", "infinity", "nan" or "nan(" letters, digits and "_" ")" in any
// letter case. No "+", no white space, no hexadecimal. The value is rounded
// to nearest; beyond the largest double it is infinity, below the smallest
// it is zero. No such prefix: nullopt.
std::optional<DecimalPrefix> ReadDecimalPrefix(std::string_view text);

} // namespace tarvel
