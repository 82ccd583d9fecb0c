// Eyes: where they look for targets around them, and how a closed eye shows.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/player/face/EyeController.h"

namespace {

// The two expected offsets add up to 1 in absolute value in each case, so a diagonal target is
// divided by the sum of its parts and not by its length: a target at (1, 1) gives 0.5 and 0.5,
// where the length would give about 0.71 each.
TEST(Eye, LookOffsetsForTargetsAround) {
    struct {
        float tx, ty;  // target position relative to the eye
        float x, y;
    } cases[] = {{1, 0, 1, 0}, {-1, 0, -1, 0}, {0, 1, 0, 1}, {0, -1, 0, -1}, {1, 1, 0.5f, 0.5f}};
    for (auto& c : cases) {
        // Starts outside the expected values, so an output that the call leaves unwritten fails
        // the check.
        float x = 9, y = 9;
        EyeController::LookOffsets(-c.tx, -c.ty, x, y);  // the direction runs from the target to the eye
        EXPECT_NEAR(x, c.x, 1e-5) << c.tx << "," << c.ty;
        EXPECT_NEAR(y, c.y, 1e-5) << c.tx << "," << c.ty;
    }
}

TEST(Eye, AClosedEyeShowsTheSmallestPupilAndCentringWins) {
    engine::World w;
    engine::Scene* s = w.CreateScene("t");
    engine::GameObject* eye = w.CreateObject("eye", s);
    auto make = [&](const char* n) {
        engine::GameObject* g = w.CreateObject(n, s);
        g->transform().SetParent(&eye->transform(), false);
        return &g->transform();
    };
    auto* c = eye->AddComponent<EyeController>();
    engine::GameObject* target = w.CreateObject("target", s);
    target->transform().SetPosition({5, 0, 0});
    c->target = &target->transform();
    c->pupil = make("pupil");
    c->IsAwake = false;
    c->pupilSize = 100;
    for (int i = 0; i < 30; ++i) w.Frame(0.1);
    EXPECT_FLOAT_EQ(c->pupil->localScale().x, c->minSize);
    EXPECT_EQ(c->xEye, 0);
    c->IsAwake = true;
    // At 1 this holds the offset at 0 although the eye is awake and the target still stands 5 to
    // the right; set back to 0, the same target gives the full offset of 1 after one frame.
    c->PupilCenterLerp = 1;
    for (int i = 0; i < 3; ++i) w.Frame(0.1);
    EXPECT_EQ(c->xEye, 0) << "fully pulled to the centre";
    EXPECT_FLOAT_EQ(c->pupil->localScale().x, c->maxSize);
    c->PupilCenterLerp = 0;
    w.Frame(0.1);
    EXPECT_NEAR(c->xEye, 1, 1e-5) << "target level on the right";
    EXPECT_NEAR(c->yEye, 0, 1e-5);
}

}  // namespace
