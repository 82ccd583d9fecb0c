// Lifecycle order, activation, destruction and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Shared by all recorders and longer-lived than a single test, which is why SetUp clears it.
std::vector<std::string> g_calls;

// Writes each hook it receives to the shared log under its tag. The tag is read when the hook
// runs, so one set after Awake is missing from the Awake entry. Instance is a weak handle to the
// recorder that woke last.
class Recorder : public Component {
public:
    std::string tag = "r";
    static inline Ref<Recorder> Instance;
    void Awake() override {
        Instance = this;
        g_calls.push_back(tag + ".Awake");
    }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        scene = world.CreateScene("test");
    }
    World world;
    Scene* scene = nullptr;
};

TEST_F(LifecycleTest, RunsTheHooksInTheirDocumentedOrder) {
    // The fixed step equals the frame length used below, so the frame holds exactly one
    // FixedUpdate.
    Time::SetFixedDeltaTime(1.0f / 60);
    GameObject* g = world.CreateObject("a", scene);
    g->AddComponent<Recorder>();
    // Adding to an active object wakes and enables the component inside the call, while Start
    // waits for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    world.Frame(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    Object::Destroy(g);
    EXPECT_TRUE(g_calls.empty()) << "destruction is deferred to the end of the frame";
    world.Frame(1.0 / 60);
    // The frame that removes the object sends it no updates, only the two closing hooks.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, BatchWakesOnlyAfterEverythingIsBuiltAndInactiveObjectsWaitForActivation) {
    world.BeginBatch();
    GameObject* a = world.CreateObject("a", scene);
    // The tag is set after AddComponent returns. Outside a batch Awake would already have run and
    // logged r.Awake, so the a.Awake below shows that waking was held back.
    a->AddComponent<Recorder>()->tag = "a";
    GameObject* b = world.CreateObject("b", scene);
    // Made inactive before its component is added, so EndBatch passes it over and Awake comes only
    // with the first activation.
    b->SetActive(false);
    b->AddComponent<Recorder>()->tag = "b";
    EXPECT_TRUE(g_calls.empty());
    world.EndBatch();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    b->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    g_calls.clear();
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.OnDisable", "b.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentsAndInactiveParentsGetNoUpdates) {
    GameObject* parent = world.CreateObject("p", scene);
    GameObject* child = world.CreateObject("c", scene);
    child->transform().SetParent(&parent->transform());
    auto* r = child->AddComponent<Recorder>();
    // Lets Start and the first updates pass, so that an empty log later cannot be put down to a
    // component that had not started yet.
    world.Frame(1.0 / 60);
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    g_calls.clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    r->SetEnabled(false);
    // Activating the parent and disabling the component both call hooks, so the log is cleared
    // after them. The parent is active again, which leaves the component's own flag as the only
    // thing that stops updates.
    g_calls.clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(LifecycleTest, RefsAndStaticInstancesReadNullOnceDestroyed) {
    GameObject* g = world.CreateObject("a", scene);
    Ref<Recorder> ref(g->AddComponent<Recorder>());
    Ref<GameObject> objRef(g);
    ASSERT_TRUE(Recorder::Instance);
    // The object is still in memory until the frame ends, yet handles, the static instance and
    // look-ups by name must already treat it as gone.
    Object::Destroy(g);
    EXPECT_FALSE(ref) << "a destroyed object reads as null at once";
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(Recorder::Instance);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(world.AllObjects().empty());
    // Get gives null for a destroyed object, so this passes null to Destroy.
    Object::Destroy(objRef.Get());  // destroying what is gone: harmless
}

TEST_F(LifecycleTest, FindsByTagAndTypeInCreationOrderAndKeepsChildOrder) {
    GameObject* a = world.CreateObject("a", scene);
    GameObject* b = world.CreateObject("b", scene);
    a->SetTag("Fork");
    b->SetTag("Fork");
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::FindWithTag("Fork"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Fork"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ra, rb}));
    // Children keep the order in which they were attached, and the index counts from 0, so child 1
    // is "two".
    for (const char* n : {"one", "two", "three"}) world.CreateObject(n, scene)->transform().SetParent(&a->transform());
    ASSERT_EQ(a->transform().childCount(), 3u);
    EXPECT_EQ(a->transform().GetChild(1)->gameObject().name, "two");
    EXPECT_EQ(a->transform().Find("three")->gameObject().name, "three");
}

TEST_F(LifecycleTest, TransformsComposeThroughTheHierarchy) {
    GameObject* p = world.CreateObject("p", scene);
    GameObject* c = world.CreateObject("c", scene);
    p->transform().SetLocalPosition({1, 0, 0});
    p->transform().SetLocalEulerAngles({0, 0, 90});
    p->transform().SetLocalScale({2, 2, 2});
    // False keeps the local values instead of the world pose; the local position is set right
    // after.
    c->transform().SetParent(&p->transform(), false);
    c->transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by the parent's (1, 0, 0) to (1, 2, 0). Another order of these steps would give
    // another point.
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    c->transform().SetParent(nullptr, true);
    EXPECT_NEAR(c->transform().position().y, 2, 1e-5) << "world pose kept when re-parenting";
    // Angles to a rotation and back. Different triples can describe one rotation, so the test uses
    // small angles, which come back as they went in.
    Vec3 e = math::EulerAngles(math::Euler({10, 20, 30}));
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST_F(LifecycleTest, ScenesLoadAsynchronouslyAndKeepObjectsMarkedToStay) {
    world.SetBuildList({"a", "b"});
    // The loader fills each scene with one object named after its path, so a look-up by name tells
    // which scenes are loaded.
    world.SetSceneLoader([](World& w, Scene& s) { w.CreateObject("in " + s.path, &s); });
    Scene* a = world.LoadScene(0);
    ASSERT_NE(a, nullptr);
    GameObject* keep = world.CreateObject("keep", a);
    // Taken out of the scene's fate, so unloading scene 0 below removes "in a" but leaves this
    // object.
    GameObject::DontDestroyOnLoad(keep);
    auto op = world.LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // The request alone does nothing visible: the operation is not done and the scene cannot be
    // found until a frame has run.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.GetSceneByBuildIndex(1), nullptr);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    ASSERT_NE(world.GetSceneByBuildIndex(1), nullptr);
    EXPECT_EQ(world.LoadSceneAsync(7), nullptr) << "not in the build list";
    auto unload = world.UnloadSceneAsync(0);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(GameObject::Find("in a"), nullptr);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("in b"), nullptr);
}

}  // namespace
