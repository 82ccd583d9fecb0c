// Game camera helpers: the lens follows the screen's shape, shakes reset to idle when their
// own time is up, and a follower holds fixed values on the axes it does not follow.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/player/camera/CameraShaker.h"
#include "src/player/camera/FollowTargetAxis.h"
#include "src/player/camera/GameCameraController.h"

namespace {

TEST(GameCameraController, LensFollowsTheScreenShape) {
    struct {
        float aspect, size, fov;
    } cases[] = {{1.5f, 24, 42}, {1.7f, 24, 42}, {1.9f, 27, 48.5f}, {2.1f, 30, 55}, {2.4f, 30, 55}};
    for (auto& c : cases) {
        float size = 0, fov = 0;
        GameCameraController::LensFor(c.aspect, size, fov);
        EXPECT_NEAR(size, c.size, 1e-4) << c.aspect;
        EXPECT_NEAR(fov, c.fov, 1e-4) << c.aspect;
    }
}

TEST(CameraShaker, TheFirstShakesEndResetsTheNoiseEvenIfASecondOneHasTimeLeft) {
    engine::World w;
    engine::GameObject* g = w.CreateObject("cam", w.CreateScene("t"));
    auto* vcam = g->AddComponent<engine::VirtualCamera>();
    auto* shaker = g->AddComponent<CameraShaker>();
    shaker->IdleAmplitude = 0.1f;
    w.Frame(0.1);
    EXPECT_FLOAT_EQ(vcam->amplitudeGain, 0.1f);
    shaker->ShakeCamera(0.35f, 2, 5);
    w.Frame(0.1);
    w.Frame(0.1);
    shaker->ShakeCamera(1.0f, 3, 5);
    EXPECT_FLOAT_EQ(vcam->amplitudeGain, 3);
    w.Frame(0.1);
    w.Frame(0.1);  // the first shake's time is up
    EXPECT_FLOAT_EQ(vcam->amplitudeGain, 0.1f);
}

TEST(FollowTargetAxis, FollowsChosenAxesOnly) {
    engine::World w;
    engine::Scene* s = w.CreateScene("t");
    engine::GameObject* target = w.CreateObject("Sausage", s);
    target->transform().SetPosition({3, 4, 5});
    FollowTargetAxisSettings settings;
    settings.followY = false;
    settings.positionY = -1;
    FollowTargetAxis* f = FollowTargetAxis::Create(&target->transform(), settings);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gameObject().name, "FollowTargetAxis (Sausage)");
    w.Frame(0.1);
    EXPECT_EQ(f->transform().position(), engine::Vec3(3, -1, 5));
}

}  // namespace
