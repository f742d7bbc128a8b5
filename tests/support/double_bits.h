#pragma once
// Doubles in tests are compared by their bits: the search depends on exact
// equality, and a tolerance would hide the very faults the tests look for.

#include <bit>
#include <cmath>
#include <cstdint>

namespace tarvel {

inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Bits, for an expected value written in a test: there any NaN stands for
// every NaN, since which sign and payload an operation gives its NaN result
// depends on the processor.
inline bool SameBitsOrBothNaN(double actual, double expected)
{
    return Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected));
}

} // namespace tarvel
