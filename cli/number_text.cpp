#include "number_text.h"

#include <charconv>
#include <system_error>

namespace tarvel::cli {

namespace {

template <class T, class... Format>
NumberText<T> ReadWhole(std::string_view text, Format... format)
{
    NumberText<T> read;
    const char* const end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, read.value, format...);
    if (ptr != end || error == std::errc::invalid_argument)
        read.status = NumberTextStatus::NotANumber;
    else if (error == std::errc::result_out_of_range)
        read.status = NumberTextStatus::TooLarge;
    else
        read.status = NumberTextStatus::Number;
    return read;
}

} // namespace

NumberText<std::int32_t> ReadWholeNumber(std::string_view text)
{
    return ReadWhole<std::int32_t>(text);
}

NumberText<double> ReadDecimal(std::string_view text)
{
    return ReadWhole<double>(text, std::chars_format::general);
}

std::string WriteShortest(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string WriteWholeNumber(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string WriteWholeNumbers(std::span<const std::int32_t> values)
{
    std::string text;
    for (const std::int32_t value : values) {
        if (!text.empty())
            text += ", ";
        text += WriteWholeNumber(value);
    }
    return text;
}

} // namespace tarvel::cli
