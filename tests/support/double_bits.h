#pragma once
// Doubles in tests are compared by their bits: the search depends on exact
// equality, and a tolerance would hide the very faults the tests look for.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tarvel {

// memcpy, since not every C++ library the tests are built with has
// std::bit_cast; compilers turn it into a plain move.
inline std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double DoubleFromBits(std::uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Bits, for an expected value written in a test: there any NaN stands for
// every NaN, since which sign and payload an operation gives its NaN result
// depends on the processor.
inline bool SameBitsOrBothNaN(double actual, double expected)
{
    return Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected));
}

} // namespace tarvel
