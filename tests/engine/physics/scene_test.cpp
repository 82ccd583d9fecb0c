// Physics components from scene files: fields read (references included), bad fields
// rejected with their name, copies of objects keep the settings.
#include "PhysicsTestKit.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"

using namespace engine;
using namespace physics_test;

namespace {
const char* kScene = R"({"objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [10, 1, 10], "friction": 0.9}]},
  {"name": "Zone", "layer": 4, "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true}]},
  {"name": "Head", "id": "head", "transform": {"position": [0, 2, 0]},
   "components": [{"type": "Rigidbody", "mass": 0.5, "drag": 0.1, "constraints": 8},
                  {"type": "CapsuleCollider", "radius": 0.2, "height": 0.8, "direction": 0, "center": [0, 0.1, 0]}]},
  {"name": "Tail", "transform": {"position": [0.8, 2, 0]},
   "components": [{"type": "Rigidbody", "mass": 0.25, "isKinematic": false},
                  {"type": "CapsuleCollider", "radius": 0.2, "height": 0.8, "direction": 0},
                  {"type": "CharacterJoint", "connectedBody": "head", "anchor": [-0.4, 0, 0],
                   "swingAxis": [0, 0, 1], "lowTwistLimit": {"limit": -10}, "highTwistLimit": {"limit": 15},
                   "swing1Limit": {"limit": 25, "bounciness": 0.2}, "twistLimitSpring": {"spring": 50, "damper": 2}}]},
  {"name": "Level", "transform": {"position": [5, 0.5, 0]}, "components": [{"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]],
                                    "indices": [0, 1, 2]}]}
]})";

// Loads the text as one batch in a new scene. EndBatch has to match BeginBatch on both paths, so a
// failure closes the batch and then rethrows for the caller to inspect. Parsing happens inside the
// try as well, so malformed JSON takes the same path.
void Load(World& w, const std::string& text) {
    Scene* scene = w.CreateScene("File");
    w.BeginBatch();
    try {
        SceneFile::LoadJson(w, *scene, Json::parse(text), "scenes/test.json");
    } catch (...) {
        w.EndBatch();
        throw;
    }
    w.EndBatch();
}
}  // namespace

TEST(SceneFiles, PhysicsComponentsLoadWithTheirFields) {
    // Comes before Load so that the component types named in the JSON are known. Another test here
    // calls it too, so it has to work when repeated in one process.
    RegisterPhysicsComponents();
    TestWorld t;
    Load(t.world, kScene);

    auto* head = GameObject::Find("Head")->GetComponent<Rigidbody>();
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->mass(), 0.5f);
    EXPECT_FLOAT_EQ(head->drag(), 0.1f);
    // The file gives constraints as the number 8, which has to read back as this flag.
    EXPECT_EQ(head->constraints(), RigidbodyConstraints::FreezePositionZ);
    auto* cap = GameObject::Find("Head")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(cap->direction(), 0);
    EXPECT_EQ(cap->center(), Vec3(0, 0.1f, 0));
    EXPECT_FLOAT_EQ(GameObject::Find("Floor")->GetComponent<BoxCollider>()->friction(), 0.9f);
    auto* zone = GameObject::Find("Zone")->GetComponent<SphereCollider>();
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_FLOAT_EQ(zone->radius(), 2.0f);
    EXPECT_EQ(GameObject::Find("Level")->GetComponent<MeshCollider>()->indices().size(), 3u);

    auto* joint = GameObject::Find("Tail")->GetComponent<CharacterJoint>();
    // The id in the file has to resolve to the very Rigidbody on Head, hence the pointer
    // comparison.
    EXPECT_EQ(joint->connectedBody(), head);
    EXPECT_EQ(joint->swingAxis(), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(joint->lowTwistLimit().limit, -10);
    EXPECT_FLOAT_EQ(joint->highTwistLimit().limit, 15);
    EXPECT_FLOAT_EQ(joint->swing1Limit().bounciness, 0.2f);
    EXPECT_FLOAT_EQ(joint->twistLimitSpring().spring, 50);
    // The file sets no break force, so this is the default.
    EXPECT_TRUE(std::isinf(joint->breakForce()));

    // It runs: the pair falls onto the floor together, the head never leaving z = 0.
    t.Steps(100);
    // The floor's top is at y = 0 and the capsules have radius 0.2, so Tail lies at about 0.2.
    // Head's capsule is centred 0.1 above its body, which can bring the body down to about 0.1;
    // the tolerance covers that.
    EXPECT_NEAR(head->position().y, 0.2f, 0.1f);
    // Compared exactly: a frozen axis must not drift at all, even while the joint pulls on the
    // body.
    EXPECT_EQ(head->position().z, 0.0f);
    EXPECT_NEAR(glm::length(GameObject::Find("Tail")->transform().position() - head->position()), 0.8f,
                0.05f);
    RaycastHit hit;
    // At local (0.3, 0.3) the ray is inside the triangle, since 0.3 + 0.3 < 1. The floor ends at x
    // = 5, so it can't be hit instead. The mask leaves out layer 4, which is Zone's.
    ASSERT_TRUE(Physics::Raycast({5.3f, 5, 0.3f}, {0, -1, 0}, hit, 10, ~(1 << 4)));
    EXPECT_EQ(hit.collider->gameObject().name, "Level");

    // A copy of the jointed object reads back what was written (the infinite break force too).
    GameObject* copy = Instantiate(*GameObject::Find("Tail"));
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<CharacterJoint>();
    ASSERT_NE(copied, nullptr);
    // Head is not part of the copied object, so the copy's joint keeps pointing at the original
    // Head.
    EXPECT_EQ(copied->connectedBody(), head);
    EXPECT_TRUE(std::isinf(copied->breakForce()));
    EXPECT_FLOAT_EQ(copied->highTwistLimit().limit, 15);
}

TEST(SceneFiles, BadPhysicsFieldsNameTheField) {
    RegisterPhysicsComponents();
    // One mistake per row: a misspelt key, a vector with two numbers, an id that no object has,
    // and a number where a bool is needed. Each must be an error, not ignored or converted.
    struct Case {
        const char* component;
        const char* mention;
    } cases[] = {
        {R"({"type": "Rigidbody", "mas": 1})", "mas"},
        {R"({"type": "BoxCollider", "size": [1, 2]})", "size"},
        {R"({"type": "CharacterJoint", "connectedBody": "nobody"})", "nobody"},
        {R"({"type": "SphereCollider", "isTrigger": 1})", "isTrigger"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so whatever a failed load leaves behind can't affect the next
        // one.
        TestWorld t;
        std::string text =
            std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}";
        try {
            Load(t.world, text);
            // Reached only if Load did not throw. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.component;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
            // The message has to name the object as well as the field, so that the mistake can be
            // found in a large scene.
            EXPECT_NE(std::string(e.what()).find("Thing"), std::string::npos) << e.what();
        }
    }
}

TEST(SceneFiles, ABrokenMeshIsLeftOutWithALogLine) {
    TestWorld t;
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    GameObject* g = t.world.CreateObject("Broken");
    // Index 2 points past the two vertices, so no triangle can be built.
    g->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    t.Steps(1);
    // The sink holds a reference to lines, which is destroyed before t, so it must be gone by the
    // end of the test. Removing it ahead of the ASSERT below covers an early return too.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Broken"), std::string::npos);
    // Nothing else is in this world, so a hit could only come from the broken mesh.
    EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}));
}
