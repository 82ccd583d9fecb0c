// Material files, named colours and per-renderer overrides.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneFile.h"
#include "engine/render/RenderComponents.h"

using namespace engine;

namespace {
// Follows material colours from JSON files through the asset cache into renderers and scene files.
// The fixture points the asset root at the test data, empties the material cache and gathers error
// lines, so a test can check both what a load returns and what it logs. The override test then
// layers colours over a shared material, and the scene test reaches the same material through a
// component field.
class Materials : public ::testing::Test {
protected:
    void SetUp() override {
        // The render tests keep their assets beside them.
        Assets::SetRoot(std::string(FORKFALL_TESTS_DIR "/engine/render/data"));
        // The cache outlives a single test. Emptying it here and in TearDown keeps one test's
        // loads from changing what another sees or logs.
        AssetLoader<Material>::ClearCache();
        // The sink captures this fixture, so it has to be removed before the fixture is destroyed;
        // TearDown does that with the returned id.
        sink = Log::AddSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        AssetLoader<Material>::ClearCache();
    }
    int sink = 0;
    std::vector<std::string> errors;
};
}  // namespace

TEST_F(Materials, FilesLoadOnceAndBrokenOnesGiveNullWithALogLine) {
    auto sausage = AssetRef<Material>("materials/Sausage.json").Get();
    ASSERT_TRUE(sausage);
    EXPECT_EQ(sausage->color, Color::Hex(0xD9735B));
    EXPECT_EQ(sausage->GetColor("_TopColor"), Color::Hex(0xF2A58E));
    EXPECT_EQ(sausage->GetColor("_DiffuseColor"), sausage->color) << "_DiffuseColor names the base colour";
    EXPECT_FLOAT_EQ(sausage->glossiness, 0.7f);
    // Compares pointers, not contents: a second reference to the same path must reach the same
    // object.
    EXPECT_EQ(AssetRef<Material>("materials/Sausage.json").Get(), sausage) << "shared, loaded once";

    auto glass = AssetRef<Material>("materials/Glass.json").Get();
    ASSERT_TRUE(glass);
    EXPECT_TRUE(glass->transparent);
    EXPECT_FLOAT_EQ(glass->color.a, 0.4f);

    for (const char* bad : {"materials/Broken.json", "materials/Missing.json"}) {
        // Each file starts with an empty list, so the count of one below belongs to that file
        // alone.
        errors.clear();
        EXPECT_EQ(AssetRef<Material>(bad).Get(), nullptr) << bad;
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_NE(errors[0].find(bad), std::string::npos) << "the log line names the file: " << errors[0];
    }
    errors.clear();
    // Broken.json was already asked for in the loop. Clearing the cache makes this load start
    // afresh and log its error again.
    AssetLoader<Material>::ClearCache();
    AssetRef<Material>("materials/Broken.json").Get();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("glosiness"), std::string::npos) << "the unknown field is named: " << errors[0];
}

TEST_F(Materials, OverridesChangeOneRendererAndNeverTheSharedMaterial) {
    World world;
    world.CreateScene("s");
    auto shared = AssetRef<Material>("materials/Sausage.json").Get();
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    const Color blue = Color::Hex(0x7EA6D8);
    // Set under one name and read back below as "_Color", so both names have to lead to the same
    // override.
    a->SetColor("_DiffuseColor", blue);
    a->SetColor("_SpecColor", Color(0, 0, 0));
    a->SetColor("_SchemeAccent", Color(1, 0, 1));

    EXPECT_EQ(a->GetColor("_Color"), blue) << "both names of the base colour agree";
    EXPECT_EQ(a->Resolve().color, blue);
    EXPECT_EQ(a->Resolve().specColor, Color(0, 0, 0));
    EXPECT_EQ(a->Resolve().topColor, Color::Hex(0xF2A58E))
        << "what is not overridden comes from the material";
    EXPECT_EQ(a->GetColor("_SchemeAccent"), Color(1, 0, 1));
    // Both renderers hold the same material. If SetColor wrote into it, b and the shared colour
    // would turn blue as well.
    EXPECT_EQ(b->Resolve().color, Color::Hex(0xD9735B));
    EXPECT_EQ(shared->color, Color::Hex(0xD9735B));
    // Dropping the overrides brings the material's own colour back without setting the material
    // again.
    a->ClearColors();
    EXPECT_EQ(a->Resolve().color, Color::Hex(0xD9735B));

    auto* none = GameObject::Create("c")->AddComponent<MeshRenderer>();
    // Compared with a default ResolvedMaterial rather than a literal, so the test still holds if
    // the default colour changes.
    EXPECT_EQ(none->Resolve().color, ResolvedMaterial{}.color) << "no material draws in the default grey";
}

TEST_F(Materials, SceneFilesSetRenderComponentFields) {
    // Comes before the load because the scene text names its components by type.
    RegisterRenderComponents();
    World world;
    Scene* scene = world.CreateScene("s");
    Json doc = Json::parse(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "_orthographicSize": 7, "_clearFlags": "Gradient",
                         "_backgroundColor": "#FFF6E6", "_cullingMask": 3}]},
        {"name": "Sun", "transform": {"rotation": [40, 30, 0]},
         "components": [{"type": "Light", "_intensity": 0.6}]},
        {"name": "Platform", "components": [{"type": "MeshRenderer", "_mesh": "Box", "_size": [4, 0.5, 2],
                                             "_bevel": 0.2, "_material": "materials/Sausage.json"}]},
        {"name": "Puff", "components": [{"type": "ParticleSystem", "_burstCount": 5, "_looping": true}]}
    ]})");
    SceneFile::LoadJson(world, *scene, doc, "test scene");
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 7);
    EXPECT_EQ(cam->clearFlags(), CameraClear::Gradient);
    // Mask 3 has bits 0 and 1 set, so layer 1 is seen and layer 2 is not.
    EXPECT_TRUE(cam->SeesLayer(1));
    EXPECT_FALSE(cam->SeesLayer(2));
    auto* platform = GameObject::Find("Platform")->GetComponent<MeshRenderer>();
    EXPECT_EQ(platform->shape().kind, MeshKind::Box);
    EXPECT_FLOAT_EQ(platform->shape().bevel, 0.2f);
    // The box is centred on its object, so a width of 4 reaches to x = 2.
    EXPECT_NEAR(platform->mesh()->boundsMax.x, 2, 1e-4f);
    EXPECT_EQ(platform->Resolve().color, Color::Hex(0xD9735B));
    EXPECT_FLOAT_EQ(Light::main()->intensity(), 0.6f);

    Json bad = Json::parse(
        R"({"objects": [{"name": "X", "components": [{"type": "MeshRenderer", "_mesh": "Donut"}]}]})");
    // An unknown mesh name stops the load with an exception, whereas a broken material file is
    // logged and gives null.
    EXPECT_THROW(SceneFile::LoadJson(world, *scene, bad, "bad scene"), std::exception);
}
