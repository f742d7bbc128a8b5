#include "printf_format.h"

#include "decimal_text.h"

#include <algorithm>
#include <charconv>

namespace tarvel {

namespace {

// Digits after the point that a directive may ask for; more would only add
// zeros of no meaning, and the number itself must stay in an int.
constexpr int kMaxPrecision = 1000;

void AppendInt(std::string& out, std::int32_t value)
{
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

} // namespace

std::string FormatPrintf(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    std::string out;
    auto next = arguments.begin();
    const auto take = [&]() -> const FormatArgument* { return next == arguments.end() ? nullptr : &*next++; };

    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        std::string_view rest = format.substr(i + 1);
        if (rest.starts_with('%')) {
            out += '%';
            i += 1;
        } else if (rest.starts_with('d')) {
            if (const FormatArgument* a = take(); a && std::holds_alternative<std::int32_t>(*a))
                AppendInt(out, std::get<std::int32_t>(*a));
            i += 1;
        } else {
            // [.N]lf, six decimals by default as in printf
            int precision = 6;
            std::size_t used = 0;
            if (rest.starts_with('.')) {
                precision = 0;
                used = 1;
                while (used < rest.size() && rest[used] >= '0' && rest[used] <= '9')
                    precision = std::min(precision * 10 + (rest[used++] - '0'), kMaxPrecision);
            }
            if (rest.substr(used).starts_with("lf")) {
                if (const FormatArgument* a = take(); a && std::holds_alternative<double>(*a))
                    out += FixedDecimalText(std::get<double>(*a), precision);
                i += used + 2;
            } else {
                out += '%';
            }
        }
    }
    return out;
}

} // namespace tarvel
