// The null renderer runs a whole scene without any GL context: the frame is still
// collected, culled and sorted, particles and trails still simulate.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SdlPlatform.h"

using namespace engine;

namespace {
// Runs scenes through the headless platform and inspects what the renderer would have drawn. Each
// test makes a world and a platform and pumps events once so that the renderer joins the world's
// frame; after that, world.Frame simulates the components and fills lastPlan. This helper supplies
// the shapes for the sorting test, each with a material of its own. The other tests step
// particles, trails and tubes by fixed time steps and read their state and meshes between frames.
MeshRenderer* Shape(const char* name, const Vec3& pos, int layer, bool transparent) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform().SetPosition(pos);
    auto* r = g->AddComponent<MeshRenderer>();
    auto m = std::make_shared<Material>(Color(1, 0, 0, transparent ? 0.5f : 1));
    m->transparent = transparent;
    r->SetSharedMaterial(m);
    return r;
}
}  // namespace

TEST(NullRenderer, CollectsCullsAndSortsTheSceneWithoutGl) {
    Screen::SetSize(540, 960);
    World world;
    world.CreateScene("s");
    HeadlessRenderPlatform platform;
    ASSERT_TRUE(platform.PumpEvents());  // joins the world's frame
    EXPECT_FALSE(platform.renderer().DrawsPixels());

    GameObject* camObj = GameObject::Create("cam");
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // Sees every layer except 5, while the preview camera below sees only layer 5. A shape
    // therefore shows up in one pass or the other, not in both.
    cam->SetCullingMask(~(1 << 5));
    cam->SetDepth(1);
    GameObject* texObj = GameObject::Create("preview");
    auto* texCam = texObj->AddComponent<Camera>();
    texCam->SetTargetTexture(RenderTexture::Create(32));
    texCam->SetCullingMask(1 << 5);
    // Deeper than the screen camera on purpose: ordering by depth alone would put this pass
    // second.
    texCam->SetDepth(5);

    // From the camera at z = -10 the glass shapes lie 8, 13 and 11 units away. They are made in
    // neither sorted order, so the expected 13, 11, 8 can only come from sorting.
    Shape("near glass", {0, 0, -2}, 0, true);
    Shape("far glass", {0, 0, 3}, 0, true);
    Shape("mid glass", {0, 0, 1}, 0, true);
    // Made before the nearer one, 14 units away against 10, so creation order would fail the front
    // to back check.
    Shape("opaque far", {0, 0, 4}, 0, false);
    Shape("opaque near", {0, 0, 0}, 0, false);
    Shape("hidden layer", {0, 0, 0}, 5, false);
    Shape("disabled", {0, 0, 0}, 0, false)->SetEnabled(false);
    Shape("inactive", {0, 0, 0}, 0, false)->gameObject().SetActive(false);

    // Queued before the frame runs, so it counts towards that frame's commands.
    platform.renderer().ui().Circle({10, 10}, 5, Color(1, 1, 1));
    world.Frame(platform.FrameDelta());

    const FramePlan& plan = platform.renderer().lastPlan();
    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(plan.passes[0].camera, texCam)
        << "texture cameras draw before screen cameras, whatever their depth";
    EXPECT_EQ(plan.passes[0].opaque.size(), 1u);
    const CameraPass& main = plan.passes[1];
    // The layer 5, disabled and inactive shapes must all be missing here. Being an assert, it also
    // guards the indexing below.
    ASSERT_EQ(main.opaque.size(), 2u);
    EXPECT_EQ(main.opaque[0].source->gameObject().name, "opaque near") << "opaque front to back";
    ASSERT_EQ(main.transparent.size(), 3u);
    EXPECT_EQ(main.transparent[0].source->gameObject().name, "far glass") << "transparent back to front";
    EXPECT_EQ(main.transparent[1].source->gameObject().name, "mid glass");
    EXPECT_EQ(main.transparent[2].source->gameObject().name, "near glass");
    EXPECT_EQ(platform.renderer().stats().uiCommands, 1u);
    EXPECT_EQ(platform.renderer().stats().frames, 1);
    // The 2D list belongs to one frame.
    world.Frame(platform.FrameDelta());
    EXPECT_EQ(platform.renderer().stats().uiCommands, 0u);
    Image img;
    EXPECT_FALSE(platform.renderer().ReadPixels(img));
    EXPECT_FALSE(platform.Screenshot("/tmp/never.png"));
}

TEST(NullRenderer, ParticlesBurstAfterTheDelayAndDieAfterTheirLifetime) {
    World world;
    world.CreateScene("s");
    HeadlessRenderPlatform platform;
    // Without this the renderer would not be part of the world's frame, and the plan read further
    // down would have no pass.
    platform.PumpEvents();
    GameObject* g = GameObject::Create("puff");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->SetBurstCount(12);
    ps->SetStartDelay(0.5f);
    ps->SetLifetime(0.5f);
    ps->SetStartSpeed(2);
    ps->SetGravity(1);
    ps->SetDuration(0.2f);
    GameObject* camObj = GameObject::Create("cam");
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>();

    // Steps by a fixed 1/60 s instead of the platform's own delta, so the times below do not
    // depend on how fast the test runs.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
    };
    frames(20);  // 0.33 s: still waiting
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    // 32 frames in all, while the 0.5 s delay ends at about frame 30. The burst is out but no
    // particle is old enough to die.
    frames(12);  // 0.53 s
    EXPECT_EQ(ps->particleCount(), 12);
    // A copy, because the next frames move the particle it is compared with.
    Vec3 start = ps->particles()[0].position;
    frames(10);
    EXPECT_LT(ps->particles()[0].velocity.y, 2.0f) << "gravity pulls";
    EXPECT_NE(ps->particles()[0].position, start);
    // Drawn as one batch of camera-facing quads.
    const CameraPass& pass = platform.renderer().lastPlan().passes.at(0);
    ASSERT_EQ(pass.transparent.size(), 1u);
    // Two triangles a quad, so 12 particles make 24.
    EXPECT_EQ(pass.transparent[0].mesh->triangleCount(), std::size_t(2 * ps->particleCount()));
    frames(30);  // past the duration and the longest lifetime (0.6 s)
    EXPECT_FALSE(ps->isPlaying()) << "a one-shot system stops emitting after its duration";
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());

    ps->SetLooping(true);
    ps->SetStartDelay(0);
    // The one-shot run above has ended, so the system has to be started again; looping alone is
    // only a setting.
    ps->Play();
    frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    // 40 frames are 0.67 s, longer than the 0.6 s a particle can live. Whatever is alive
    // afterwards comes from a later burst.
    frames(40);  // past the lifetimes and the duration: a looping system bursts again
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    // Passing true also removes the living particles at once, with no frame in between.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(NullRenderer, TrailKeepsTheRecentPathAndTubeFollowsItsTargets) {
    World world;
    world.CreateScene("s");
    HeadlessRenderPlatform platform;
    platform.PumpEvents();
    GameObject* camObj = GameObject::Create("cam");
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>();

    GameObject* mover = GameObject::Create("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->SetTime(0.25f);
    for (int i = 0; i < 60; ++i) {
        // Moved before the frame so that the frame records the new place. The last step is i = 59,
        // which puts the newest point at x = 5.9.
        mover->transform().SetPosition({float(i) * 0.1f, 0, 0});
        world.Frame(1.0 / 60);
    }
    // About 0.25 s of points remain, the newest at the object.
    EXPECT_GE(trail->points().size(), 14u);
    // 0.25 s at 60 frames a second is 15 points; the range leaves room for rounding at the old
    // end.
    EXPECT_LE(trail->points().size(), 17u);
    EXPECT_FLOAT_EQ(trail->points().back().position.x, 5.9f);

    std::vector<GameObject*> parts;
    std::vector<Ref<Transform>> targets;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(GameObject::Create("part"));
        parts.back()->transform().SetPosition({float(i), 0, 0});
        targets.emplace_back(&parts.back()->transform());
    }
    auto* tube = GameObject::Create("skin")->AddComponent<TubeRenderer>();
    tube->SetTargets(targets);
    tube->SetRadius(0.5f);
    world.Frame(1.0 / 60);
    auto first = tube->mesh();
    EXPECT_NEAR(first->boundsMin.x, -0.5f, 1e-3f) << "rounded end beyond the first point";
    // The targets stand at x = 0 to 3, and the radius of 0.5 adds a rounded end on both sides:
    // -0.5 to 3.5.
    EXPECT_NEAR(first->boundsMax.x, 3.5f, 1e-3f);
    EXPECT_EQ(tube->mesh(), first) << "unchanged points reuse the mesh";
    parts[3]->transform().SetPosition({3, 2, 0});
    world.Frame(1.0 / 60);
    EXPECT_NE(tube->mesh(), first);
    // The last target now stands at y = 2, and the radius on top of it gives 2.5.
    EXPECT_NEAR(tube->mesh()->boundsMax.y, 2.5f, 0.03f);
    Object::Destroy(parts[0]);
    world.Frame(1.0 / 60);
    // With the target at x = 0 gone, the tube starts at the one at x = 1, less the radius: 0.5.
    EXPECT_NEAR(tube->mesh()->boundsMin.x, 0.5f, 1e-2f) << "a destroyed target drops out";
}

TEST(NullRenderer, EmitAtAPlaceTakesItsPositionConeAndPalette) {
    World world;
    world.CreateScene("s");
    HeadlessRenderPlatform platform;
    platform.PumpEvents();
    GameObject* g = GameObject::Create("sparks");
    // Far from the place given to Emit below, so particles that wrongly used the object's position
    // would stand out.
    g->transform().SetPosition({9, 9, 9});
    auto* ps = g->AddComponent<ParticleSystem>();
    // Keeps the system from starting by itself, so the particles counted below come from the Emit
    // calls alone.
    ps->SetPlayOnAwake(false);
    ps->SetSpread(0);  // straight along the cone's axis
    ps->SetGravity(0);
    ps->SetStartSpeed(2);
    const std::vector<Color> palette = {Color::Hex(0xFFC83D), Color::Hex(0x6FC3A5)};
    ps->SetPalette(palette);

    ParticleEmitParams at;
    at.position = Vec3(1, 2, 0);
    // A turn of -90 degrees about z takes (0, 1, 0) to (1, 0, 0), so the speed should show in x
    // and not in y.
    at.rotation = math::Euler({0, 0, -90});  // up axis turned to +x
    // Skips the random offset within the shape sphere; with it the particles would not sit exactly
    // at the given point.
    at.applyShape = false;
    ps->Emit(8, at);
    // Emit adds its particles straight away, so no frame has to run before counting.
    ASSERT_EQ(ps->particleCount(), 8);
    for (const auto& p : ps->particles()) {
        EXPECT_LT(glm::length(p.position - Vec3(1, 2, 0)), 1e-5f) << "exactly at the given place";
        EXPECT_GT(p.velocity.x, 0.9f) << "along the given cone";
        EXPECT_NEAR(p.velocity.y, 0, 1e-4f);
        EXPECT_TRUE(p.color == palette[0] || p.color == palette[1]) << "a palette colour";
    }
    ps->Emit(40);  // the object's own place, spread over its shape sphere
    EXPECT_LT(glm::length(ps->particles().back().position - Vec3(9, 9, 9)), 0.11f);

    // Each shape is drawn: flat pieces as quads, sparkles as 8-triangle stars, rings as strips.
    GameObject* camObj = GameObject::Create("cam");
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>();
    struct {
        ParticleShape shape;
        std::size_t trianglesEach;
    } cases[] = {{ParticleShape::Square, 2}, {ParticleShape::Star, 8}, {ParticleShape::Ring, 128}};
    for (auto& c : cases) {
        ps->SetShape(c.shape);
        // The batch is built during the frame, so a new shape shows in the plan only after another
        // one has run.
        world.Frame(1.0 / 60);
        const CameraPass& pass = platform.renderer().lastPlan().passes.at(0);
        ASSERT_EQ(pass.transparent.size(), 1u);
        // The whole system stays one batch whatever its shape. With 48 particles alive that is 96
        // triangles for squares, 384 for stars and 6144 for rings.
        EXPECT_EQ(pass.transparent[0].mesh->triangleCount(),
                  c.trianglesEach * std::size_t(ps->particleCount()));
    }
}
