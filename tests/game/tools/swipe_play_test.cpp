// The solver's swipes are a finger's: down on the screen position of the chosen body part,
// moving over several frames, up at the planned distance; a swipe that would leave the
// screen is not played at all.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "src/tools/solve/LevelSession.h"
#include "src/tools/solve/SwipePlay.h"

namespace {

using engine::PointerEvent;

class SwipePlayTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Screen::SetSize(width, height); }
    int width = engine::Screen::width(), height = engine::Screen::height();
};

TEST_F(SwipePlayTest, AFingerGoesDownOnTheBodyPartMovesAndLiftsAtThePlannedLength) {
    solve::SessionSetup setup;
    setup.level = 1;
    solve::LevelSession session(setup);
    ASSERT_TRUE(session.ok());
    const std::int64_t ready = session.frame();
    std::vector<engine::Vec2> parts = session.PartsOnScreen();
    ASSERT_GE(parts.size(), 3u);

    solve::SwipePlan plan;
    plan.part = 1;
    plan.degrees = 60;
    plan.length = 0.2f;
    plan.moves = 7;
    plan.wait = 1;  // the sausage has not moved since the parts were read
    solve::SwipeRun run = solve::PlaySwipes(session, ready, {plan}, false);

    ASSERT_TRUE(run.plausible);
    EXPECT_EQ(run.swipesPlayed, 1);
    ASSERT_EQ(run.events.size(), 9u);  // down, 7 moves, up
    EXPECT_EQ(run.events.front().event.kind, PointerEvent::Kind::Down);
    EXPECT_EQ(run.events.back().event.kind, PointerEvent::Kind::Up);
    EXPECT_EQ(run.events.front().frame, ready + 1);
    for (std::size_t i = 1; i < run.events.size(); ++i) {
        EXPECT_EQ(run.events[i].frame, run.events[i - 1].frame + 1) << "one event a frame";
        if (i + 1 < run.events.size()) EXPECT_EQ(run.events[i].event.kind, PointerEvent::Kind::Move);
    }
    engine::Vec2 down = run.events.front().event.position, up = run.events.back().event.position;
    EXPECT_NEAR(down.x, parts[1].x, 1e-3f);
    EXPECT_NEAR(down.y, parts[1].y, 1e-3f);
    // Lengths are screen widths on both axes.
    float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
    engine::Vec2 travelled{up.x - down.x, (up.y - down.y) / aspect};
    EXPECT_NEAR(std::hypot(travelled.x, travelled.y), 0.2f, 1e-3f);
    EXPECT_NEAR(std::atan2(travelled.y, travelled.x) * 180 / 3.14159265f, 60.0f, 0.1f);
    EXPECT_GT(run.endFrame, run.events.back().frame);
}

TEST_F(SwipePlayTest, ASwipeThatWouldLeaveTheScreenIsNotPlayed) {
    solve::SessionSetup setup;
    setup.level = 1;
    solve::LevelSession session(setup);
    ASSERT_TRUE(session.ok());
    for (auto [part, degrees] : {std::pair{0, 180.0f}, std::pair{99, 90.0f}}) {
        solve::SwipePlan plan;
        plan.part = part;
        plan.degrees = degrees;
        plan.length = 2;  // two screen widths: off the screen whichever way
        plan.wait = 1;
        solve::SwipeRun run = solve::PlaySwipes(session, session.frame(), {plan}, false);
        EXPECT_FALSE(run.plausible) << "part " << part;
        EXPECT_TRUE(run.events.empty());
        EXPECT_FALSE(run.won);
    }
}

}  // namespace
