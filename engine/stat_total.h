#pragma once
// Whole-percent stat totals are int32 and add in two's complement: a sum
// beyond the int32 range wraps around instead of being undefined. Sums modulo
// 2^32 do not depend on order or grouping, so adding a layout's lines one by
// one and adding counts times magnitudes give the same total. Within the
// ranges the calculator accepts no total comes near the limits.

#include <cstdint>

namespace tarvel {

constexpr std::int32_t AddToTotal(std::int32_t total, std::int32_t magnitude)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(magnitude));
}

// What `count` lines of `magnitude` add to a total.
constexpr std::int32_t LinesTotal(int count, std::int32_t magnitude)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) * static_cast<std::uint32_t>(magnitude));
}

} // namespace tarvel
