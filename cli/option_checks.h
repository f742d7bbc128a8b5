#pragma once
// Reading one option value strictly. A value that is not accepted throws
// ArgumentError with one Korean sentence that names the option and the value
// as ShownArgument shows it.

#include "layout_pattern.h"
#include "potential_layout.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvel::cli {

class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Refuses the value: "OPTION 값 \"TEXT\": REASON".
[[noreturn]] void RejectOptionValue(std::string_view option, std::string_view text, std::string_view reason);

// Whole number in [nMin, nMax].
std::int32_t CheckWholeNumber(std::string_view option, std::string_view text, std::int32_t nMin,
                              std::int32_t nMax);
// Decimal in [dMin, dMax]; inf and nan fail the range.
double CheckDecimal(std::string_view option, std::string_view text, double dMin, double dMax);
// One of the offered whole numbers.
std::int32_t CheckChoice(std::string_view option, std::string_view text, std::span<const std::int32_t> offered);
// "zero" or "other".
JobKind CheckJob(std::string_view option, std::string_view text);
// The --job value that names the job.
std::string_view JobArgumentName(JobKind job);
// A written layout that is legal for the job; the message names the rule it breaks.
PotentialLayout CheckLayoutText(std::string_view option, std::string_view text, JobKind job);
// The same for the player's lines, with the player's wording of Zero's rule.
PotentialLayout CheckCurrentLayoutText(std::string_view option, std::string_view text, JobKind job);
// A pattern that some legal layout of the job matches; the message names the
// rule every match would break.
LayoutPattern CheckPatternText(std::string_view option, std::string_view text, JobKind job);

struct DefenseRangeValue {
    std::int32_t nFrom = 0;
    std::int32_t nTo = 0;
    std::int32_t nStep = 1;
};
// FROM:TO or FROM:TO:STEP, whole numbers, 0 <= FROM <= TO <= 1000 and
// 1 <= STEP <= 1000; the message names the rule that is broken.
DefenseRangeValue CheckDefenseRange(std::string_view option, std::string_view text);

} // namespace tarvel::cli
