// Worker processes report in job order whatever order they finish in, and a worker that
// dies is reported as such without taking the others down.
#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "src/tools/Bench.h"
#include "src/tools/LevelFiles.h"
#include "src/tools/WorkerPool.h"

namespace {

// The same four jobs run with one worker and then with three. The report callback fills vectors
// that belong to this process, so they can be checked once RunInWorkers returns.
TEST(WorkerPool, ReportsInJobOrderAndSurvivesADeadWorker) {
    for (int jobs : {1, 3}) {
        std::vector<int> order;
        std::vector<LevelTools::WorkerOutput> outputs;
        LevelTools::RunInWorkers(
            4, jobs,
            [jobs](int i) {
                if (jobs > 1) {
                    ::usleep(useconds_t((4 - i) * 20000));  // the last job finishes first
                    // Only the run with three workers kills job 2; with one worker it returns
                    // normally.
                    if (i == 2) std::raise(SIGKILL);
                }
                // Even jobs report ok and odd ones do not, so job 1's false is an answer it gave
                // itself, unlike a death.
                return LevelTools::WorkerOutput{i % 2 == 0, "job " + std::to_string(i)};
            },
            [&](int i, const LevelTools::WorkerOutput& out) {
                order.push_back(i);
                outputs.push_back(out);
            });
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(outputs[0].text, "job 0");
        EXPECT_TRUE(outputs[0].ok);
        EXPECT_FALSE(outputs[1].ok);
        EXPECT_EQ(outputs[3].text, "job 3");
        if (jobs > 1) {
            // Job 2 is even and would have answered ok, so false here can only come from its being
            // killed.
            EXPECT_FALSE(outputs[2].ok);
            EXPECT_NE(outputs[2].text.find("died"), std::string::npos) << outputs[2].text;
        }
    }
}

TEST(LevelTools, FrameStatisticsAndLevelRanges) {
    std::vector<float> costs(100, 1000.0f);  // 100 frames of 1 ms, one of them 50 ms
    costs[37] = 50000;
    const LevelTools::FrameStats s = LevelTools::StatsOf(costs, 1.0 / 60.0);
    // (99 * 1000 + 50000) / 100 = 1490. The sum, 149000 microseconds, is the 0.149 s that the
    // real-time factor below divides into 100 frames of 1/60 s, about 11.2.
    EXPECT_DOUBLE_EQ(s.meanMicros, 1490);
    EXPECT_DOUBLE_EQ(s.p99Micros, 1000);  // 99 of the 100 frames stay within 1 ms
    EXPECT_NEAR(s.realTimeFactor, (100.0 / 60.0) / 0.149, 1e-9);

    struct Case {
        const char* text;
        bool valid;
        int first, last;
    };
    // A lone number is both ends of its range. Rejected rows leave first and last at 0, which are
    // never compared.
    for (const Case& c : {Case{"7", true, 7, 7}, Case{"3-12", true, 3, 12}, Case{"0-2", false, 0, 0},
                          Case{"5-3", false, 0, 0}, Case{"3-", false, 0, 0}, Case{"a-b", false, 0, 0},
                          Case{"1-2x", false, 0, 0}}) {
        std::string error;
        auto range = LevelTools::ParseLevelRange(c.text, &error);
        EXPECT_EQ(range.has_value(), c.valid) << c.text;
        if (range) EXPECT_EQ(range->first, c.first) << c.text;
        if (range) EXPECT_EQ(range->last, c.last) << c.text;
        if (!range) EXPECT_FALSE(error.empty()) << c.text;
    }
}

}  // namespace
