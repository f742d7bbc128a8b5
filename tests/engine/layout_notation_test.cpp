#include "layout_notation.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(LayoutNotation, FormatsGroupsWeaponSecondaryEmblem)
{
    using K = PotentialLineKind;
    const PotentialLayout layout{K::BossDamage,    K::IgnoreDefense, K::BossDamage,
                                 K::BossDamage,    K::IgnoreDefense, K::BossDamage,
                                 K::IgnoreDefense, K::IgnoreDefense, K::AttackPercent};
    EXPECT_EQ(FormatLayout(layout), "131/131/332");
    EXPECT_EQ(ParseLayout("131/131/332"), layout);
    EXPECT_EQ(ParseLayout("131 / 131 / 332"), layout);
}

class LayoutNotationRejects : public testing::TestWithParam<const char*> {};

TEST_P(LayoutNotationRejects, MalformedText)
{
    EXPECT_FALSE(ParseLayout(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Malformed, LayoutNotationRejects,
                         testing::Values("", "131/131", "131/131/33", "131/131/3322", "131131332", "131/131/342",
                                         "131/131/302", "131-131-332", "131/131/332/", " 131/131/332"));

} // namespace
} // namespace tarvel
