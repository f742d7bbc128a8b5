// The decimal conversions give printf's texts and correctly rounded values on
// every platform, whatever its C++ library.

#include "decimal_text.h"

#include "decimal_text_cases.h"
#include "double_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace tarvel {
namespace {

using decimal_cases::ReadCase;
using decimal_cases::WriteCase;

// Names may recur between tables, as "Default" does, because each table feeds a suite of its own.
std::string CaseName(const testing::TestParamInfo<WriteCase>& info) { return info.param.name; }
std::string ReadCaseName(const testing::TestParamInfo<ReadCase>& info) { return info.param.name; }

class ShortestText : public testing::TestWithParam<WriteCase> {};
// The precision column is left out here, since the shortest form takes none.
TEST_P(ShortestText, MatchesCharconv)
{
    EXPECT_EQ(ShortestDecimalText(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, ShortestText, testing::ValuesIn(decimal_cases::kShortest), CaseName);

class FixedText : public testing::TestWithParam<WriteCase> {};
// Comparing text also checks the sign of zero: -0.0 at three digits must give "-0.000".
TEST_P(FixedText, MatchesPrintf)
{
    EXPECT_EQ(FixedDecimalText(GetParam().value, GetParam().precision), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, FixedText, testing::ValuesIn(decimal_cases::kFixed), CaseName);

class GeneralText : public testing::TestWithParam<WriteCase> {};
// The same value can change notation with the precision, so both columns of a row belong together.
TEST_P(GeneralText, MatchesPrintf)
{
    EXPECT_EQ(GeneralDecimalText(GetParam().value, GetParam().precision), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, GeneralText, testing::ValuesIn(decimal_cases::kGeneral), CaseName);

class ReadPrefix : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadPrefix, RoundsToNearest)
{
    const ReadCase& c = GetParam();
    const std::optional<DecimalPrefix> read = ReadDecimalPrefix(c.text);
    // A fatal check: past this point, an empty result can only belong to a row marked as not a
    // number, which has nothing more to compare.
    ASSERT_EQ(read.has_value(), c.number);
    if (!read)
        return;
    EXPECT_EQ(read->length, c.length);
    // NaN payload bits are not prescribed, so a NaN is compared by kind and sign. Other values
    // must match in their bits, which keeps -0 and +0 apart.
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(read->value) && std::signbit(read->value) == std::signbit(c.value)) << read->value;
    else
        EXPECT_EQ(Bits(read->value), Bits(c.value)) << read->value;
}
INSTANTIATE_TEST_SUITE_P(Cases, ReadPrefix, testing::ValuesIn(decimal_cases::kRead), ReadCaseName);

} // namespace
} // namespace tarvel
