// Scene files: every kind of field, templates with overrides, bindable events, and the
// errors an author gets for mistakes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/SceneFile.h"

using namespace engine;

namespace {

// Scene files give the enumerator as its number, so "_mode": 2 loads as Fast.
enum class Mode { Off = 0, Slow = 1, Fast = 2 };

// A plain struct can be a field of a component once it has its own fields(). Its members are then
// named with a dotted path in errors, as in '_tuning.sped'.
struct Tuning {
    float speed = 1;
    std::vector<int> steps;
    void fields(Fields& f) { f("speed", speed)("steps", steps); }
};

// Target for references and events. Its members record what was called, so a test can tell which
// bound method ran and with what argument.
class Door : public Component {
public:
    // Scene files use this name, not the class name, for a component's "type", in template
    // overrides and as the "component" of an event.
    static constexpr const char* TypeName = "TestDoor";
    void fields(Fields& f) { f("_angle", _angle); }
    // Lists the methods an event in a scene file may bind by name. The three cover no argument, a
    // plain value and a reference to a scene object.
    static void methods(Methods<Door>& m) {
        m("Open", &Door::Open);
        m("Turn", &Door::Turn);
        m("Follow", &Door::Follow);
    }
    void Open() { ++opened; }
    // Adds to the angle instead of setting it, so two bound calls in one Invoke both show in the
    // sum.
    void Turn(int degrees) { _angle += float(degrees); }
    void Follow(Transform* t) { followed = t; }
    float _angle = 0;
    int opened = 0;
    Transform* followed = nullptr;
};

class Everything : public Component {
public:
    static constexpr const char* TypeName = "TestEverything";
    // The strings are the JSON keys. A new member must be added here as well, because a key that
    // is not listed is refused as an unknown field.
    void fields(Fields& f) {
        f("_flag", _flag)("_count", _count)("_speed", _speed)("_name", _name)("_mode", _mode);
        f("_offset", _offset)("_turn", _turn)("_tint", _tint)("_fade", _fade)("_tuning", _tuning);
        f("_object", _object)("_transform", _transform)("_door", _door)("_doors", _doors);
        f("_template", _template)("_onPress", _onPress)("_onValue", _onValue);
    }
    bool _flag = false;
    int _count = 0;
    float _speed = 0;
    std::string _name;
    Mode _mode = Mode::Off;
    Vec3 _offset{0, 0, 0};
    Quat _turn{1, 0, 0, 0};
    Color _tint;
    Curve _fade;
    Tuning _tuning;
    Ref<GameObject> _object;
    Ref<Transform> _transform;
    Ref<Door> _door;
    std::vector<Ref<Door>> _doors;
    Template _template;
    SceneEvent<> _onPress;
    // Passes its int to a bound method, unless that entry in the scene file has a constant "arg"
    // of its own.
    SceneEvent<int> _onValue;
};

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so tests sharing a process register the same two types
        // again and again.
        ComponentRegistry::Instance().Register<Door>();
        ComponentRegistry::Instance().Register<Everything>();
        // The process id keeps test processes running side by side out of each other's files.
        // Tests within one process reuse the name, which works because TearDown deletes the
        // folder.
        dir = std::filesystem::temp_directory_path() / ("scene_file_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "templates");
        // The root's angle of 10 differs from the default 0 and from the 45 used as an override,
        // so a test can tell where a value came from.
        Write("templates/Door.json", R"({"name": "Door", "components": [{"type": "TestDoor", "_angle": 10}],
            "children": [{"name": "Handle", "components": [{"type": "TestDoor"}]}]})");
        // Paths such as "templates/Door.json" are relative to this folder, so it must be set
        // before a scene that uses them is loaded.
        Assets::SetRoot(dir.string());
        scene = world.CreateScene("test");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next call reads it. It does not create folders: the parent of `rel` must exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // Returns the message of a failed load, or an empty string when the load succeeds. The member
    // hides the exception type of the same name, hence the qualified engine::LoadError in the
    // catch.
    std::string LoadError(const std::string& text) {
        try {
            SceneFile::LoadJson(world, *scene, Json::parse(text), "scenes/broken.json");
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path dir;
    World world;
    Scene* scene = nullptr;
};

TEST_F(SceneFileTest, LoadsEveryKindOfField) {
    // Object A refers to "b", which stands later in the file, so references can only be resolved
    // once the objects exist. They may be given as an id ("b") or as a path from the root
    // ("Level/B").
    SceneFile::LoadJson(world, *scene, Json::parse(R"({"objects": [
      {"name": "Level", "children": [
        {"name": "A", "id": "a", "tag": "Fork", "layer": 3, "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90]},
         "components": [{"type": "TestEverything", "_flag": true, "_count": 7, "_speed": 2.5, "_name": "hi",
           "_mode": 2, "_offset": [1, 0, -1], "_turn": [0, 90, 0], "_tint": "#FF8000", "_fade": [[0, 0], [1, 2]],
           "_tuning": {"speed": 4, "steps": [1, 2]}, "_object": "Level/B", "_transform": "b", "_door": "b",
           "_doors": ["b", "Level/B/Handle"], "_template": "templates/Door.json",
           "_onPress": [{"target": "b", "component": "TestDoor", "method": "Open"},
                        {"target": "b", "component": "TestDoor", "method": "Follow", "arg": "a"}],
           "_onValue": [{"target": "b", "component": "TestDoor", "method": "Turn"},
                        {"target": "b", "component": "TestDoor", "method": "Turn", "arg": 5},
                        {"target": "Level/B/Handle", "component": "GameObject", "method": "SetActive", "arg": false}]}]},
        {"template": "templates/Door.json", "id": "b", "name": "B",
         "overrides": {"": {"components": {"TestDoor": {"_angle": 45}}}, "Handle": {"tag": "Grip"}}}
      ]}]})"),
                        "scenes/test.json");
    auto* e = FindObjectOfType<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->_flag);
    EXPECT_EQ(e->_count, 7);
    EXPECT_FLOAT_EQ(e->_speed, 2.5f);
    EXPECT_EQ(e->_name, "hi");
    EXPECT_EQ(e->_mode, Mode::Fast);
    EXPECT_EQ(e->_offset, Vec3(1, 0, -1));
    // Rotations in the file are angles in degrees: 90 about y carries Forward onto the x axis. The
    // comparison is approximate because the quaternion is rounded.
    EXPECT_NEAR((e->_turn * math::Forward).x, 1, 1e-5);
    // The green part of #FF8000 is hex 80, which is 128 of 255.
    EXPECT_FLOAT_EQ(e->_tint.g, 128 / 255.0f);
    // The curve's keys are pairs of time and value; halfway between (0, 0) and (1, 2) it gives 1.
    EXPECT_FLOAT_EQ(e->_fade.Evaluate(0.5f), 1);
    EXPECT_EQ(e->_tuning.steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(e->gameObject().layer, 3);
    EXPECT_TRUE(e->gameObject().CompareTag("Fork"));
    // A turn of 90 degrees about z takes up from +y to -x.
    EXPECT_NEAR(e->transform().up().x, -1, 1e-5);

    GameObject* b = GameObject::Find("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(e->_object.Get(), b);
    EXPECT_EQ(e->_transform.Get(), &b->transform());
    // The override key "" means the template's root, so the 45 lands on this door, while "Handle"
    // picks the child by name.
    Door* door = b->GetComponent<Door>();
    EXPECT_EQ(e->_door.Get(), door);
    EXPECT_FLOAT_EQ(door->_angle, 45) << "template override";
    ASSERT_EQ(e->_doors.size(), 2u);
    EXPECT_TRUE(b->transform().Find("Handle")->gameObject().CompareTag("Grip"));
    EXPECT_EQ(e->_template.path, "templates/Door.json");

    // Runs both entries: Open counts one call, and Follow gets A's transform because its "arg"
    // names the id "a".
    e->_onPress.Invoke();
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(door->followed, &e->transform());
    // The entry without "arg" receives 20, the second keeps its constant 5, and the third ignores
    // the value and switches Handle off. "GameObject" is accepted as a component name to reach the
    // object itself.
    e->_onValue.Invoke(20);
    EXPECT_FLOAT_EQ(door->_angle, 70) << "45 + the event's 20 + the constant 5";
    EXPECT_FALSE(b->transform().Find("Handle")->gameObject().activeSelf());

    // The copy is made from the template file and not from B, so its angle is 10, untouched by the
    // override and the turns above.
    GameObject* copy = Instantiate(e->_template, &b->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<Door>()->_angle, 10);
    EXPECT_EQ(copy->transform().childCount(), 1u);
}

TEST_F(SceneFileTest, ACopyOfALiveObjectPointsInsideItselfAndAtTheSameOutsideObjects) {
    SceneFile::LoadJson(world, *scene, Json::parse(R"({"objects": [
      {"name": "Outside", "components": [{"type": "TestDoor"}]},
      {"name": "Root", "components": [{"type": "TestEverything", "_door": "Root/Inner", "_object": "Outside"}],
       "children": [{"name": "Inner", "components": [{"type": "TestDoor", "_angle": 3}]}]}]})"),
                        "scenes/copy.json");
    GameObject* root = GameObject::Find("Root");
    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    auto* e = copy->GetComponent<Everything>();
    ASSERT_TRUE(e->_door);
    // Compares addresses: the copied reference must lead to the copy's own Inner, not to the Inner
    // under the original root that it was loaded with.
    EXPECT_EQ(&e->_door->gameObject(), &copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(e->_object.Get(), GameObject::Find("Outside"));
}

TEST_F(SceneFileTest, MistakesNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* json;
        // A part of the message is enough. The first case spells out the whole text, so it also
        // fixes the order of file, object, component and field.
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "TestDoor", "_angel": 3}]}]})",
         "scenes/broken.json: object 'A', component TestDoor, field '_angel': unknown field (known: _angle)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestDor"}]}]})", "unknown component type 'TestDor'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestDoor", "_angle": "wide"}]}]})",
         "field '_angle': expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestEverything", "_door": "nowhere"}]}]})",
         "field '_door': no object 'nowhere' in this file"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestEverything", "_tuning": {"sped": 1}}]}]})",
         "field '_tuning.sped': unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestEverything", "_template": "templates/None.json"}]}]})",
         "no template file 'templates/None.json'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestEverything",
             "_onPress": [{"target": "A", "component": "TestDoor", "method": "Open"}]}]}]})",
         "object 'A' has no TestDoor"},
        {R"({"objects": [{"name": "A", "components": [{"type": "TestDoor"}, {"type": "TestEverything",
             "_onPress": [{"target": "A", "component": "TestDoor", "method": "Turn"}]}]}]})",
         "TestDoor.Turn needs an argument of type int"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "unknown member 'colour' of an object"},
        {R"({"objects": [{"template": "templates/Door.json", "overrides": {"Knob": {"active": false}}}]})",
         "has no child 'Knob' to override"},
    };
    for (const Case& c : cases) {
        std::string error = LoadError(c.json);
        // A load that wrongly succeeds fails here too, since none of the expected texts can be
        // found in an empty string.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nfor: " << c.json;
    }
}

TEST_F(SceneFileTest, ABrokenSceneLoadsEmptyAndTheGameGoesOn) {
    Write("scenes.json", "");
    // Write cannot create the folder, so this has to come first.
    std::filesystem::create_directories(dir / "scenes");
    // A is valid and stands before the broken B, which shows whether a failed load leaves half a
    // scene behind.
    Write("scenes/bad.json", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Nope"}]}]})");
    world.SetBuildList({"scenes/bad.json"});
    // LoadScene(0) calls this with the first path of the build list. The load error must not
    // escape from LoadScene, or the test would end there.
    world.SetSceneLoader([](World& w, Scene& s) { SceneFile::Load(w, s); });
    Scene* s = world.LoadScene(0);
    ASSERT_NE(s, nullptr);
    world.Frame(1.0 / 60);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

// The member initialisers are the fallback values that the test below expects.
struct Settings {
    int lives = 3;
    std::string title = "x";
    void fields(Fields& f) { f("lives", lives)("title", title); }
};

TEST_F(SceneFileTest, DataAssetsFallBackToDefaultsWhenBroken) {
    Write("Good.json", R"({"lives": 5})");
    Write("Bad.json", R"({"lives": "many"})");
    EXPECT_EQ(Assets::LoadData<Settings>("Good")->lives, 5);
    EXPECT_EQ(Assets::LoadData<Settings>("Good")->title, "x");
    // A value of the wrong type gives the default instead of an error, and a missing file still
    // gives an object that can be read.
    EXPECT_EQ(Assets::LoadData<Settings>("Bad")->lives, 3);
    EXPECT_EQ(Assets::LoadData<Settings>("Missing")->lives, 3);
}

}  // namespace

TEST_F(SceneFileTest, ATemplateThatContainsItselfOrNestsTooDeepIsALoadErrorNamingTheFile) {
    Write("templates/Self.json", R"({"name": "Self", "children": [{"template": "templates/Self.json"}]})");
    // Ping and Pong form a loop of two files, with a plain object in between, so the check has to
    // follow templates down through ordinary children.
    Write("templates/Ping.json", R"({"name": "Ping", "children": [{"template": "templates/Pong.json"}]})");
    Write("templates/Pong.json", R"({"name": "Pong", "children": [{"name": "Deeper", "children": [
        {"template": "templates/Ping.json"}]}]})");
    // One template used twice side by side is not a loop.
    EXPECT_EQ(LoadError(R"({"objects": [{"name": "A", "children": [{"template": "templates/Door.json"},
        {"template": "templates/Door.json", "children": [{"template": "templates/Door.json"}]}]}]})"), "");

    std::string self = LoadError(R"({"objects": [{"template": "templates/Self.json"}]})");
    EXPECT_NE(self.find("scenes/broken.json"), std::string::npos) << self;
    EXPECT_NE(self.find("template 'templates/Self.json' contains itself"), std::string::npos) << self;
    std::string loop = LoadError(R"({"objects": [{"template": "templates/Ping.json"}]})");
    EXPECT_NE(loop.find("templates/Ping.json -> templates/Pong.json -> templates/Ping.json"), std::string::npos)
        << loop;

    // 20,000 children deep, and one level past the limit (built in place: no deep copies).
    auto chain = [](int levels) {
        Json root = Json::object({{"name", "N"}});
        Json* cur = &root;
        // Starts at 1 because the root is already one level: chain(3) runs the loop twice and
        // nests three objects.
        for (int i = 1; i < levels; ++i) {
            (*cur)["children"] = Json::array({Json::object({{"name", "N"}})});
            // The pointer stays valid because later rounds change only what lies below it.
            cur = &(*cur)["children"][0];
        }
        return Json::object({{"objects", Json::array({std::move(root)})}});
    };
    // Takes a finished document, unlike LoadError, so the deep chains need not be written out and
    // parsed as text.
    auto errorOf = [this](const Json& document) {
        try {
            SceneFile::LoadJson(world, *scene, document, "scenes/broken.json");
        } catch (const engine::LoadError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    for (int levels : {20000, SceneFile::MAX_NESTING + 1}) {
        std::string deep = errorOf(chain(levels));
        // The output is cut to 200 characters because a message about a deep object could be very
        // long.
        EXPECT_NE(deep.find("scenes/broken.json"), std::string::npos) << deep.substr(0, 200);
        EXPECT_NE(deep.find("objects nest deeper than"), std::string::npos) << deep.substr(0, 200);
    }
    // The limit itself is still allowed; only one level more is refused.
    EXPECT_EQ(errorOf(chain(SceneFile::MAX_NESTING)), "");
}
