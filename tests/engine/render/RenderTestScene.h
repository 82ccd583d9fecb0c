// Helpers for the render tests: an offscreen GL platform shared by a test suite, and
// small builders for cameras, lights and shapes.
#pragma once

#include "tests/support/PixelChecks.h"
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SdlPlatform.h"

namespace rendertest {
using testing_support::Distance;
using testing_support::MeanColor;

using namespace engine;

// No world is passed in, so one has to exist first; in a GlSuite test, SetUp has made it.
inline Camera* AddCamera(const Vec3& position, const Color& clear, float size = 5) {
    GameObject* g = GameObject::Create("Main Camera");
    g->SetTag("MainCamera");
    g->transform().SetPosition(position);
    auto* cam = g->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    cam->SetClearFlags(CameraClear::SolidColor);
    cam->SetBackgroundColor(clear);
    return cam;
}

inline Light* AddLight(const Vec3& euler = {40, 30, 0}) {
    GameObject* g = GameObject::Create("Light");
    g->transform().SetEulerAngles(euler);
    return g->AddComponent<Light>();
}

inline MeshRenderer* AddShape(MeshKind kind, const Vec3& position, const Vec3& size, const Color& color,
                              int layer = 0) {
    GameObject* g = GameObject::Create("Shape");
    g->layer = layer;
    g->transform().SetPosition(position);
    auto* r = g->AddComponent<MeshRenderer>();
    MeshShape shape;
    shape.kind = kind;
    shape.size = size;
    // Only boxes get rounded edges; the other kinds keep a bevel of 0.
    shape.bevel = kind == MeshKind::Box ? 0.1f : 0;
    r->SetShape(shape);
    // Each shape has a material of its own, so changing one later leaves the others as they were.
    r->SetSharedMaterial(std::make_shared<Material>(color));
    return r;
}



/// One offscreen GL platform for every test of a suite (making contexts is slow).
class GlSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowOptions o;
        o.width = 270;
        o.height = 480;
        o.offscreen = true;
        platform = new SdlPlatform(o);
    }
    static void TearDownTestSuite() {
        delete platform;
        platform = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // context.
        ASSERT_TRUE(platform->ok()) << "no OpenGL context";
        // Same size as the window made in SetUpTestSuite, so screen coordinates match the pixels
        // read back.
        Screen::SetSize(270, 480);
        world = std::make_unique<World>();
        world->CreateScene("test");
        platform->PumpEvents();
    }
    // Runs after each test and so before TearDownTestSuite: the world's objects are destroyed
    // while the platform still exists.
    void TearDown() override { world.reset(); }

    /// Runs one frame and reads its pixels.
    Image Frame() {
        platform->PumpEvents();
        // A fixed step instead of measured time, so animated content doesn't depend on how fast
        // the machine is.
        world->Frame(1.0 / 60.0);
        Image img;
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns an Image.
        EXPECT_TRUE(platform->renderer().ReadPixels(img));
        return img;
    }

    // Static because gtest's suite-level hooks are static, and inline so that the header can
    // define it. Null outside a suite's run.
    static inline SdlPlatform* platform = nullptr;
    std::unique_ptr<World> world;
};

}  // namespace rendertest
