#pragma once
// A locale-independent subset of printf: %d, %lf, %.Nlf and %%. The result
// texts are kept as printf formats; this renders them without consulting the
// C locale, which a GUI toolkit sets from the user's environment.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tarvel {

using FormatArgument = std::variant<std::int32_t, double>;

// Arguments are consumed in order; a directive whose argument is missing or
// of the other type renders nothing.
std::string FormatPrintf(std::string_view format, std::initializer_list<FormatArgument> arguments = {});

} // namespace tarvel
