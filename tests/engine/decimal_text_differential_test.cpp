// The decimal conversions against the C++ library's own <charconv>, where it
// converts doubles: the hard cases, then a seeded sweep of random bit
// patterns and random decimal texts. Texts must match character for
// character, values bit for bit.

#include "decimal_text.h"

#include "decimal_text_cases.h"
#include "double_bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace tarvel {
namespace {

using decimal_cases::ReadCase;
using decimal_cases::WriteCase;

// Enough for the largest double with the largest precision asked for here.
constexpr int kLargestPrecision = 1100;
constexpr std::size_t kBufferSize = 310 + 1 + kLargestPrecision;

std::string StdShortest(double value)
{
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value);
    return {buffer, result.ptr};
}

std::string StdFixed(double value, int precision)
{
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::fixed, precision);
    return {buffer, result.ptr};
}

std::string StdGeneral(double value, int precision)
{
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + kBufferSize, value, std::chars_format::general, precision);
    return {buffer, result.ptr};
}

// Where from_chars reports a value beyond the double range, the prefix's
// value is the infinity or zero it rounds to.
testing::AssertionResult ReadsLikeCharconv(const std::string& text)
{
    double expected = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::general);
    const std::optional<DecimalPrefix> read = ReadDecimalPrefix(text);
    if (error == std::errc::invalid_argument) {
        if (read)
            return testing::AssertionFailure() << '"' << text << "\" is not a number, but was read";
        return testing::AssertionSuccess();
    }
    if (!read)
        return testing::AssertionFailure() << '"' << text << "\" is a number, but was not read";
    if (read->length != static_cast<std::size_t>(end - text.data()))
        return testing::AssertionFailure() << '"' << text << "\": " << read->length << " characters read";
    const bool same = error == std::errc::result_out_of_range
                          ? std::isinf(read->value) || read->value == 0.0
                          : Bits(read->value) == Bits(expected) ||
                                (std::isnan(expected) && std::isnan(read->value) &&
                                 std::signbit(expected) == std::signbit(read->value));
    if (!same)
        return testing::AssertionFailure() << '"' << text << "\" read as " << StdShortest(read->value);
    return testing::AssertionSuccess();
}

std::string CaseName(const testing::TestParamInfo<WriteCase>& info) { return info.param.name; }
std::string ReadCaseName(const testing::TestParamInfo<ReadCase>& info) { return info.param.name; }

class ShortestAgainstCharconv : public testing::TestWithParam<WriteCase> {};
TEST_P(ShortestAgainstCharconv, Same)
{
    EXPECT_EQ(ShortestDecimalText(GetParam().value), StdShortest(GetParam().value));
}
INSTANTIATE_TEST_SUITE_P(Cases, ShortestAgainstCharconv, testing::ValuesIn(decimal_cases::kShortest), CaseName);

class FixedAgainstCharconv : public testing::TestWithParam<WriteCase> {};
TEST_P(FixedAgainstCharconv, Same)
{
    EXPECT_EQ(FixedDecimalText(GetParam().value, GetParam().precision),
              StdFixed(GetParam().value, GetParam().precision));
}
INSTANTIATE_TEST_SUITE_P(Cases, FixedAgainstCharconv, testing::ValuesIn(decimal_cases::kFixed), CaseName);

class GeneralAgainstCharconv : public testing::TestWithParam<WriteCase> {};
TEST_P(GeneralAgainstCharconv, Same)
{
    EXPECT_EQ(GeneralDecimalText(GetParam().value, GetParam().precision),
              StdGeneral(GetParam().value, GetParam().precision));
}
INSTANTIATE_TEST_SUITE_P(Cases, GeneralAgainstCharconv, testing::ValuesIn(decimal_cases::kGeneral), CaseName);

class ReadAgainstCharconv : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadAgainstCharconv, Same)
{
    EXPECT_TRUE(ReadsLikeCharconv(GetParam().text));
}
INSTANTIATE_TEST_SUITE_P(Cases, ReadAgainstCharconv, testing::ValuesIn(decimal_cases::kRead), ReadCaseName);

constexpr std::uint64_t kSeed = 20261216;
constexpr int kSweepSize = 100000;

// Half of the patterns are uniform over all doubles (mostly huge or tiny,
// some NaN); the other half have exponents near 1, where fixed and
// scientific notation compete.
double RandomDouble(std::mt19937_64& random, int i)
{
    std::uint64_t bits = random();
    if (i % 2 == 1) {
        const std::uint64_t exponent = 1023 - 70 + random() % 141;
        bits = (bits & 0x800F'FFFF'FFFF'FFFFu) | exponent << 52;
    }
    return std::bit_cast<double>(bits);
}

TEST(DecimalTextSweep, WritesLikeCharconv)
{
    std::mt19937_64 random(kSeed);
    for (int i = 0; i < kSweepSize; ++i) {
        const double value = RandomDouble(random, i);
        // Mostly short precisions; now and then one beyond the 767 significant
        // digits a double can have.
        const int fixedPrecision =
            static_cast<int>(random() % 8 == 0 ? random() % (kLargestPrecision + 1) : random() % 25);
        const int generalPrecision = 1 + static_cast<int>(random() % 17);
        ASSERT_EQ(ShortestDecimalText(value), StdShortest(value)) << "bits " << Bits(value);
        ASSERT_EQ(FixedDecimalText(value, fixedPrecision), StdFixed(value, fixedPrecision)) << "bits " << Bits(value);
        ASSERT_EQ(GeneralDecimalText(value, generalPrecision), StdGeneral(value, generalPrecision))
            << "bits " << Bits(value);
        ASSERT_EQ(GeneralDecimalText(value, 15), StdGeneral(value, 15)) << "bits " << Bits(value);
    }
}

// Digits, an optional point anywhere among them and an optional exponent:
// values at every scale, many of them needing more digits than a double
// holds, so rounding decides.
std::string RandomDecimalText(std::mt19937_64& random)
{
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 40);
    const int point = static_cast<int>(random() % (digits + 2)) - 1; // -1: no point
    for (int i = 0; i < digits; ++i) {
        if (i == point)
            text += '.';
        text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 != 0)
        text += 'e' + std::to_string(static_cast<int>(random() % 700) - 350);
    return text;
}

TEST(DecimalTextSweep, ReadsLikeCharconv)
{
    std::mt19937_64 random(kSeed);
    for (int i = 0; i < kSweepSize; ++i) {
        const double value = RandomDouble(random, i);
        ASSERT_TRUE(ReadsLikeCharconv(StdShortest(value)));
        ASSERT_TRUE(ReadsLikeCharconv(StdGeneral(value, 1 + static_cast<int>(random() % 17))));
        ASSERT_TRUE(ReadsLikeCharconv(RandomDecimalText(random)));
    }
}

} // namespace
} // namespace tarvel
