// bench --window reads its children's --frame-stats line: the reader must follow the
// format the game prints, and refuse anything else rather than report zeros.
#include <gtest/gtest.h>

#include "engine/app/FrameTimes.h"
#include "src/tools/WindowBench.h"

namespace {

TEST(WindowBench, ReadsTheLineTheGamePrints) {
    engine::FrameTimes times;
    for (double ms : {4.0, 5.0, 6.0, 7.0, 30.0}) times.Add(ms / 1e3);
    auto s = LevelTools::ParseFrameStatsLine(times.Summary());
    ASSERT_TRUE(s.has_value()) << times.Summary();
    EXPECT_EQ(s->frames, 5);
    EXPECT_DOUBLE_EQ(s->medianMs, 6.0);
    EXPECT_DOUBLE_EQ(s->p95Ms, 30.0);
    EXPECT_DOUBLE_EQ(s->maxMs, 30.0);
    EXPECT_GT(s->peakMb, 0);  // this process's VmHWM
}

TEST(WindowBench, RefusesOtherLines) {
    for (const char* line : {"result: victory level=9 frames=600 state=0123456789abcdef",
                             "frame-stats: frames=10 median=1.0 ms", "", "frame-stats: frames=x"})
        EXPECT_FALSE(LevelTools::ParseFrameStatsLine(line).has_value()) << line;
    auto unknown = LevelTools::ParseFrameStatsLine(
        "frame-stats: frames=3 median=1.000 ms p95=2.000 ms max=3.00 ms total=6.0 ms peak=unknown");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->peakMb, -1);
}

}  // namespace
