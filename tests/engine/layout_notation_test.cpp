/*
 * Checks the text form of a nine-entry layout in both directions. The first tests format a layout,
 * compare the text and parse it back to an equal layout; a table of broken texts must then yield
 * no layout at all.
 */
#include "layout_notation.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

TEST(LayoutNotation, FormatsGroupsWeaponSecondaryEmblem)
{
    using K = PotentialLineKind;
    const PotentialLayout layout{K::BossDamage,    K::IgnoreDefense, K::BossDamage,
                                 K::BossDamage,    K::IgnoreDefense, K::BossDamage,
                                 K::IgnoreDefense, K::IgnoreDefense, K::AttackPercent};
    // Digits follow entry order, three to a group: 1 is BossDamage, 2 AttackPercent and 3
    // IgnoreDefense, so the last three entries become 332.
    EXPECT_EQ(FormatLayout(layout), "131/131/332");
    EXPECT_EQ(ParseLayout("131/131/332"), layout);
    // Blanks around a slash are accepted, whereas the LeadingBlank case below is refused.
    EXPECT_EQ(ParseLayout("131 / 131 / 332"), layout);
}

// 0 is 기타, on any entry.
TEST(LayoutNotation, ZeroIsAnOtherLine)
{
    using K = PotentialLineKind;
    const PotentialLayout layout{K::AttackPercent, K::IgnoreDefense, K::OtherLine,
                                 K::BossDamage,    K::IgnoreDefense, K::BossDamage,
                                 K::OtherLine,     K::OtherLine,     K::IgnoreDefense};
    EXPECT_EQ(FormatLayout(layout), "230/131/003");
    EXPECT_EQ(ParseLayout("230/131/003"), layout);
}

struct Malformed {
    // Becomes part of the test's name, so it must be unique within the table.
    const char* name;
    const char* text;
};

class LayoutNotationRejects : public testing::TestWithParam<Malformed> {};

TEST_P(LayoutNotationRejects, MalformedText)
{
    EXPECT_FALSE(ParseLayout(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutNotationRejects,
    testing::Values(Malformed{"Empty", ""}, Malformed{"TwoGroups", "131/131"}, Malformed{"ShortGroup", "131/131/33"},
                    Malformed{"LongGroup", "131/131/3322"}, Malformed{"NoSeparators", "131131332"},
                    Malformed{"KindFour", "131/131/342"}, Malformed{"KindNine", "131/131/392"},
                    Malformed{"WrongSeparator", "131-131-332"}, Malformed{"TrailingSlash", "131/131/332/"},
                    Malformed{"LeadingBlank", " 131/131/332"}),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
