// The aim guide and the launch share one reading of a swipe: what the guide shows while the
// finger is down is what a release at that moment launches. Also: swipe lengths are measured
// against the screen's shorter side, so a landscape swipe is as strong as a portrait one.
#include "tests/game/player/SausageLevel.h"

#include "engine/physics/Rigidbody.h"
#include "src/core/GameplayEvents.h"
#include "src/player/sausage/SwipeAim.h"
#include "src/player/sausage/SwipeAimView.h"

using namespace sausage_test;

namespace {

// Checks swipe aiming at two levels: the pure SwipeAim arithmetic through tables of cases, and the
// whole path from finger to moving body in a running level. In the level tests gravity is switched
// off, so the launch alone sets the body moving. This helper gives the mass-weighted mean of the
// parts' velocities, which is the figure a launch preview can be held against when single parts
// move differently. Screen size is shared static state, so a test that changes it must put it
// back.
Vec3 CentreOfMassVelocity(const PlayerController& s) {
    float mass = 0;
    Vec3 p(0);
    for (const auto& part : s.BodyParts()) {
        mass += part->mass();
        p += part->mass() * part->velocity();
    }
    return p / mass;
}

}  // namespace

TEST(SwipeAim, LengthsAreMeasuredAgainstTheShorterSide) {
    struct Case {
        const char* what;
        Vec2 pixels, screen;
        Vec2 units;
    } cases[] = {
        {"portrait: the width", {270, 480}, {540, 960}, {0.5f, 480.0f / 540}},
        {"landscape: the height", {640, 360}, {1280, 720}, {640.0f / 720, 0.5f}},
        {"square", {100, 50}, {200, 200}, {0.5f, 0.25f}},
        {"no screen yet: never a division by zero", {3, 4}, {0, 0}, {3, 4}},
    };
    for (const Case& c : cases) {
        // Both axes are divided by the same side: 270 by 480 pixels on a 540 by 960 screen gives
        // 0.5 and 480/540. With a zero-sized screen the pixels come back undivided.
        Vec3 u = SwipeAim::ToSwipeUnits(c.pixels, c.screen);
        EXPECT_FLOAT_EQ(u.x, c.units.x) << c.what;
        EXPECT_FLOAT_EQ(u.y, c.units.y) << c.what;
        EXPECT_EQ(u.z, 0) << c.what;
    }
}

TEST(SwipeAim, PowerDirectionAndDeadZone) {
    struct Case {
        const char* what;
        Vec3 to;
        float power;
        bool launches;
        float strength;
    } cases[] = {
        {"still", {0, 0, 0}, 0, false, 0},
        {"just under the dead zone", {0.0299f, 0, 0}, 0.0299f / 0.3f, false, 0.0299f / 0.3f},
        {"just past the dead zone", {0, 0.0301f, 0}, 0.0301f / 0.3f, true, 0.0301f / 0.3f},
        {"full", {0.18f, 0.24f, 0}, 1, true, 1},
        {"beyond full is capped in strength", {0.36f, 0.48f, 0}, 2, true, 1},
    };
    for (const Case& c : cases) {
        // A full swipe is 0.3 long here and the dead zone is a tenth of that, 0.03, which is why
        // 0.0299 and 0.0301 sit either side of it. Power is not capped: a length of 0.6 gives
        // power 2, while Strength() stops at 1.
        SwipeAim::Aim a = SwipeAim::FromSwipe(Vec3(0), c.to, 0.3f, 0.1f);
        EXPECT_NEAR(a.power, c.power, 1e-5f) << c.what;
        EXPECT_EQ(a.launches, c.launches) << c.what;
        EXPECT_NEAR(a.Strength(), c.strength, 1e-5f) << c.what;
        // A still finger has no direction to normalise, so unit length is only required once there
        // is some distance.
        if (a.distance > 0) EXPECT_NEAR(glm::length(a.direction), 1, 1e-5f) << c.what;
    }
    EXPECT_FLOAT_EQ(SwipeAim::LaunchForce(0.5f, 500), 250);
    EXPECT_FLOAT_EQ(SwipeAim::LaunchForce(3, 500), 500);
}

TEST(SwipeAim, TheGuideShowsTheLaunchARelaseGives) {
    // Half power up and to the right, then the finger lifts where it was.
    for (Vec2 delta : {Vec2(0.09f, 0.12f), Vec2(-0.2f, 0.1f), Vec2(0.01f, 0.005f)}) {
        Level level;
        level.Begin();
        PlayerController& s = *level.Sausage();
        s.SetGravityActive(false);
        level.Frame();
        using K = engine::PointerEvent::Kind;
        Vec2 from = level.Pixel(s.BodyParts()[2]->position());
        Vec2 to = from + delta * 540.0f;
        // Each finger change goes in twice, as input state and as the gameplay event, with a frame
        // run before the next change.
        engine::Input::Feed({K::Down, 0, from});
        GameplayEvents::TouchStarted.Raise(from);
        level.Frame();
        engine::Input::Feed({K::Move, 0, to});
        GameplayEvents::TouchHeld.Raise(to);
        level.Frame();

        // The preview has to be taken while the finger is down, because after the release
        // PreviewLaunch returns false.
        PlayerController::LaunchPreview preview;
        ASSERT_TRUE(s.PreviewLaunch(preview));
        auto* view = s.gameObject().GetComponentInChildren<SwipeAimView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Showing(), true);
        // The guide counts as showing even for a swipe too short to launch; only its dots are
        // missing then.
        EXPECT_EQ(view->DotPositions().empty(), !preview.aim.launches);

        engine::Input::Feed({K::Up, 0, to});
        GameplayEvents::TouchEnded.Raise(to);
        level.PhysicsSteps(1);
        Vec3 v = CentreOfMassVelocity(s);
        // The margin is 0.02 plus 2% of the previewed speed, so a speed of 5 allows 0.12.
        EXPECT_NEAR(v.x, preview.velocity.x, 0.02f + 0.02f * glm::length(preview.velocity)) << delta.x;
        EXPECT_NEAR(v.y, preview.velocity.y, 0.02f + 0.02f * glm::length(preview.velocity)) << delta.x;
        if (!preview.aim.launches) EXPECT_NEAR(glm::length(v), 0, 0.02f);
        // Released: the guide goes and nothing is previewed any more.
        level.Frame();
        EXPECT_FALSE(s.PreviewLaunch(preview));
        EXPECT_FALSE(view->Showing());
        EXPECT_TRUE(view->DotPositions().empty());
    }
}

TEST(SwipeAim, ALandscapeSwipeIsAsStrongAsThePortraitOne) {
    // The same share of the shorter side gives the same momentum either way up.
    auto momentum = [](int w, int h) {
        Level level;
        engine::Screen::SetSize(w, h);
        level.Begin();
        PlayerController& s = *level.Sausage();
        s.SetGravityActive(false);
        level.Frame();
        Vec2 from = level.Pixel(s.BodyParts()[2]->position());
        float side = float(std::min(w, h));
        // A tenth of the shorter side on each axis is 54 pixels in portrait and 72 in landscape.
        level.Swipe(from, from + Vec2(0.1f, 0.1f) * side);
        level.PhysicsSteps(2);
        float m = glm::length(Momentum(s));
        engine::Screen::SetSize(540, 960);
        return m;
    };
    float portrait = momentum(540, 960);
    // Without this, two swipes that launched nothing would agree at zero and pass.
    EXPECT_GT(portrait, 0);
    EXPECT_NEAR(momentum(1280, 720), portrait, 0.02f * portrait);
}
