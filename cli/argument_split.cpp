/*
 * Walks the arguments from left to right with one index, which ReadOption moves past an option and
 * its separate value. The walk ends at the last argument, at "--" or at the first fault. Uses read
 * before a fault are returned with it, so the caller can still check their values and report one
 * that stands earlier. Names and values stay views into the argument strings; only messages are
 * copied.
 */
#include "argument_split.h"

#include "argument_text.h"

#include <algorithm>

namespace tarvel::cli {

namespace {

constexpr std::string_view kEndOfOptions = "--";

ArgumentFault Unknown(std::size_t index, std::string_view argument)
{
    return {index, "알 수 없는 인수입니다: \"" + ShownArgument(argument) + "\". 사용법은 --help로 볼 수 있습니다."};
}

// The option an argument names and the value attached to it: "--attack=5"
// and "-hx" carry one, "--attack" and "-h" none.
struct NamedArgument {
    std::string_view name;
    std::optional<std::string_view> attached;
};

NamedArgument SplitAttached(std::string_view argument)
{
    if (!argument.starts_with(kEndOfOptions)) {
        // "-" and one letter; whatever follows is attached.
        constexpr std::size_t kShortLength = 2;
        // Must come before the attached case: "-h" alone has nothing attached, which differs from
        // an attached empty value.
        if (argument.size() <= kShortLength)
            return {argument, std::nullopt};
        return {argument.substr(0, kShortLength), argument.substr(kShortLength)};
    }
    // Only the first "=" splits, so "--keep=a=b" gives the value "a=b". "--attack=" gives an
    // attached value that is empty, not a missing one.
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

bool IsOption(std::string_view argument)
{
    // A lone "-" and an empty argument are no options, so SplitArguments refuses them as unknown.
    return argument.size() > 1 && argument.starts_with('-');
}

// Reads the option that arguments[index] names, and the value of an option
// with a value, moving index past what it read.
std::variant<OptionUse, ArgumentFault> ReadOption(const std::vector<std::string>& arguments, std::size_t& index)
{
    // `at` stays on the naming argument, for faults and the use, while index already points at a
    // possible value.
    const std::size_t at = index++;
    const std::string_view argument = arguments[at];
    const NamedArgument named = SplitAttached(argument);
    if (const FlagOption* flag = FindFlagOption(named.name)) {
        if (named.attached)
            return ArgumentFault{at, std::string(named.name) + " 옵션에는 값을 붙일 수 없습니다."};
        return OptionUse{at, flag, {}};
    }
    const ValueOption* option = FindValueOption(named.name);
    if (option == nullptr)
        return Unknown(at, argument);
    std::string_view value = named.attached.value_or("");
    // "--attack -5" takes "-5", but "--attack --json" leaves the value empty. "--attack=" never
    // reaches for the next argument.
    if (!named.attached && index < arguments.size() && !arguments[index].starts_with(kEndOfOptions))
        value = arguments[index++];
    // Catches an empty attached value, an empty next argument and no usable next argument alike.
    if (value.empty())
        return ArgumentFault{at, std::string(option->name) + " 옵션에 값이 없습니다."};
    return OptionUse{at, option, value};
}

bool IsRepeated(const std::vector<OptionUse>& earlier, const OptionUse& use)
{
    // Compares the options found, not their spelling. Flags may be repeated.
    return std::holds_alternative<const ValueOption*>(use.option) &&
           std::ranges::any_of(earlier, [&use](const OptionUse& given) { return given.option == use.option; });
}

} // namespace

SplitCommandLine SplitArguments(const std::vector<std::string>& arguments)
{
    SplitCommandLine split;
    std::size_t index = 0;
    while (index < arguments.size()) {
        const std::string_view argument = arguments[index];
        if (argument == kEndOfOptions) {
            // A "--" with nothing after it ends the reading without a fault.
            if (index + 1 < arguments.size())
                split.fault = Unknown(index + 1, arguments[index + 1]);
            return split;
        }
        if (!IsOption(argument)) {
            split.fault = Unknown(index, argument);
            return split;
        }
        auto read = ReadOption(arguments, index);
        if (auto* fault = std::get_if<ArgumentFault>(&read)) {
            split.fault = std::move(*fault);
            return split;
        }
        const OptionUse& use = std::get<OptionUse>(read);
        if (IsRepeated(split.uses, use)) {
            const auto* option = std::get<const ValueOption*>(use.option);
            // The first use stays in split.uses; the fault points at the repetition.
            split.fault = {use.nArgument, std::string(option->name) + " 옵션은 한 번만 줄 수 있습니다."};
            return split;
        }
        split.uses.push_back(use);
    }
    return split;
}

} // namespace tarvel::cli
