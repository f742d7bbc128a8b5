// Edit-field conversions on any UTF-16 text. Input bytes are characters
// U+0000-U+00FE, so that seeds can be plain text; byte 0xFF takes the next
// two bytes as one UTF-16 unit, high byte first. The first eight bytes also
// give a double and the first four an int32 for the formatters.
//
// Properties: nothing past the first kIntegerFieldReadLength /
// kRealFieldReadLength characters changes a result; a formatted integer reads
// back to itself; a formatted real reads back to a value whose text is the
// same and which reads back to itself bit for bit (unless its 15 digits round
// beyond the largest double, which reads as infinity); formatted text fits
// what a field reads.

#include "field_text.h"

#include "fuzz_check.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

using tarvel::fuzz::Require;

std::u16string DecodeText(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0xFF || i + 2 >= size) {
            text.push_back(static_cast<char16_t>(data[i]));
            continue;
        }
        text.push_back(static_cast<char16_t>(data[i + 1] << 8 | data[i + 2]));
        i += 2;
    }
    return text;
}

template <class T>
T LeadingValue(const std::uint8_t* data, std::size_t size)
{
    unsigned char bytes[sizeof(T)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    return std::bit_cast<T>(bytes);
}

std::u16string ToUtf16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

bool SameReal(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return !a && !b;
    // Bits, but a NaN's payload is not the parser's to keep.
    return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b) ||
           (std::isnan(*a) && std::isnan(*b) && std::signbit(*a) == std::signbit(*b));
}

// Characters that would change the number if the parser read them.
constexpr const char16_t* kTails[] = {u"7", u"0.5e3", u"e-9", u"inity", u" 1"};

template <class Parse, class Same>
void CheckReadLength(const std::u16string& text, std::size_t readLength, Parse parse, Same same,
                     const char* property)
{
    const std::u16string_view head = std::u16string_view(text).substr(0, readLength);
    const auto expected = parse(head);
    Require(same(parse(text), expected), property);
    if (head.size() < readLength)
        return;
    for (const char16_t* tail : kTails)
        Require(same(parse(std::u16string(head) + tail), expected), property);
}

void CheckIntegerRoundTrip(std::int32_t value)
{
    const std::string text = tarvel::FormatIntegerField(value);
    Require(text.size() <= tarvel::kIntegerFieldReadLength, "a formatted integer fits an integer field");
    Require(tarvel::ParseIntegerField(ToUtf16(text)) == value, "a formatted integer reads back to itself");
}

void CheckRealRoundTrip(double value)
{
    const std::string text = tarvel::FormatRealField(value);
    Require(text.size() <= tarvel::kRealFieldReadLength, "a formatted real fits a real field");
    const std::optional<double> read = tarvel::ParseRealField(ToUtf16(text));
    Require(read.has_value(), "a formatted real is a number");
    Require(std::signbit(*read) == std::signbit(value) && std::isnan(*read) == std::isnan(value),
            "a formatted real keeps its sign and stays a number");
    if (std::isinf(*read) && !std::isinf(value)) {
        // 15 digits round the largest doubles up beyond the double range.
        Require(text.ends_with("1.79769313486232e+308"), "only a text beyond the double range reads as infinity");
        return;
    }
    Require(tarvel::FormatRealField(*read) == text, "a formatted real reads back to the same text");
    Require(SameReal(tarvel::ParseRealField(ToUtf16(tarvel::FormatRealField(*read))), read),
            "a value read from at most 15 digits survives formatting bit for bit");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = DecodeText(data, size);

    const auto sameInteger = [](std::optional<std::int32_t> a, std::optional<std::int32_t> b) { return a == b; };
    CheckReadLength(text, tarvel::kIntegerFieldReadLength,
                    [](std::u16string_view t) { return tarvel::ParseIntegerField(t); }, sameInteger,
                    "an integer field reads its first 63 characters only");
    CheckReadLength(text, tarvel::kRealFieldReadLength,
                    [](std::u16string_view t) { return tarvel::ParseRealField(t); }, SameReal,
                    "a real field reads its first 399 characters only");
    if (text.size() <= tarvel::kIntegerFieldReadLength) {
        const std::optional<std::int32_t> field = tarvel::ParseIntegerField(text);
        Require(!field || field == tarvel::ParseDecimalInteger(text),
                "a short integer field that converts reads like ParseDecimalInteger");
    }

    if (const std::optional<std::int32_t> value = tarvel::ParseIntegerField(text))
        CheckIntegerRoundTrip(*value);
    if (const std::optional<double> value = tarvel::ParseRealField(text))
        CheckRealRoundTrip(*value);
    CheckIntegerRoundTrip(LeadingValue<std::int32_t>(data, size));
    CheckRealRoundTrip(LeadingValue<double>(data, size));
    return 0;
}
