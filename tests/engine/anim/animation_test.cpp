// The Animation clip player: playing by name, how each wrap mode ends, events, and running
// from a scene file in the frame loop.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneFile.h"

using namespace engine;
using animtest::Clip;

namespace {

// Counts the calls that clip events make. Hit covers an event without an argument and Add one with
// a number, so a wrong call shows in one of the two totals.
class Receiver : public Component {
public:
    static constexpr const char* TypeName = "TestAnimReceiver";
    // Clip events name their function as text, and this table ties each name to a method. A name
    // left out of it, such as "Nobody" below, finds no receiver.
    static void methods(Methods<Receiver>& m) {
        m("Hit", &Receiver::Hit);
        m("Add", &Receiver::Add);
    }
    void Hit() { ++hits; }
    void Add(int n) { total += n; }
    int hits = 0;
    int total = 0;
};

// Gives each test a new world with one object and two clips. Slide moves only x and plays once,
// Bob moves only y and loops, so the axis that changed tells which clip wrote it. Both go from 0
// to 1 in one second in a straight line, so a position reads directly as clip time.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(animtest::DataDir());
        RegisterAnimComponents();
        ComponentRegistry::Instance().Register<Receiver>();
        scene = world.CreateScene("t");
        object = world.CreateObject("Thing", scene);
        anim = object->AddComponent<Animation>();
        anim->AddClip(Clip(R"({"length": 1, "wrapMode": "once", "curves": [{"property": "localPosition.x",
                               "keys": [[0, 0], [1, 1]], "interpolation": "linear"}]})"),
                      "Slide");
        anim->AddClip(Clip(R"({"length": 1, "wrapMode": "loop", "curves": [{"property": "localPosition.y",
                               "keys": [[0, 0], [1, 1]], "interpolation": "linear"}]})"),
                      "Bob");
    }
    const Vec3& Position() const { return object->transform().localPosition(); }

    // The pointers below lead to things made by this world, so they are of use only while it
    // lives.
    World world;
    Scene* scene = nullptr;
    GameObject* object = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlaysClipsByName) {
    EXPECT_FALSE(anim->isPlaying()) << "nothing plays before it is asked, with no default clip set";
    ASSERT_TRUE(anim->Play("Bob"));
    anim->Advance(0.25f);
    EXPECT_TRUE(anim->IsPlaying("Bob"));
    EXPECT_FALSE(anim->IsPlaying("Slide"));
    EXPECT_NEAR(Position().y, 0.25f, 1e-5f);

    ASSERT_TRUE(anim->Play("Slide"));
    EXPECT_TRUE(anim->IsPlaying("Slide"));
    EXPECT_FALSE(anim->IsPlaying("Bob")) << "one clip at a time";
    // Slide begins at its own time 0 whatever Bob had reached, so half a second gives x = 0.5 and
    // not 0.75.
    anim->Advance(0.5f);
    EXPECT_NEAR(Position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(Position().y, 0.25f, 1e-5f) << "what the new clip does not animate stays";

    // Created just before the failing call, so that only the lines logged from here on are
    // counted.
    animtest::LogRecorder log;
    EXPECT_FALSE(anim->Play("Jump"));
    EXPECT_TRUE(anim->IsPlaying("Slide")) << "an unknown name changes nothing";
    EXPECT_EQ(log.Count("no clip named 'Jump'"), 1);
}

TEST_F(AnimationTest, OnceStopsAtItsLastPoseAndLoopGoesOn) {
    anim->Play("Slide");
    // The step goes past the one-second length on purpose: x must be held at 1, neither running on
    // to 1.3 nor wrapping to 0.3.
    anim->Advance(1.3f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(Position().x, 1) << "the end pose is written before it stops";

    anim->Play("Bob");
    // Two whole loops and a quarter, so y comes back to 0.25.
    anim->Advance(2.25f);
    EXPECT_TRUE(anim->IsPlaying("Bob"));
    EXPECT_NEAR(Position().y, 0.25f, 1e-4f);
    anim->Stop();
    anim->Advance(0.5f);
    EXPECT_NEAR(Position().y, 0.25f, 1e-4f) << "stopping leaves the pose";
}

TEST_F(AnimationTest, EventsCallBindableMethodsEachTimePlaybackPassesThem) {
    auto* receiver = object->AddComponent<Receiver>();
    // The events sit at the very start, in the middle and late in the loop, which covers the first
    // frame, an argument, and a name that nothing answers.
    anim->AddClip(Clip(R"({"length": 1, "wrapMode": "loop", "events": [
                            {"time": 0, "function": "Hit"}, {"time": 0.5, "function": "Add", "arg": 2},
                            {"time": 0.7, "function": "Nobody"}]})"),
                  "Beat");
    animtest::LogRecorder log;
    anim->Play("Beat");
    // Ending at 2.05 s rather than 2 leaves room for rounding in the added steps, so the third
    // Hit, at 2 s, is surely passed. Add runs twice with 2, giving 4, while "Nobody" is passed at
    // 0.7 and 1.7 and still logs a single line.
    for (int i = 0; i < 41; ++i) anim->Advance(0.05f);  // to 2.05 s
    EXPECT_EQ(receiver->hits, 3) << "at 0, 1 and 2";
    EXPECT_EQ(receiver->total, 4) << "at 0.5 and 1.5, with the constant argument";
    EXPECT_EQ(log.Count("'Nobody'"), 1) << "a missing receiver is reported once, not every loop";
}

TEST_F(AnimationTest, PlaysAutomaticallyFromASceneFileInTheFrameLoop) {
    Json doc = Json::parse(R"({"objects": [{"name": "Lift", "components": [{"type": "Animation",
        "clip": "animations/rise.json", "clips": ["animations/ramp.json"]}]}]})");
    world.BeginBatch();  // as the scene loader does: fields are set before OnEnable
    SceneFile::LoadJson(world, *scene, doc, "lift scene");
    world.EndBatch();
    GameObject* lift = GameObject::Find("Lift");
    ASSERT_NE(lift, nullptr);
    auto* player = lift->GetComponent<Animation>();
    ASSERT_NE(player, nullptr);
    // The default clip counts along with the one in the "clips" list.
    EXPECT_EQ(player->clipCount(), 2u);
    EXPECT_TRUE(player->IsPlaying("rise")) << "the default clip, named after its file";
    // Thirty frames of 1/60 s make half a second, driven by the world's loop instead of by direct
    // calls to Advance.
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
    EXPECT_NEAR(lift->transform().localPosition().y, 0.5f, 1e-3f);

    player->Play("Ramp");
    // Seventy frames are about 1.17 s, enough for the clip to finish by itself, so the check is on
    // the pose it leaves behind.
    for (int i = 0; i < 70; ++i) world.Frame(1.0 / 60);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(lift->transform().localPosition().x, 1);
}

}  // namespace
