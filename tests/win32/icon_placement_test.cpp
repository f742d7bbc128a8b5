// Where a minimised window draws its icon.

#include "icon_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A client area size and the top left corner expected for an icon centred in it.
struct IconCase {
    std::string name;
    int clientWidth;
    int clientHeight;
    int x;
    int y;
};

// GoogleTest finds this overload by argument type and prints the name in failure messages instead
// of the raw bytes of the row.
void PrintTo(const IconCase& row, std::ostream* out) { *out << row.name; }

const IconCase kCases[] = {
    {"RoundsHalfAPixelUp", 160, 33, 64, 1},          // (160 - 32 + 1) / 2 = 64, (33 - 32 + 1) / 2 = 1
    {"SameSizeAsTheIcon", 32, 32, 0, 0},
    {"NoClientAreaTruncatesTowardZero", 0, 0, -15, -15}, // -31 / 2 is -15, not -16
};

class IconPlacementTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconPlacementTest, CentresALargeIcon)
{
    const IconCase& row = GetParam();
    const tarvel::win32::IconOrigin origin = tarvel::win32::CentredIconOrigin(row.clientWidth, row.clientHeight, 32, 32);
    EXPECT_EQ(origin.x, row.x);
    EXPECT_EQ(origin.y, row.y);
}

// The row's name becomes part of the test's name, so names have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Clients, IconPlacementTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<IconCase>& info) { return info.param.name; });

} // namespace
