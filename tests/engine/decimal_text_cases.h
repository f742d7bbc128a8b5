/*
 * Holds constant tables for both directions of the conversion: doubles with their expected text in
 * shortest, fixed and general form, and texts with the value and length to be read from them. The
 * rows sit on the boundaries where an implementation is likely to slip, such as ties, notation
 * switches, overflow, underflow and signed zeros or NaNs. Tests take a whole table as their
 * parameters, so a new row becomes a new test in each suite that uses the table.
 */
#pragma once
// Hard cases of the decimal conversions, with the texts and values that
// printf and <charconv> give for them. decimal_text_test checks the texts on
// every platform; decimal_text_differential_test checks them against the C++
// library where it converts doubles itself.

#include <cstddef>
#include <limits>

namespace tarvel::decimal_cases {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kLargest = std::numeric_limits<double>::max();
// For a double, min() is the smallest positive normal value, not the most negative one.
inline constexpr double kSmallestNormal = std::numeric_limits<double>::min();
inline constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// The name becomes part of a test's name, so it must be unique within its table and free of blanks
// and punctuation.
struct WriteCase {
    const char* name;
    double value;
    // Digits after the point in kFixed, significant digits in kGeneral.
    int precision; // not used by the shortest form
    const char* text;
};

// The shorter of fixed and scientific notation wins, and fixed wins a tie: 0.001 and 1e-03 both
// take five characters, while 10000000 loses to 1e+07. Large integers in fixed form show their
// exact digits, so 123456789012345683968 is not padded with zeros after the seventeenth digit. Its
// 21 characters still beat the 22 of 1.2345678901234568e+20.
inline constexpr WriteCase kShortest[] = {
    {"Zero", 0.0, 0, "0"},
    {"NegativeZero", -0.0, 0, "-0"},
    {"Default", 66.67, 0, "66.67"},
    {"Tenth", 0.1, 0, "0.1"},
    {"Third", 1.0 / 3.0, 0, "0.3333333333333333"},
    {"Negative", -2.5, 0, "-2.5"},
    {"TieGoesToFixed", 0.001, 0, "0.001"},
    {"FiveDigitTieGoesToFixed", 10000.0, 0, "10000"},
    {"ScientificWhenShorter", 1e7, 0, "1e+07"},
    {"SmallScientificWhenShorter", 0.0001, 0, "1e-04"},
    {"PaddedIntegerStaysFixed", 120000.0, 0, "120000"},
    {"LargeIntegerWrittenExactly", 123456789012345683968.0, 0, "123456789012345683968"},
    {"TwoToThe63", 9223372036854775808.0, 0, "9223372036854775808"},
    {"TwoToThe53", 9007199254740992.0, 0, "9007199254740992"},
    {"NearestToTenToThe23", 1e23, 0, "1e+23"},
    {"ThreeDigitExponent", 1e100, 0, "1e+100"},
    {"Largest", kLargest, 0, "1.7976931348623157e+308"},
    {"SmallestNormal", kSmallestNormal, 0, "2.2250738585072014e-308"},
    {"SmallestSubnormal", kSmallestSubnormal, 0, "5e-324"},
    {"SearchScore", 20776810.372800015, 0, "20776810.372800015"},
    {"SearchGain", 2077581.0372756172, 0, "2077581.0372756172"},
    {"Infinity", kInf, 0, "inf"},
    {"NegativeInfinity", -kInf, 0, "-inf"},
    {"NaN", kNaN, 0, "nan"},
    {"NegativeNaN", -kNaN, 0, "-nan"},
};

// Rounding looks at the exact binary value. 0.125 and 0.375 are true ties and go to the even
// digit, giving 0.12 and 0.38, whereas the double for 0.0005 lies slightly above the half and
// rounds up. The sign survives rounding to zero, and infinities and NaNs ignore the precision.
inline constexpr WriteCase kFixed[] = {
    {"TieToEvenDown", 0.125, 2, "0.12"},
    {"TieToEvenUp", 0.375, 2, "0.38"},
    {"HalfToEvenZeroDigits", 2.5, 0, "2"},
    {"HalfUpToEven", 3.5, 0, "4"},
    {"JustAboveHalf", 0.0005, 3, "0.001"},
    {"ExactExpansion", 0.1, 20, "0.10000000000000000555"},
    {"NegativeZero", -0.0, 3, "-0.000"},
    {"Gain", 2077581.0372756172, 3, "2077581.037"},
    {"IgnoreDefense", 93.14068600000002, 6, "93.140686"},
    {"LargeInteger", 1e22, 1, "10000000000000000000000.0"},
    {"SubnormalRoundsToZero", kSmallestSubnormal, 6, "0.000000"},
    {"Largest", kLargest, 0,
     "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781715"
     "4045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586850845"
     "5133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
    {"Infinity", kInf, 3, "inf"},
    {"NegativeInfinity", -kInf, 6, "-inf"},
    {"NaN", kNaN, 6, "nan"},
    {"NegativeNaN", -kNaN, 6, "-nan"},
};

// Scientific notation starts when the decimal exponent is below -4 or reaches the precision. At 15
// digits, 123456789012345 has exponent 14 and stays fixed, while 1234567890123456 has exponent 15
// and switches. Trailing zeros are dropped, so 0.1 + 0.2 becomes 0.3.
inline constexpr WriteCase kGeneral[] = {
    {"Default", 66.67, 15, "66.67"},
    {"TieToEven", 1000000000000005.0, 15, "1e+15"},
    {"FifteenDigitsFixed", 123456789012345.0, 15, "123456789012345"},
    {"SixteenDigitsScientific", 1234567890123456.0, 15, "1.23456789012346e+15"},
    {"SumOfTenths", 0.1 + 0.2, 15, "0.3"},
    {"SmallFixed", 0.0001, 15, "0.0001"},
    {"SmallScientific", 0.00001, 15, "1e-05"},
    {"LargestRoundsUp", kLargest, 15, "1.79769313486232e+308"},
    {"SmallestSubnormal", kSmallestSubnormal, 15, "4.94065645841247e-324"},
    {"NegativeZero", -0.0, 15, "-0"},
    {"OneDigitTie", 2.5, 1, "2"},
    {"SeventeenDigits", 0.1, 17, "0.10000000000000001"},
    {"Infinity", kInf, 15, "inf"},
    {"NaN", kNaN, 15, "nan"},
};

struct ReadCase {
    const char* name;
    const char* text;
    // When false, nothing is read, and value and length are mere fillers.
    bool number;
    double value;       // NaN stands for a NaN of the sign given
    std::size_t length; // characters read
};

// The longest valid prefix counts, so "1e+" reads as 1 with length 1 and "0x1p3" stops after the
// zero. 9007199254740993 lies midway between two doubles and goes to the even one, but a single
// nonzero digit far behind the point tips it upward, so late digits cannot be discarded. The
// exponent of HugeExponent does not fit in 64 bits. Out-of-range texts still count as numbers and
// give infinity or zero.
inline constexpr ReadCase kRead[] = {
    {"Default", "66.67", true, 66.67, 5},
    {"LeadingPoint", ".5", true, 0.5, 2},
    {"TrailingPoint", "5.", true, 5.0, 2},
    {"Negative", "-.5", true, -0.5, 3},
    {"ExponentWithoutDigits", "1e", true, 1.0, 1},
    {"ExponentSignWithoutDigits", "1e+", true, 1.0, 1},
    {"HexPrefix", "0x1p3", true, 0.0, 1},
    {"StopsAtOtherCharacter", "12.5%", true, 12.5, 4},
    {"ManyDigitsRoundToNearest", "95.589999999999999", true, 95.589999999999999, 18},
    {"HalfwayRoundsToEven", "9007199254740993", true, 9007199254740992.0, 16},
    {"AboveHalfwayRoundsUp", "9007199254740993.000000000000000000001", true, 9007199254740994.0, 38},
    {"Largest", "1.7976931348623157e308", true, kLargest, 22},
    {"JustBelowOverflow", "1.7976931348623158e308", true, kLargest, 22},
    {"Overflow", "1.7976931348623159e308", true, kInf, 22},
    {"HugeExponent", "1e99999999999999999999", true, kInf, 22},
    {"NegativeOverflow", "-1e309", true, -kInf, 6},
    {"Subnormal", "1e-310", true, 1e-310, 6},
    {"SmallestSubnormal", "4.9e-324", true, kSmallestSubnormal, 8},
    {"RoundsUpToSmallestSubnormal", "2.4703282292062328e-324", true, kSmallestSubnormal, 23},
    {"RoundsDownToZero", "2.4703282292062327e-324", true, 0.0, 23},
    {"Underflow", "1e-400", true, 0.0, 6},
    {"LongZeroMantissaUnderflow", "00000000000000000000000000000000000000001e-330", true, 0.0, 46},
    {"ZeroWithHugeExponent", "0e99999", true, 0.0, 7},
    {"Inf", "inf", true, kInf, 3},
    {"InfinityMixedCase", "InFiNiTy", true, kInf, 8},
    {"InfPrefixOfInfinity", "infinit", true, kInf, 3},
    {"NegativeInf", "-INF", true, -kInf, 4},
    {"NaN", "nan", true, kNaN, 3},
    {"NegativeNaN", "-NaN", true, -kNaN, 4},
    {"NaNWithPayload", "nan(ab_1)", true, kNaN, 9},
    {"NaNWithBadPayload", "nan(a b)", true, kNaN, 3},
    {"Empty", "", false, 0.0, 0},
    {"PlusSign", "+1", false, 0.0, 0},
    {"LeadingBlank", " 1", false, 0.0, 0},
    {"LonePoint", ".", false, 0.0, 0},
    {"LoneMinus", "-", false, 0.0, 0},
    {"ExponentOnly", "e5", false, 0.0, 0},
    {"OtherWord", "info", true, kInf, 3},
    {"NotAWord", "nope", false, 0.0, 0},
};

} // namespace tarvel::decimal_cases
