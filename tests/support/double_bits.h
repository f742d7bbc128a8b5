#pragma once
// Doubles in tests are compared by their bits: the search depends on exact
// equality, and a tolerance would hide the very faults the tests look for.

#include <bit>
#include <cstdint>

namespace tarvel {

inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

} // namespace tarvel
