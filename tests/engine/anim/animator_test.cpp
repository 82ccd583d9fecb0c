// The Animator: transitions on triggers, bools and exit time, cross-fades, a parameter that
// scrubs a state, time modes, and a controller loaded through a scene file.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneFile.h"

using namespace engine;

namespace {

// Idle holds x at 0, Go holds x at 10, Ramp moves x from 0 to 1 over one second (once).
const char* kController = R"({
  "parameters": [ { "name": "Go", "type": "trigger" }, { "name": "Run", "type": "bool" },
                  { "name": "Back", "type": "trigger" }, { "name": "PlayTime", "type": "float" },
                  { "name": "Rate", "type": "float", "default": 1 }, { "name": "Stage", "type": "int" } ],
  "defaultState": "Idle",
  "states": [ { "name": "Idle", "clip": "animations/hold_x0.json" },
              { "name": "Go", "clip": "animations/hold_x10.json" },
              { "name": "Ramp", "clip": "animations/ramp.json", "speed": 2, "speedParameter": "Rate" },
              { "name": "Scrub", "clip": "animations/ramp.json", "motionTime": "PlayTime" } ],
  "transitions": [
    { "from": "Idle", "to": "Go", "duration": 0, "conditions": [ { "parameter": "Go", "mode": "if" } ] },
    { "from": "Go", "to": "Idle", "duration": 0, "conditions": [ { "parameter": "Go", "mode": "if" } ] },
    { "from": "Idle", "to": "Go", "duration": 0.4, "conditions": [ { "parameter": "Run", "mode": "if" } ] },
    { "from": "Go", "to": "Idle", "duration": 0, "conditions": [ { "parameter": "Run", "mode": "ifNot" },
                                                                  { "parameter": "Back", "mode": "if" } ] },
    { "from": "*", "to": "Ramp", "duration": 0, "canTransitionToSelf": false,
      "conditions": [ { "parameter": "Stage", "mode": "equals", "threshold": 1 } ] },
    { "from": "Ramp", "to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 0.75 }
  ]
})";

// Each test gets a new World holding one object whose Animator already has kController and so
// stands in Idle. Most tests set parameters, call Advance with a step in seconds and read X().
// Since the clips hold x at 0 or 10 or ramp it from 0 to 1, that one number shows which state is
// playing, how far it has got, or how far a fade has gone.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before FromJson below, because reading a controller also looks up
        // its clips: a clip path with no file behind it is a load error.
        Assets::SetRoot(animtest::DataDir());
        RegisterAnimComponents();
        scene = world.CreateScene("t");
        object = world.CreateObject("Thing", scene);
        animator = object->AddComponent<Animator>();
        animator->SetController(std::make_shared<AnimatorController>(
            AnimatorController::FromJson(Json::parse(kController), "controllers/test.json")));
    }
    float X() const { return object->transform().localPosition().x; }

    // The world creates the scene and the objects. The pointers below only refer to them, and the
    // fixture never deletes them.
    World world;
    Scene* scene = nullptr;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Go");
    // GetBool also works on a trigger and tells whether it is still waiting to be used.
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Go"));
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(animator->GetBool("Go")) << "the transition consumed the trigger";
    // Go has a transition back to Idle on this same trigger. Five is an odd number on
    // purpose-built ground: if the trigger survived, the state would flip on each step and end in
    // Idle.
    for (int i = 0; i < 5; ++i) animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Go")) << "Go -> Idle on the same trigger must not fire again";

    // In Go a pending trigger would lead to Idle, so staying in Go shows that ResetTrigger cleared
    // it before Advance looked.
    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Go")) << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, BoolsHoldAndEveryConditionMustPass) {
    animator->SetBool("Run", true);
    // The step that starts a fade adds nothing to its progress, however long the step is. That is
    // why a second Advance is needed: its 0.5 s runs past the 0.4 s duration and makes Go current.
    animator->Advance(0.5f);  // starts the 0.4 s fade
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->IsInState("Go"));
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->IsInState("Go")) << "a bool stays set";
    // This meets only the "ifNot" half of the transition from Go to Idle. Its conditions are
    // joined by "and", so nothing moves until Back is set too.
    animator->SetBool("Run", false);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Go")) << "the way back also needs the Back trigger";
    animator->SetTrigger("Back");
    // The way back has duration 0, so a single step completes it, with no second Advance as the
    // fade needed.
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStatesOverTheDuration) {
    animator->SetBool("Run", true);
    // These 0.05 s are not counted towards the fade. If they were, the next check would see 0.25 /
    // 0.4 of the way, x = 6.25, instead of 5.
    animator->Advance(0.05f);  // the fade starts here
    EXPECT_TRUE(animator->IsInTransition());
    animator->Advance(0.2f);  // half of 0.4 s
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Idle")) << "the state being left is current until the fade ends";
    EXPECT_EQ(animator->GetNextStateName(), "Go");
    EXPECT_NEAR(X(), 5, 1e-4f);
    // Now 0.3 s of the 0.4 s have passed, a weight of 0.75 for Go: 0.25 * 0 + 0.75 * 10 = 7.5.
    animator->Advance(0.1f);
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
    // This brings the fade to 0.45 s, past its end, so Go becomes current and x comes from Go
    // alone.
    animator->Advance(0.15f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Go"));
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateAndSpeedParameterScalesIt) {
    animator->SetInteger("Stage", 1);
    // This step only enters Ramp, which starts at time 0. Had the 0.01 s been played at speed 2,
    // the normalized time below would be off by 0.02, far beyond the tolerance.
    animator->Advance(0.01f);
    ASSERT_TRUE(animator->IsInState("Ramp"));
    // Stage has to go back to 0, or the transition from "*" would be open again as soon as Ramp is
    // left for Idle.
    animator->SetInteger("Stage", 0);
    animator->SetFloat("Rate", 0.25f);  // speed 2 x 0.25: half speed
    // Ramp's clip lasts one second, so 1.0 s * 2 * 0.25 gives a normalized time of 0.5, and x has
    // the same value.
    animator->Advance(1.0f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_TRUE(animator->IsInState("Ramp")) << "exit time 0.75 not reached";
    // Another 0.6 s at half speed adds 0.3 and takes the time from 0.5 to 0.8. The transition has
    // no conditions, so passing 0.75 is enough to leave.
    animator->Advance(0.6f);  // 0.8
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    animator->SetInteger("Stage", 1);
    // The low rate also keeps Ramp away from its exit time: one second at 2 * 0.1 reaches 0.2,
    // while at the default rate of 1 it would run past 0.75 and leave for Idle.
    animator->SetFloat("Rate", 0.1f);
    animator->Advance(0.01f);
    // The condition on Stage still holds during this step. Without "canTransitionToSelf": false
    // the transition could enter Ramp again and set its time back to 0.
    animator->Advance(1.0f);
    EXPECT_TRUE(animator->IsInState("Ramp"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.2f, 1e-4f)
        << "Stage still 1, but the state was not restarted";
}

TEST_F(AnimatorTest, MotionTimeParameterScrubsTheState) {
    animator->Play("Scrub");
    // The values go up, down and up again, so they can only match if the time is read from the
    // parameter each step and not added up. The last one, 1.0, must give the end of the clip and
    // not wrap round to 0.
    const float times[] = {0.25f, 0.8f, 0.1f, 1.0f};
    for (float t : times) {
        animator->SetFloat("PlayTime", t);
        animator->Advance(t * 3);  // how long the frame was does not matter
        EXPECT_NEAR(X(), t, 1e-4f);
        EXPECT_NEAR(animator->GetNormalizedTime(), t, 1e-6f);
    }
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
    // The recorder has to exist before the calls, since the reports are made while they run.
    animtest::LogRecorder log;
    animator->SetBool("Nope", true);
    animator->SetBool("Nope", true);
    // The name exists here but the type does not fit, which gets a report of its own, apart from
    // the one for an unknown name.
    animator->SetFloat("Run", 1);
    animator->Play("Nowhere");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(log.Count("no parameter 'Nope'"), 1);
    EXPECT_EQ(log.Count("'Run' is a bool"), 1);
    EXPECT_EQ(log.Count("no state 'Nowhere'"), 1);
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameIsPausedAndDisablingFreezes) {
    GameObject* paused = world.CreateObject("Paused", scene);
    auto* normal = paused->AddComponent<Animator>();
    // An assert and not an expect, because the next line dereferences the controller.
    ASSERT_NE(animator->controller(), nullptr);
    // The second animator gets its own copy of the controller. It stays on the default update
    // mode, so the two differ only in which clock they follow.
    normal->SetController(std::make_shared<AnimatorController>(*animator->controller()));
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    animator->Play("Ramp");
    normal->Play("Ramp");
    Time::SetTimeScale(0);
    for (int i = 0; i < 15; ++i) world.Frame(1.0 / 60);  // 0.25 s real time
    EXPECT_NEAR(X(), 0.5f, 1e-3f) << "Ramp runs at speed 2 on real time";
    EXPECT_FLOAT_EQ(paused->transform().localPosition().x, 0) << "game time stands still";

    animator->SetEnabled(false);
    // Were it still running, these six frames would add 0.1 s * 2 = 0.2 and move x to 0.7.
    for (int i = 0; i < 6; ++i) world.Frame(1.0 / 60);
    EXPECT_NEAR(X(), 0.5f, 1e-3f) << "a disabled animator is frozen";
    animator->SetEnabled(true);
    // The same six frames now do move x from 0.5 to 0.7. Catching up on the disabled time would
    // have gone further, and 0.7 is still below the exit time of 0.75, so Ramp stays current.
    for (int i = 0; i < 6; ++i) world.Frame(1.0 / 60);
    EXPECT_NEAR(X(), 0.7f, 1e-3f) << "and goes on from where it stood";
    EXPECT_TRUE(animator->IsInState("Ramp"));

    // Switching the object off and on differs from SetEnabled: the first drops the state and
    // begins again at Idle, the second keeps state and time.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle")) << "an object made active again starts at the default state";
}

// Counts the clip events that reach it. A clip names the function to call as text, so Hit has to
// be listed in methods() under that name to be found.
class Beat : public Component {
public:
    static constexpr const char* TypeName = "TestAnimatorBeat";
    static void methods(Methods<Beat>& m) { m("Hit", &Beat::Hit); }
    void Hit() { ++hits; }
    int hits = 0;
};

TEST_F(AnimatorTest, StatesDeliverTheirClipsEventsEveryLoop) {
    ComponentRegistry::Instance().Register<Beat>();
    auto* beat = object->AddComponent<Beat>();
    // This replaces the fixture's controller. It names no default state, and its only state plays
    // without a call to Play.
    animator->SetController(std::make_shared<AnimatorController>(AnimatorController::FromJson(
        Json::parse(R"({"states": [{"name": "Pulse", "clip": "animations/beat.json", "speed": 2}]})"),
        "pulse")));
    for (int i = 0; i < 30; ++i) animator->Advance(0.05f);  // 1.5 s at speed 2: three loops
    EXPECT_EQ(beat->hits, 3);
    // The animator's speed multiplies the state's own: 0 * 2 stops the clip time, so no further
    // event is passed.
    animator->SetSpeed(0);
    for (int i = 0; i < 30; ++i) animator->Advance(0.05f);
    EXPECT_EQ(beat->hits, 3) << "speed 0 holds the state still";
}

TEST(AnimatorControllerTest, MistakesNameTheFileAndWhatIsWrong) {
    Assets::SetRoot(animtest::DataDir());
    // Each pair is a document and a piece of the message it must cause. A transition without
    // conditions is an error here, but Ramp to Idle in kController may do without them because it
    // has an exit time.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "no state 'B'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "declared twice"},
        {R"({"states": [{"name": "A", "clip": "animations/none.json"}]})", "no asset file"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "needs conditions"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A",
             "conditions": [{"parameter": "X", "mode": "if"}]}]})",
         "no parameter 'X'"},
        {R"({"parameters": [{"name": "X", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "X", "mode": "if"}]}]})",
         "does not suit the float parameter 'X'"},
        {R"({"parameters": [{"name": "X", "type": "bool"}], "states": [{"name": "A", "motionTime": "X"}]})",
         "must be a float parameter"},
        {R"({"states": [{"name": "A", "sped": 2}]})", "unknown field"},
    };
    for (auto& [doc, message] : cases) {
        try {
            AnimatorController::FromJson(Json::parse(doc), "controllers/bad.json");
            // Reached only if FromJson returned normally, which means that the mistake was
            // accepted.
            ADD_FAILURE() << "accepted " << doc;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("controllers/bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorSceneTest, ControllerFromASceneFileOpensTheChestOnATrigger) {
    Assets::SetRoot(animtest::DataDir());
    RegisterAnimComponents();
    World world;
    Scene* scene = world.CreateScene("chests");
    // Created before the load and checked before the first frame, so the one report has to come
    // from loading the scene.
    animtest::LogRecorder log(LogLevel::Error);
    world.BeginBatch();
    SceneFile::LoadJson(world, *scene, Assets::ReadJson("scenes/chests.json"), "scenes/chests.json");
    world.EndBatch();
    EXPECT_EQ(log.Count("controllers/broken.json"), 1)
        << "a broken controller is reported once: " << log.lines.size();

    GameObject* chest = GameObject::Find("Chest");
    ASSERT_NE(chest, nullptr);
    auto* animator = chest->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    Transform* lid = chest->transform().Find("Lid");
    GameObject& glow = chest->transform().Find("Lid/Glow")->gameObject();
    // Without the trigger the chest must stay closed while frames pass.
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(glow.activeSelf());

    animator->SetTrigger("Open");
    for (int i = 0; i < 20; ++i) world.Frame(1.0 / 60);  // a third of a second
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_TRUE(glow.activeSelf()) << "the clip switches the glow on at 0.25 s";
    // This makes 50 frames since the trigger, about 0.83 s, by which time the lid has reached its
    // open angle of 120 degrees.
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1. Its
    // absolute value is 1 exactly when the rotations agree.
    EXPECT_NEAR(std::fabs(glm::dot(lid->localRotation(), math::Euler({120, 0, 0}))), 1.0f, 1e-4f);

    GameObject* broken = GameObject::Find("Broken A");
    ASSERT_NE(broken, nullptr);
    auto* none = broken->GetComponent<Animator>();
    // With no controller there are no parameters either, and setting a trigger must still be
    // harmless.
    none->SetTrigger("Open");
    EXPECT_EQ(none->controller(), nullptr);
    EXPECT_EQ(none->GetCurrentStateName(), "") << "a broken controller plays nothing";
}

}  // namespace
