// Camera conversions between world points and screen pixels, without drawing.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
// Checks the camera's pixel conversions in two ways. A parameterised round trip sends world points
// to the screen and back under several poses and projections, and fixed cases compare against
// pixels worked out by hand. The last test covers which camera counts as the main one. The screen
// size is global state, so tests that depend on it set it before they convert anything.
struct CameraCase {
    const char* name;
    bool orthographic;
    Vec3 position;
    Vec3 euler;
    int textureSize;  // 0: the screen
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { Screen::SetSize(540, 960); }
    World world;
};
}  // namespace

TEST_P(CameraRoundTrip, ScreenPointsMapBackToTheSameWorldPoints) {
    const CameraCase& c = GetParam();
    world.CreateScene("s");
    GameObject* g = GameObject::Create("cam");
    g->transform().SetPosition(c.position);
    g->transform().SetEulerAngles(c.euler);
    auto* cam = g->AddComponent<Camera>();
    cam->SetOrthographic(c.orthographic);
    cam->SetOrthographicSize(6);
    cam->SetFieldOfView(50);
    // With size 0 no target is set and the camera keeps measuring in screen pixels; the texture
    // case measures in a 256 pixel target instead.
    if (c.textureSize) cam->SetTargetTexture(RenderTexture::Create(c.textureSize));

    for (Vec3 p : {Vec3(0, 0, 0), Vec3(1.5f, -2, 0.5f), Vec3(-3, 4, 2), Vec3(0.25f, 0.1f, -1)}) {
        // The z of the result carries the depth, so s must go back whole: x and y alone name a
        // ray, not a point.
        Vec3 s = cam->WorldToScreenPoint(p);
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, p.y, 1e-3f) << c.name;
        EXPECT_NEAR(back.z, p.z, 1e-3f) << c.name;
        // The ray through the pixel passes through the point.
        Ray ray = cam->ScreenPointToRay({s.x, s.y});
        Vec3 toPoint = p - ray.origin;
        // Takes away the part of toPoint that runs along the ray and leaves the sideways miss.
        // This needs a direction of unit length. For toPoint (3, 4, 0) and direction (1, 0, 0) the
        // dot is 3 and the miss is (0, 4, 0).
        Vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(off), 1e-3f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         ::testing::Values(CameraCase{"ortho", true, {0, 0, -10}, {0, 0, 0}, 0},
                                           CameraCase{"ortho tilted", true, {1, 2, -10}, {8, -5, 3}, 0},
                                           CameraCase{"perspective", false, {0, 1, -12}, {5, 10, 0}, 0},
                                           CameraCase{"texture", false, {0, 0, -8}, {0, 0, 0}, 256}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest allows no spaces in test names, so "ortho tilted"
                             // becomes "ortho_tilted".
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(Camera, OrthographicViewShowsXRightAndYUpAroundTheCentre) {
    Screen::SetSize(540, 960);
    World world;
    world.CreateScene("s");
    GameObject* g = GameObject::Create("cam");
    g->transform().SetPosition({0, 0, -10});
    auto* cam = g->AddComponent<Camera>();
    cam->SetOrthographicSize(5);  // 10 units over 960 pixels
    Vec3 center = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(center.x, 270, 1e-3f);
    EXPECT_NEAR(center.y, 480, 1e-3f);
    EXPECT_NEAR(center.z, 10, 1e-4f) << "depth is the distance along the camera's forward";
    // At 96 pixels a unit, x = 1 lands at 270 + 96 = 366 and y = 5 at 480 + 480 = 960.
    Vec3 upRight = cam->WorldToScreenPoint({1, 5, 0});
    EXPECT_NEAR(upRight.x, 270 + 96, 1e-2f);
    EXPECT_NEAR(upRight.y, 960, 1e-2f) << "y = size is the top edge";
    // A camera turned half round looks back along -z: +x then appears on the left.
    g->transform().SetPosition({0, 0, 10});
    g->transform().SetEulerAngles({0, 180, 0});
    EXPECT_LT(cam->WorldToScreenPoint({1, 0, 0}).x, 270);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    world.CreateScene("s");
    GameObject* a = GameObject::Create("a");
    // Made first but left untagged, so choosing by creation order alone would return the wrong
    // camera.
    a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("b");
    b->SetTag("MainCamera");
    auto* disabled = b->AddComponent<Camera>();
    disabled->SetEnabled(false);
    GameObject* c = GameObject::Create("c");
    c->SetTag("MainCamera");
    auto* wanted = c->AddComponent<Camera>();
    world.Frame(1.0 / 60);
    EXPECT_EQ(Camera::main(), wanted);
    c->SetActive(false);
    // Neither the untagged camera nor the tagged but disabled one stands in when the wanted one
    // goes inactive.
    EXPECT_EQ(Camera::main(), nullptr);
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
}
