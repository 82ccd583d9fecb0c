// FrameTimes: the figures --frame-stats prints.
#include <gtest/gtest.h>

#include "engine/app/FrameTimes.h"

using engine::FrameTimes;

TEST(FrameTimes, PercentilesByNearestRankAndThePeakMemory) {
    FrameTimes none;
    // With no frames recorded there is no rank to pick, and the answer is 0.
    EXPECT_EQ(none.Percentile(0.5), 0);
    EXPECT_EQ(none.Max(), 0);

    FrameTimes t;
    // Twenty frames of 1..20 ms, added out of order.
    for (int i = 20; i >= 1; --i) t.Add(i / 1000.0);
    struct Case {
        double fraction, ms;
    } cases[] = {{0.0, 1}, {0.05, 1}, {0.5, 10}, {0.51, 11}, {0.95, 19}, {0.96, 20}, {1.0, 20}};
    // The rank is the fraction times the count, rounded up and at least 1: 0.51 * 20 = 10.2 gives
    // the 11th smallest, 11 ms, while 0.0 gives the first.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(t.Percentile(c.fraction), c.ms / 1000.0) << c.fraction;
    EXPECT_DOUBLE_EQ(t.Max(), 0.020);
    // 1 + 2 + ... + 20 is 210 ms.
    EXPECT_NEAR(t.Total(), 0.210, 1e-12);

    EXPECT_GT(FrameTimes::PeakResidentBytes(), 1 << 20) << "this process holds more than a megabyte";
    std::string line = t.Summary();
    EXPECT_NE(line.find("frames=20 median=10.000 ms p95=19.000 ms"), std::string::npos) << line;
    EXPECT_NE(line.find(" MB"), std::string::npos) << line;
}
