#pragma once
// Number text read from and written to the command line. An argument counts
// as a number only when all of it is one; its value is then read exactly as
// the window reads the same text in its edit fields. Written numbers use "."
// as the decimal point and no grouping whatever the C locale says.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvel::cli {

// Shortest text that reads back to the same double, e.g. "66.67", "1e+07".
// Only for finite values.
std::string WriteShortest(double value);
std::string WriteWholeNumber(std::int32_t value);
// "40, 35, 30".
std::string WriteWholeNumbers(std::span<const std::int32_t> values);

} // namespace tarvel::cli
