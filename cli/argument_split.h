#pragma once
// The first reading of the command line: which option each argument names
// and which argument is its value, in command-line order, up to the first
// argument that cannot be read so. The values are checked afterwards.
//
// A value is given as "--attack 50" or "--attack=50"; the argument after an
// option with a value is its value unless it begins with "--", so "-inf" and
// "-5" are values. An option without a value takes none, attached or not
// ("--json=1", "-hx"). An option with a value may be given once. "--" ends
// the options, and as tarvel-cli takes no other arguments, whatever follows
// it is unknown.

#include "option_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvel::cli {

struct OptionUse {
    std::size_t nArgument; // index of the argument that names the option
    std::variant<const ValueOption*, const FlagOption*> option;
    std::string_view value; // a ValueOption's value, never empty
};

// Why an argument is refused: one Korean sentence.
struct ArgumentFault {
    std::size_t nArgument;
    std::string message;
};

struct SplitCommandLine {
    std::vector<OptionUse> uses; // all from arguments before the fault
    std::optional<ArgumentFault> fault;
};

// The uses' values view `arguments`, which must outlive the result.
SplitCommandLine SplitArguments(const std::vector<std::string>& arguments);

} // namespace tarvel::cli
