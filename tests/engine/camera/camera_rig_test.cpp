// The camera rig: the highest-priority active shot is live, changes blend over the default
// time (0 cuts), followed shots keep their offset, and the lens reaches the real camera.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Takes the place of a real camera and keeps the last lens it was given. It sits on the same
// object as the brain, so the tests can read what the brain hands on.
struct Lens : Component, LensTarget {
    float size = 0, fov = 0;
    void SetLens(float s, float f) override {
        size = s;
        fov = f;
    }
};

// Shot a begins live with priority 10 against 0. The shots differ by 10 in x and by 10 in lens
// size, so the middle of a blend is easy to read: x 5 and size 10.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = world.CreateScene("t");
        GameObject* cam = world.CreateObject("Main Camera", scene);
        lens = cam->AddComponent<Lens>();
        brain = cam->AddComponent<CameraBrain>();
        // One second is ten of the 0.1 s frames that Frames runs.
        brain->defaultBlend = 1;
        a = Shot("A", {0, 0, -10}, 10, 5);
        b = Shot("B", {10, 0, -10}, 0, 15);
    }
    VirtualCamera* Shot(const char* name, Vec3 at, int priority, float size) {
        GameObject* g = world.CreateObject(name, scene);
        g->transform().SetPosition(at);
        auto* v = g->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->orthographicSize = size;
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.1);
    }
    World world;
    Scene* scene = nullptr;
    Lens* lens = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera *a = nullptr, *b = nullptr;
};

TEST_F(CameraRigTest, BlendsToTheHigherPriorityShotOverTheDefaultTime) {
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FLOAT_EQ(lens->size, 5) << "the first shot is a cut";
    b->priority = 100;
    Frames(5);  // half of the 1 s blend
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->transform().position().x, 5, 0.01) << "eased blend is half way at half time";
    EXPECT_NEAR(lens->size, 10, 0.01);
    // Eleven frames since the change make 1.1 s, just past the blend, so the values must be
    // exactly those of b.
    Frames(6);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->transform().position().x, 10);
    EXPECT_FLOAT_EQ(lens->size, 15);
}

TEST_F(CameraRigTest, ABlendTimeOfZeroCutsAndInactiveShotsDoNotCount) {
    Frames(1);
    brain->defaultBlend = 0;
    b->priority = 100;
    // Shot b now has the higher priority but is inactive, so a has to stay live through the next
    // frame.
    b->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    b->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FLOAT_EQ(brain->transform().position().x, 10);
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheMostRecentlyActivatedShot) {
    b->priority = 10;
    // Switching b off and on makes it the latest to be activated, which decides between two shots
    // of priority 10.
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraRigTest, FollowedShotsKeepTheirOffsetAndNoiseIsRepeatable) {
    GameObject* target = world.CreateObject("target", scene);
    target->transform().SetPosition({3, 4, 0});
    a->follow = &target->transform();
    a->followOffset = {0, 1, -20};
    Frames(1);
    // The followed position is the target's plus the offset, (3, 4, 0) + (0, 1, -20), and the
    // shot's own place at (0, 0, -10) no longer counts.
    EXPECT_EQ(brain->transform().position(), Vec3(3, 5, -20));
    a->amplitudeGain = 0.5f;
    // No frame runs between the two calls, so the same moment must give the same shake; a fresh
    // random draw on each call would fail. The shake must also move the shot, but by less than one
    // unit.
    CameraState s1 = a->State();
    CameraState s2 = a->State();
    EXPECT_EQ(s1.position, s2.position);
    EXPECT_NE(s1.position, Vec3(3, 5, -20));
    EXPECT_LT(glm::length(s1.position - Vec3(3, 5, -20)), 1.0f);
}

}  // namespace
