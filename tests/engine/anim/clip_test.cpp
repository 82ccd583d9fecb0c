// Animation clips: reading files, wrapping time, and what sampling writes onto an object
// tree (child paths, the active flag, rotations, named channels, added properties).
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimatedChannels.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"

using namespace engine;
using animtest::Clip;

namespace {

// One row of the wrap table: a playback time in seconds, which may lie before or after the clip,
// and the time inside the clip it should map to.
struct WrapCase {
    WrapMode mode;
    float time;
    float expected;
};

TEST(AnimationClipTest, WrapModesMapPlaybackTimeIntoTheClip) {
    // A two-second clip whose value is its own time.
    auto clip = Clip(R"({"length": 2, "curves": [{"property": "localPosition.x",
                         "keys": [[0, 0], [2, 2]], "interpolation": "linear"}]})");
    // Loop takes off whole lengths, so 5 becomes 5 - 2 * 2 = 1, and a negative time counts back
    // from the end: -0.5 becomes 1.5. PingPong repeats every 4 s, there and back: 2.5 is on the
    // way back at 4 - 2.5 = 1.5, and 4.5 is on the way out again at 0.5.
    const WrapCase cases[] = {
        {WrapMode::Once, 0.5f, 0.5f},     {WrapMode::Once, 3, 2},           {WrapMode::ClampForever, 10, 2},
        {WrapMode::ClampForever, -1, 0},  {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, 5, 1},
        {WrapMode::Loop, -0.5f, 1.5f},    {WrapMode::PingPong, 1.5f, 1.5f}, {WrapMode::PingPong, 2.5f, 1.5f},
        {WrapMode::PingPong, 4.5f, 0.5f},
    };
    for (const WrapCase& c : cases) {
        float value = clip->curves[0].Evaluate(clip->WrapTime(c.time, c.mode));
        EXPECT_NEAR(value, c.expected, 1e-5f) << "mode " << int(c.mode) << " at " << c.time;
    }
}

TEST(AnimationClipTest, ReadsLengthNamesAndInterpolation) {
    // No length is given, and the curves end at 1.5, 1 and 1 s, so the latest key of them all
    // decides. The last curve leaves out its interpolation to show the default for "active".
    auto clip = Clip(R"({"curves": [
        {"property": "a", "keys": [[0, 0], [1.5, 3]], "interpolation": "linear"},
        {"property": "b", "keys": [[0, 0], [1, 10]], "interpolation": "step"},
        {"property": "active", "keys": [[0, 1], [1, 0]]}]})");
    EXPECT_FLOAT_EQ(clip->length, 1.5f) << "length defaults to the last key";
    EXPECT_EQ(clip->name, "test clip");
    // A third of the way to the key at 1.5 s gives a third of 3.
    EXPECT_NEAR(clip->curves[0].Evaluate(0.5f), 1.0f, 1e-5f) << "linear: a straight line";
    EXPECT_FLOAT_EQ(clip->curves[1].Evaluate(0.99f), 0) << "step: holds the key's value";
    // A step curve changes exactly on the key: just before 1 s it still gives 0, at 1 s it gives
    // 10.
    EXPECT_FLOAT_EQ(clip->curves[1].Evaluate(1), 10);
    EXPECT_FLOAT_EQ(clip->curves[2].Evaluate(0.9f), 1) << "active steps by default";
}

TEST(AnimationClipTest, MistakesNameTheFileAndMember) {
    // Unknown members are refused and not skipped, so a misspelt "length" cannot quietly leave a
    // clip with its default length.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lenght": 1})", "unknown member 'lenght'"},
        {R"({"wrapMode": "sideways"})", "unknown value"},
        {R"({"curves": [{"keys": [[0, 1]]}]})", "needs a \"property\""},
        {R"({"curves": [{"property": "a", "keys": []}]})", "at least one key"},
        {R"({"events": [{"time": 1}]})", "needs a \"function\""},
    };
    for (auto& [doc, message] : cases) {
        try {
            AnimationClip::FromJson(Json::parse(doc), "animations/bad.json");
            ADD_FAILURE() << "accepted " << doc;
        } catch (const LoadError& e) {
            // The message has to hold both the file and the mistake, as one without the other
            // would not lead to the place to mend.
            EXPECT_NE(std::string(e.what()).find("animations/bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(AnimationClipTest, BrokenFileIsReportedOnceAndGivesNoClip) {
    Assets::SetRoot(animtest::DataDir());
    animtest::LogRecorder log(LogLevel::Error);
    EXPECT_EQ(AssetLoader<AnimationClip>::Load("animations/broken.json"), nullptr);
    // Asking again must give null again, but without a second line in the log.
    EXPECT_EQ(AssetLoader<AnimationClip>::Load("animations/broken.json"), nullptr);
    EXPECT_EQ(log.Count("animations/broken.json"), 1);
    // A failed load must not spoil loading of other files.
    auto ramp = AssetLoader<AnimationClip>::Load("animations/ramp.json");
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->name, "Ramp");
}

// Builds a small tree, Root with the children Arm and Light, and Hand below Arm. The Animation
// sits on Root, so curve paths start there: an empty path is Root itself and "Arm/Hand" goes two
// levels down.
class ClipSamplingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* s = world.CreateScene("t");
        root = world.CreateObject("Root", s);
        arm = world.CreateObject("Arm", s);
        arm->transform().SetParent(&root->transform(), false);
        hand = world.CreateObject("Hand", s);
        hand->transform().SetParent(&arm->transform(), false);
        light = world.CreateObject("Light", s);
        light->transform().SetParent(&root->transform(), false);
        anim = root->AddComponent<Animation>();
    }
    // Plays the clip from its start and moves it on in one step, so `time` is the clip time that
    // gets sampled. Later calls to Advance add to it.
    void PlayAt(std::shared_ptr<const AnimationClip> clip, float time) {
        anim->AddClip(std::move(clip), "c");
        anim->Play("c");
        anim->Advance(time);
    }
    World world;
    GameObject *root = nullptr, *arm = nullptr, *hand = nullptr, *light = nullptr;
    Animation* anim = nullptr;
};

TEST_F(ClipSamplingTest, CurvesReachChildrenByPathAndToggleActive) {
    // It is counted only after three samples, so it also shows that the missing child is not
    // reported again on each one.
    animtest::LogRecorder log;
    auto clip = Clip(R"({"length": 1, "wrapMode": "clampForever", "curves": [
        {"path": "", "property": "localPosition.y", "keys": [[0, 0], [1, 4]], "interpolation": "linear"},
        {"path": "Arm/Hand", "property": "localScale.z", "keys": [[0, 1], [1, 3]], "interpolation": "linear"},
        {"path": "Light", "property": "active", "keys": [[0, 1], [0.5, 0], [0.8, 1]]},
        {"path": "Nowhere", "property": "localPosition.x", "keys": [[0, 5]]}]})");
    // A quarter of the way along, y is 4 * 0.25 = 1 and the hand's scale is 1 + 2 * 0.25 = 1.5.
    // Light still follows its key at 0, as the next one comes at 0.5.
    PlayAt(clip, 0.25f);
    EXPECT_NEAR(root->transform().localPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(hand->transform().localScale().z, 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(arm->transform().localScale().z, 1) << "only the named child is animated";
    EXPECT_TRUE(light->activeSelf());
    anim->Advance(0.35f);  // 0.6
    EXPECT_FALSE(light->activeSelf());
    // The key at 0.8 has to reach Light while it is inactive. If sampling passed over inactive
    // objects, a clip could never switch one back on.
    anim->Advance(0.3f);  // 0.9
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(log.Count("no child 'Nowhere'"), 1) << "a missing child is reported once, the rest plays";
}

TEST_F(ClipSamplingTest, RotationsTurnPastNinetyDegreesWithoutFlipping) {
    auto clip = Clip(R"({"length": 1, "curves": [{"property": "localEulerAngles.x",
                         "keys": [[0, 0], [1, 180]], "interpolation": "linear"}]})");
    anim->AddClip(clip, "c");
    anim->Play("c");
    // 16 steps of 0.05 s make 0.8 s, and 0.8 * 180 = 144 degrees, 9 degrees a step. Small steps
    // matter because past 90 degrees about x the angles read from a quaternion can come back as a
    // different, equal set, and building on those would flip the object.
    for (int i = 1; i <= 16; ++i) {  // one small step at a time, to 144 degrees
        anim->Advance(0.05f);
        Quat expected = math::Euler({9.0f * float(i), 0, 0});
        // The sign of a quaternion does not change its rotation, so only the size of the dot
        // product is compared.
        EXPECT_NEAR(std::fabs(glm::dot(root->transform().localRotation(), expected)), 1.0f, 1e-4f)
            << "at " << 9 * i << " degrees: each axis is written from the angles last set, not read back";
    }
}

TEST_F(ClipSamplingTest, UnclaimedPropertiesBecomeChannelsAndLayersCanClaimTheirs) {
    // The registry outlives the test: the binder writes a value it shares.
    auto claimed = std::make_shared<float>(0);
    // By returning a getter and a setter the binder claims the property, and sampling then writes
    // through the setter. Both lambdas hold their own share of the value, so it lives as long as
    // they do.
    AnimatedProperties::Register("test.claimed", [claimed](GameObject&, const std::string&) {
        return std::optional<PropertyAccess>(
            PropertyAccess{[claimed] { return *claimed; }, [claimed](float v) { *claimed = v; }});
    });
    auto clip = Clip(R"({"length": 1, "curves": [
        {"property": "_Color.a", "keys": [[0, 1], [1, 0]], "interpolation": "linear"},
        {"path": "Light", "property": "alpha", "keys": [[0, 0.5]]},
        {"property": "test.claimed", "keys": [[0, 0], [1, 8]], "interpolation": "linear"}]})");
    PlayAt(clip, 0.5f);
    // No test code added this component: sampling a property that nobody claims creates it.
    auto* channels = root->GetComponent<AnimatedChannels>();
    ASSERT_NE(channels, nullptr);
    EXPECT_NEAR(channels->GetColor("_Color").a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(channels->GetColor("_Color").r, 1) << "channels no clip wrote keep the fallback";
    // The channel belongs to the object the curve's path names, so Light gets a component of its
    // own, apart from the one on Root.
    ASSERT_NE(light->GetComponent<AnimatedChannels>(), nullptr);
    // A curve with a single key is constant, so it gives 0.5 at whatever time it is sampled.
    EXPECT_FLOAT_EQ(light->GetComponent<AnimatedChannels>()->Get("alpha"), 0.5f);
    EXPECT_NEAR(*claimed, 4.0f, 1e-5f);
    EXPECT_FALSE(channels->Has("test.claimed")) << "a claimed property is not also a channel";
}

}  // namespace
