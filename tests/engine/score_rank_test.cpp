// RankValue against the ranking it stands for, on every pair of the scores
// a search can meet: NaN, -0 and +0, the smallest and largest finite scores
// and infinity.

#include "score_rank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvel {
namespace {

TEST(RankValue, ComparesAsOutranksAndScoresTie)
{
    using limits = std::numeric_limits<double>;
    const double scores[] = {limits::quiet_NaN(), -0.0, 0.0, limits::denorm_min(), 1.0, 1e7,
                             std::nextafter(1e7, 2e7), limits::max(), limits::infinity()};
    for (const double a : scores) {
        for (const double b : scores) {
            SCOPED_TRACE(testing::Message() << a << " against " << b);
            EXPECT_EQ(RankValue(a) > RankValue(b), Outranks(a, b));
            EXPECT_EQ(RankValue(a) == RankValue(b), ScoresTie(a, b));
        }
    }
}

} // namespace
} // namespace tarvel
