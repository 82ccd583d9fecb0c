// The painting mechanic: the player's sausage lying on a painted floor paints the floor's
// face where it touches, nowhere else; a bot paints nothing.
#include "tests/game/player/SausageLevel.h"

#include "engine/render/paint/PaintSurface.h"
#include "src/mechanics/paint/PaintMechanic.h"

using namespace sausage_test;

namespace {
// The test floor (16 x 4 x 3, top at y = 0) with a paint panel over its front face.
std::function<void(engine::Json&)> PaintedFloor(bool bot) {
    // The flag is captured by value because the returned function runs after this call has ended,
    // when a reference to the parameter would dangle.
    return [bot](engine::Json& doc) {
        for (auto& o : doc["objects"]) {
            if (o.value("name", "") == "Floor") {
                o["components"].push_back({{"type", "PaintMechanic"}});
                // The panel sits at z = -1.5, half of the floor's depth of 3, and its 16 x 4 size
                // matches the face, so paint can reach from y = 0 down to y = -4.
                o["children"] = {{{"name", "Paint"},
                                  {"components",
                                   {{{"type", "PaintSurface"}, {"_centre", {0, 0, -1.5}}, {"_size", {16, 4}},
                                     {"_brushRadius", 0.6}}}}}};
            }
            if (bot && o.value("name", "") == "Sausage")
                o["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
        }
    };
}

// Paint is read as the canvas's alpha at the point's UV: 0 means untouched.
float PaintNear(const engine::PaintSurface& s, Vec3 at) { return s.canvas().Sample(s.UvOf(at)).a; }
}  // namespace

TEST(PaintMechanic, TheSausageLyingOnTheFloorPaintsWhereItTouchesOnly) {
    Level level(PaintedFloor(false));
    level.Begin();
    level.Frames(90);
    auto* floor = engine::GameObject::Find("Floor");
    ASSERT_TRUE(floor);
    auto* mechanic = floor->GetComponent<PaintMechanic>();
    ASSERT_TRUE(mechanic && mechanic->Manager);
    EXPECT_GT(mechanic->TouchCount(), 0u) << "the resting sausage touches the floor";
    const engine::PaintSurface& paint = *mechanic->Manager;
    // Read after the 90 frames, since the sausage may shift while it settles; the samples below
    // are taken relative to this spot.
    const Vec3 under = level.Sausage()->Position();
    // 0.2 below the top edge is within the 0.6 brush radius of a touch at y = 0, while 3.5 down is
    // far beyond it yet still on the panel.
    EXPECT_GT(PaintNear(paint, {under.x, -0.2f, 0}), 0.3f) << "paint along the top edge under the sausage";
    EXPECT_EQ(PaintNear(paint, {under.x + 5, -0.2f, 0}), 0) << "none where it never lay";
    EXPECT_EQ(PaintNear(paint, {under.x, -3.5f, 0}), 0) << "none deep in the face, away from the touch";
}

TEST(PaintMechanic, ABotLeavesNoPaint) {
    Level level(PaintedFloor(true));
    level.Begin();
    level.Frames(90);
    const auto* mechanic = engine::GameObject::Find("Floor")->GetComponent<PaintMechanic>();
    ASSERT_TRUE(mechanic && mechanic->Manager);
    // The share covers the whole canvas, so a single stain anywhere fails the test, not just one
    // under the bot.
    EXPECT_EQ(mechanic->Manager->canvas().PaintedShare(), 0);
}
