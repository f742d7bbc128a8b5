/*
 * Checks how a range message is filled and what a lookup gives for known and unknown identifiers.
 */
#include "resource_ids.h"
#include "string_table.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(StringTable, RangeMessageFillsBothBounds)
{
    EXPECT_EQ(FormatRangeMessage(LoadStringText(IDP_PARSE_INT_RANGE), "0", "2000"),
              "0에서 2000 사이의 정수를 입력하십시오.");
    // Markers are filled by number, not by position, and %3 and %% stay as written.
    EXPECT_EQ(FormatRangeMessage("%2-%1 %3 %%", "a", "b"), "b-a %3 %%");
}

TEST(StringTable, UnknownIdentifierIsEmpty)
{
    EXPECT_EQ(LoadStringText(IDS_ABOUTBOX), "타르벨 정보(&A)...");
    EXPECT_TRUE(LoadStringText(1).empty());
}

} // namespace
} // namespace tarvel
