// Where a window opens when it is centred.

#include "window_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using tarvel::ScreenPoint;
using tarvel::ScreenRect;

// `over` is the rectangle to centre on and `workArea` the one to stay in; both hold left, top,
// right and bottom edges.
struct PlacementCase {
    std::string name;
    int width;
    int height;
    ScreenRect over;
    ScreenRect workArea;
    ScreenPoint expected;
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }

// A 1280 x 1024 screen whose bottom 40 pixels a panel takes.
constexpr ScreenRect kWorkArea{0, 0, 1280, 984};

// The origin is the centre of `over` less half the size, then moved into the work area. Near the
// right edge 1190 - 150 gives 1040, which is pulled back to 1280 - 300 = 980. A window 1400 wide
// would start at -60; the left and top limits win, so it starts at 0 and overruns on the far side.
// On the left-hand screen -960 - 250 gives -1210, a valid negative origin.
const PlacementCase kCases[] = {
    {"InTheWorkArea", 500, 400, kWorkArea, kWorkArea, {390, 292}},
    {"OddSizesRoundTowardTheTopLeft", 501, 401, kWorkArea, kWorkArea, {390, 292}},
    {"OverTheOwner", 300, 100, {100, 200, 600, 500}, kWorkArea, {200, 300}},
    {"OwnerNearTheRightEdge", 300, 100, {1100, 200, 1280, 500}, kWorkArea, {980, 300}},
    {"OwnerNearTheTopLeft", 300, 200, {-50, -40, 100, 60}, kWorkArea, {0, 0}},
    {"LargerThanTheWorkArea", 1400, 1100, kWorkArea, kWorkArea, {0, 0}},
    {"SecondScreenToTheLeft", 500, 400, {-1920, 0, 0, 1080}, {-1920, 0, 0, 1080}, {-1210, 340}},
};

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, CentredOrigin)
{
    const PlacementCase& row = GetParam();
    const ScreenPoint origin = tarvel::CentredOrigin(row.width, row.height, row.over, row.workArea);
    EXPECT_EQ(origin.x, row.expected.x);
    EXPECT_EQ(origin.y, row.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPlacementTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

} // namespace
