// The solver's worker pool: every job runs in a copy of the process taken at the fork,
// answers come back in job order however the children finish, and a child that dies
// without answering costs its own answer only.
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "src/tools/solve/ForkPool.h"
#include "src/tools/solve/SwipePlay.h"

namespace {

TEST(ForkPoolTest, AnswersComeBackInJobOrderFromCopiesOfTheParent) {
    int shared = 41;  // each child sees the parent's value and changes only its own copy
    solve::ForkPool pool(3);
    std::vector<std::string> answers = pool.Run(7, [&](int i) {
        ::usleep(useconds_t((7 - i) * 3000));  // later jobs finish first
        shared += i;
        return std::to_string(shared) + (i == 4 ? std::string(20000, 'x') : std::string());
    });
    ASSERT_EQ(answers.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        std::string expected = std::to_string(41 + i) + (i == 4 ? std::string(20000, 'x') : std::string());
        EXPECT_EQ(answers[std::size_t(i)], expected) << "job " << i;
    }
    EXPECT_EQ(shared, 41);
}

TEST(ForkPoolTest, AChildThatDiesAnswersEmptyAndTheOthersStillAnswer) {
    solve::ForkPool pool(2);
    std::vector<std::string> answers = pool.Run(3, [](int i) {
        if (i == 1) std::raise(SIGKILL);
        return std::string("ok");
    });
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "", "ok"}));
    // The solver reads a lost answer as a run that played nothing and won nothing.
    solve::SwipeRun lost = solve::DecodeRun(answers[1]);
    EXPECT_FALSE(lost.plausible);
    EXPECT_FALSE(lost.won);
}

TEST(ForkPoolTest, ARunSurvivesTheTripThroughTheWorkersPipe) {
    solve::SwipeRun run;
    run.won = true;
    run.winFrame = 612;
    run.endFrame = 673;
    run.swipesPlayed = 2;
    run.restDistance = 3.25f;
    run.resultLine = "result: victory level=6 frames=673 state=00ff";
    run.events = {{400, {engine::PointerEvent::Kind::Down, 0, {0.25f, 0.5f}}},
                  {401, {engine::PointerEvent::Kind::Up, 0, {0.3f, 0.55f}}}};
    solve::SwipeRun back = solve::DecodeRun(solve::EncodeRun(run));
    EXPECT_TRUE(back.won && back.plausible && !back.dead);
    EXPECT_EQ(back.winFrame, 612);
    EXPECT_EQ(back.endFrame, 673);
    EXPECT_EQ(back.swipesPlayed, 2);
    EXPECT_FLOAT_EQ(back.restDistance, 3.25f);
    EXPECT_EQ(back.resultLine, run.resultLine);
    ASSERT_EQ(back.events.size(), 2u);
    EXPECT_EQ(back.events[1].frame, 401);
    EXPECT_EQ(back.events[1].event.kind, engine::PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(back.events[1].event.position.x, 0.3f);
    EXPECT_FALSE(solve::DecodeRun("run 1 1").plausible);  // a cut-off answer is a lost run
}

}  // namespace
