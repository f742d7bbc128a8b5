// Conversions of edit-field text, independent of the window.

#include "field_text.h"

#include "decimal_comma_locale.h"
#include "double_bits.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace tarvel {
namespace {

// One row of the integer table: the text as the field holds it and what the parser must return,
// with nullopt standing for refused text. The text is a u16string because some rows are built by
// concatenation at their exact length. The name becomes part of the test's name, so it has to be
// unique in its suite and made of letters and digits.
struct IntegerCase {
    const char* name;
    std::u16string text;
    std::optional<std::int32_t> expected;
};

// Gives a string of zeros + 1 characters, so the count alone decides whether the last one falls
// inside the part that is read. Leading zeros leave the value alone, which makes a dropped digit
// show up as 0.
std::u16string ZerosThen(char16_t last, std::size_t zeros)
{
    return std::u16string(zeros, u'0') + last;
}

class IntegerFieldTest : public testing::TestWithParam<IntegerCase> {};

// Comparing the optionals whole checks both things at once: a refused text must give nullopt, not
// 0, and an accepted one its exact value.
TEST_P(IntegerFieldTest, Converts)
{
    EXPECT_EQ(ParseIntegerField(GetParam().text), GetParam().expected);
}

// The read-length rows pin how much of a text counts: 63 characters. With 62 zeros the 5 is the
// 63rd and gives 5; with 63 zeros it is the 64th, is dropped and leaves 0. The cut also applies to
// the check of what follows: an "x" in 63rd place refuses the text, one in 64th place goes unseen.
// Numbers outside 32 bits saturate instead of being refused, so 2147483648 gives 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerFieldTest,
    testing::Values(
        IntegerCase{"Plain", u"150", 150},
        IntegerCase{"BlanksAround", u" 150 ", 150},
        IntegerCase{"TabsAndNewlines", u"\t\n\r\v\f42", 42},
        IntegerCase{"PercentAfter", u"150%", 150},
        IntegerCase{"PlusSign", u"+7", 7},
        IntegerCase{"MinusZero", u"-0", 0},
        IntegerCase{"Negative", u"-5", -5},
        IntegerCase{"LettersAfter", u"12abc", std::nullopt},
        IntegerCase{"Fraction", u"3.9", std::nullopt},
        IntegerCase{"Exponent", u"1e3", std::nullopt},
        IntegerCase{"Grouping", u"1,500", std::nullopt},
        IntegerCase{"HexPrefix", u"0x10", std::nullopt},
        IntegerCase{"BlankAfterSign", u"+ 7", std::nullopt},
        IntegerCase{"DoubleSign", u"+-7", std::nullopt},
        IntegerCase{"Empty", u"", std::nullopt},
        IntegerCase{"BlanksOnly", u"   ", std::nullopt},
        IntegerCase{"Letters", u"abc", std::nullopt},
        IntegerCase{"LonePlus", u"+", std::nullopt},
        IntegerCase{"LoneMinus", u"-", std::nullopt},
        IntegerCase{"FullWidthDigit", u"\uFF15", std::nullopt},
        IntegerCase{"DigitAfterReadLength", ZerosThen(u'5', 63), 0},
        IntegerCase{"DigitAtReadLength", ZerosThen(u'5', 62), 5},
        IntegerCase{"BlanksBeyondReadLength", std::u16string(63, u' ') + u"5", std::nullopt},
        IntegerCase{"LetterBeyondReadLength", u"5" + std::u16string(62, u' ') + u"x", 5},
        IntegerCase{"LetterAtReadLength", u"5" + std::u16string(61, u' ') + u"x", std::nullopt},
        IntegerCase{"Int32Max", u"2147483647", 2147483647},
        IntegerCase{"Int32Min", u"-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntegerCase{"AboveInt32SaturatesHigh", u"2147483648", 2147483647},
        IntegerCase{"HugeSaturatesHigh", u"99999999999999999999999", 2147483647},
        IntegerCase{"BelowInt32SaturatesLow", u"-2147483649", std::numeric_limits<std::int32_t>::min()},
        IntegerCase{"HugeNegativeSaturatesLow", u"-99999999999999999999999",
                    std::numeric_limits<std::int32_t>::min()}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

// The real counterpart of the integer row, with nullopt again for refused text. Infinity and NaN
// are accepted values here, so a caller that needs a finite number has to check for it.
struct RealCase {
    const char* name;
    std::u16string text;
    std::optional<double> expected; // NaN compares by bit pattern
};

class RealFieldTest : public testing::TestWithParam<RealCase> {};

TEST_P(RealFieldTest, Converts)
{
    const std::optional<double> actual = ParseRealField(GetParam().text);
    // Has to stop the test on a mismatch: the comparison below dereferences both optionals, and an
    // empty one must not be dereferenced.
    ASSERT_EQ(actual.has_value(), GetParam().expected.has_value());
    if (actual) {
        // Plain equality would fail the NaN rows, since NaN differs from itself, and would let
        // -0.0 pass for the 0.0 of the underflow rows.
        EXPECT_EQ(Bits(*actual), Bits(*GetParam().expected))
            << *actual;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Out-of-range numbers are accepted: 1234567890e300 is about 1.2e309, above the largest double,
// and gives infinity, while 0.0001e-400 gives 0. 4e-320 lies below the smallest normal double and
// must still come out as itself. Forms that strtod would take, such as 0x10 and nan(1), are
// refused. Here 399 characters are read: after 398 blanks the 5 of "57" is the last one, so the
// result is 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealFieldTest,
    testing::Values(
        RealCase{"Default", u"66.67", 66.67},
        RealCase{"PercentAfter", u"66.67%", 66.67},
        RealCase{"BlankBefore", u"  85", 85.0},
        RealCase{"LeadingPoint", u".5", 0.5},
        RealCase{"TrailingPoint", u"5.", 5.0},
        RealCase{"SignedLeadingPoint", u"-.5", -0.5},
        RealCase{"PlusSign", u"+12.5", 12.5},
        RealCase{"Exponent", u"1e2", 100.0},
        RealCase{"SignedExponent", u"25E-1", 2.5},
        RealCase{"ExponentWithoutDigits", u"1e", std::nullopt},
        RealCase{"ExponentSignWithoutDigits", u"1e+", std::nullopt},
        RealCase{"Grouping", u"1,5", std::nullopt},
        RealCase{"HexPrefix", u"0x10", std::nullopt},
        RealCase{"ShortestRoundTrip", u"0.1", 0.1},
        RealCase{"ManyDigits", u"95.589999999999999", 95.589999999999999},
        RealCase{"Inf", u"inf", kInf},
        RealCase{"InfinityMixedCase", u"InFiNiTy", kInf},
        RealCase{"InfPrefixOfInfinity", u"infinit", std::nullopt},
        RealCase{"NegativeInf", u"-INF", -kInf},
        RealCase{"NaN", u"nan", kNaN},
        RealCase{"NaNUpperCase", u"NAN", kNaN},
        RealCase{"NaNWithPayload", u"nan(1)", std::nullopt},
        RealCase{"Overflow", u"1e999", kInf},
        RealCase{"NegativeOverflow", u"-1e999", -kInf},
        RealCase{"LongMantissaOverflow", u"1234567890e300", kInf},
        RealCase{"Underflow", u"1e-999", 0.0},
        RealCase{"SmallMantissaUnderflow", u"0.0001e-400", 0.0},
        RealCase{"Subnormal", u"4e-320", 4e-320},
        RealCase{"Empty", u"", std::nullopt},
        RealCase{"Letters", u"abc", std::nullopt},
        RealCase{"LonePoint", u".", std::nullopt},
        RealCase{"LoneSign", u"-", std::nullopt},
        RealCase{"DoubleSign", u"+-1", std::nullopt},
        RealCase{"ExponentOnly", u"e5", std::nullopt},
        RealCase{"NumberAfterReadLength", std::u16string(399, u' ') + u"5", std::nullopt},
        RealCase{"DigitAtReadLength", std::u16string(398, u' ') + u"57", 5.0},
        RealCase{"LetterBeyondReadLength", u"5" + std::u16string(398, u' ') + u"x", 5.0}),
    [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

// After the number only white space may follow, with at most one "%" in it,
// as the labels ask for percent: a field never shows one number and
// calculates with another.
struct FieldKindCase {
    const char* name;
    std::u16string text;
    // The same text is given to both parsers, so this and the next value differ just where the
    // text is a fraction, an exponent or a word such as "inf".
    std::optional<std::int32_t> integer;
    std::optional<double> real;
};

class WhatFollowsTheNumber : public testing::TestWithParam<FieldKindCase> {};

TEST_P(WhatFollowsTheNumber, IntegerField)
{
    EXPECT_EQ(ParseIntegerField(GetParam().text), GetParam().integer);
}

TEST_P(WhatFollowsTheNumber, RealField)
{
    // Plain optional equality is enough here because no row of this table expects NaN; infinity
    // equals itself.
    EXPECT_EQ(ParseRealField(GetParam().text), GetParam().real);
}

// A percent sign is dropped and does not scale the number: "250%" gives 250, not 2.5. Blanks may
// stand on either side of it, but a second sign, a letter or another number after it refuses the
// whole text instead of returning the part already read.
INSTANTIATE_TEST_SUITE_P(
    Texts, WhatFollowsTheNumber,
    testing::Values(
        FieldKindCase{"GroupedThousands", u"1,250", std::nullopt, std::nullopt},
        FieldKindCase{"Fraction", u"90.5", std::nullopt, 90.5},
        FieldKindCase{"Exponent", u"1e2", std::nullopt, 100.0},
        FieldKindCase{"BlankAfter", u"200 ", 200, 200.0},
        FieldKindCase{"TabAndNewlineAfter", u"200\t\n", 200, 200.0},
        FieldKindCase{"Percent", u"250%", 250, 250.0},
        FieldKindCase{"BlankThenPercent", u"5 %", 5, 5.0},
        FieldKindCase{"PercentBetweenBlanks", u" 5 % ", 5, 5.0},
        FieldKindCase{"TwoPercents", u"12%%", std::nullopt, std::nullopt},
        FieldKindCase{"TwoPercentsApart", u"12% %", std::nullopt, std::nullopt},
        FieldKindCase{"PercentBeforeTheNumber", u"%12", std::nullopt, std::nullopt},
        FieldKindCase{"LetterAfterPercent", u"12%x", std::nullopt, std::nullopt},
        FieldKindCase{"SecondNumberAfterBlank", u"12 3", std::nullopt, std::nullopt},
        FieldKindCase{"SignAfter", u"12-", std::nullopt, std::nullopt},
        FieldKindCase{"FullWidthPercent", u"12\uFF05", std::nullopt, std::nullopt},
        FieldKindCase{"DecimalComma", u"66,67", std::nullopt, std::nullopt},
        FieldKindCase{"WordWithPercent", u"inf %", std::nullopt, kInf}),
    [](const testing::TestParamInfo<FieldKindCase>& info) { return std::string(info.param.name); });

// A double and the exact text it must be shown as.
struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

class RealFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(RealFormatTest, FifteenSignificantDigitsShortest)
{
    EXPECT_EQ(FormatRealField(GetParam().value), GetParam().expected);
}

// The rows agree with printf's %.15g. 0.1 + 0.2 is 0.30000000000000004 and rounds to "0.3";
// 95.5900000000001 has exactly fifteen digits and keeps them. Exponential form starts where the
// exponent reaches 15 or falls below -4, hence "1e+20" and "1e-05".
INSTANTIATE_TEST_SUITE_P(
    Cases, RealFormatTest,
    testing::Values(FormatCase{"Default", 66.67, "66.67"},
                    FormatCase{"Zero", 0.0, "0"},
                    FormatCase{"Hundred", 100.0, "100"},
                    FormatCase{"RoundsToFifteenDigits", 0.1 + 0.2, "0.3"},
                    FormatCase{"FifteenDigitsKept", 95.5900000000001, "95.5900000000001"},
                    FormatCase{"LargeTurnsExponential", 1e20, "1e+20"},
                    FormatCase{"SmallTurnsExponential", 0.00001, "1e-05"},
                    FormatCase{"Infinity", kInf, "inf"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(FieldTextTest, IntegersArePlainDecimals)
{
    EXPECT_EQ(FormatIntegerField(300), "300");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so -2147483648 would
    // be an expression of a wider type.
    EXPECT_EQ(FormatIntegerField(-2147483647 - 1), "-2147483648");
}

// The C locale of a GUI process follows the user's environment; a decimal
// comma there must change nothing.
TEST(FieldTextTest, IgnoresDecimalCommaLocale)
{
    // Named so that it lives to the end of the test; a temporary would be destroyed before the
    // conversions run.
    const DecimalCommaLocale locale;
    // Without such a locale the expectations below would pass having shown nothing, so the test is
    // reported as skipped.
    if (!locale.IsActive())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(ParseRealField(u"66.67"), 66.67);
    // The comma must stay refused even where the locale would make it the decimal separator and
    // read 1.5.
    EXPECT_EQ(ParseRealField(u"1,5"), std::nullopt);
    EXPECT_EQ(FormatRealField(66.67), "66.67");
}

} // namespace
} // namespace tarvel
