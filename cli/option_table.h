#pragma once
// The options of tarvel-cli, one row each. The command line is read against
// these rows and the help text is laid out from them.

#include "cli_options.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvel::cli {

// Layout, Pattern, CurrentLayout, the odds and the costs are checked against
// the job, after the other kinds.
enum class ValueKind {
    WholeNumber,
    Decimal,
    Choice,
    Job,
    Layout,
    Pattern,
    CurrentLayout,
    DefenseRange,
    Odds,
    OddsFile,
    TargetPercent,
    Costs,
};

constexpr bool DependsOnJob(ValueKind kind)
{
    return kind == ValueKind::Layout || kind == ValueKind::Pattern || kind == ValueKind::CurrentLayout ||
           kind == ValueKind::Odds || kind == ValueKind::OddsFile || kind == ValueKind::Costs;
}

// An option that takes a value. WholeNumber and Choice rows store through
// `field`; the other kinds each have one field of their own.
struct ValueOption {
    const char* name;
    const char* typeName;
    const char* description;
    ValueKind kind;
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    std::span<const std::int32_t> offered = {};
    std::int32_t& (*field)(CliOptions&) = nullptr;
};

enum class FlagAction { PrintHelp, PrintVersion, Set };

// An option that takes no value: it prints and leaves, or sets `field`.
struct FlagOption {
    const char* name;
    const char* shortName; // or nullptr
    const char* description;
    FlagAction action;
    bool CliOptions::*field = nullptr;
};

// In the order the help text lists them.
std::span<const ValueOption> ValueOptions();
std::span<const FlagOption> FlagOptions();

// The row of that name, or nullptr.
const ValueOption* FindValueOption(std::string_view name);
// The row whose name or short name it is, or nullptr.
const FlagOption* FindFlagOption(std::string_view name);

} // namespace tarvel::cli
