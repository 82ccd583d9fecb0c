// The sausage's contacts: hit sounds by impact speed with shake and vibration, spaced by
// TimeBetweenSounds and silenced by a launch; hooks that hold it until a swipe and cannot
// catch it again for 0.1 s of real time; stars that pay the player (not a bot); the carried
// target object; the stuck test that swaps the part colliders for one capsule.
#include "tests/game/player/SausageLevel.h"

#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TubeRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "src/game/audio/GameSound.h"
#include "src/mechanics/challenge/TargetObject.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/mechanics/switches/HookObject.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/BodyPartController.h"
#include "src/player/sausage/PlayerCollisionDetector.h"
#include "src/player/sausage/PlayerTriggerDetector.h"

using namespace sausage_test;

namespace {

// The end time is read from the game clock once, at the call, and frames run until the clock
// reaches it. A wait can therefore overshoot by part of a frame but does not end early, and it
// follows the time scale rather than real time.
void RunGameSeconds(Level& level, float seconds) {
    float until = engine::Time::time() + seconds;
    level.RunUntil([&] { return engine::Time::time() >= until; }, 10000);
}

/// Names the hit sound records and tells which one played.
struct HitSounds {
    // A record is recognised by its address inside the game settings, so the comparison works only
    // while the settings object stays where it is. Sounds other than these four are ignored. The
    // callback writes into this object, which is why the destructor has to unsubscribe it.
    HitSounds() {
        token = GameSound::Played.Subscribe([this](const void* record) {
            const GameSettings& g = Configs::Game.Get();
            if (record == &g.Audio_Sausage_HardHit)
                played.push_back("hard");
            else if (record == &g.Audio_Sausage_MediumHit)
                played.push_back("medium");
            else if (record == &g.Audio_Sausage_SoftHit)
                played.push_back("soft");
            else if (record == &g.Audio_Coins)
                played.push_back("coins");
        });
    }
    ~HitSounds() { GameSound::Played.Unsubscribe(token); }
    // Empties the list as well as reading it, so the next call sees only sounds played after this
    // one, and "none" means silence since then.
    std::string TakeLast() {
        std::string last = played.empty() ? "none" : played.back();
        played.clear();
        return last;
    }
    std::vector<std::string> played;
    // Kept so that the destructor can remove exactly this subscription; the event outlives each
    // test's HitSounds.
    engine::EventToken token;
};

TEST(SausageHits, TheSoundShakeAndVibrationGoByImpactSpeedAndAreSpacedOut) {
    Level level;
    HitSounds sounds;
    level.Begin();
    PlayerController& s = *level.Sausage();
    // One part is enough, because the test raises its collision event by hand. That gives exact
    // impact speeds such as 15, which a simulated fall could not promise.
    auto* part = s.BodyParts()[3]->GetComponent<BodyPartController>();
    ASSERT_NE(part, nullptr);
    level.Frames(30);  // let the landing on the floor pass
    // The landing may have played a sound of its own. Waiting 1.1 s outlasts the 1 s spacing, so
    // the first step below is free to sound, and the clears remove what the landing recorded.
    RunGameSeconds(level, 1.1f);
    sounds.played.clear();
    level.game->shakes.clear();
    level.feedback->limited.clear();

    // The waits add up from step to step. The first hit sounds, the second comes 0.5 s later and
    // is silent, and the third comes 0.5 + 0.6 = 1.1 s after the first and sounds again. That
    // passes only if a silenced hit does not restart the spacing.
    struct Step {
        float wait, speed;
        const char* sound;
        float amplitude;  // of the shake; 0: none
        int haptic;       // limited preset; -1: none
    } steps[] = {
        {0, 16, "hard", 1, 1},        {0.5f, 16, "none", 0, -1},  // within TimeBetweenSounds (1 s)
        {0.6f, 15, "hard", 1, 1},  // exactly PartMagnitudeForHighSound counts as hard
        {1.1f, 8, "medium", 0.5f, 0}, {1.1f, 3, "soft", 0, -1},
    };
    for (const Step& step : steps) {
        RunGameSeconds(level, step.wait);
        // Cleared after the wait, since real contacts may shake or vibrate while the game runs;
        // what is checked below then comes from this one raise.
        level.game->shakes.clear();
        level.feedback->limited.clear();
        part->PartCollisionHappened.Raise(step.speed);
        EXPECT_EQ(sounds.TakeLast(), step.sound) << step.speed;
        if (step.amplitude > 0) {
            ASSERT_EQ(level.game->shakes.size(), 1u) << step.speed;
            // Only the middle component follows the strength of the hit: 1 for hard, 0.5 for
            // medium. The other two stay at 0.2 and 10. A soft hit makes no shake at all, rather
            // than one of amplitude 0.
            EXPECT_EQ(level.game->shakes[0], Vec3(0.2f, step.amplitude, 10)) << step.speed;
        } else {
            EXPECT_TRUE(level.game->shakes.empty()) << step.speed;
        }
        // The whole list is compared, so a silent or soft hit must leave it empty and a stronger
        // one must add exactly one preset.
        EXPECT_EQ(level.feedback->limited,
                  step.haptic < 0 ? std::vector<int>{} : std::vector<int>{step.haptic})
            << step.speed;
    }

    // A hit right after a launch plays nothing.
    RunGameSeconds(level, 1.1f);
    // The spacing has run out by now and 20 is well above the 15 that counts as hard, so this hit
    // would play "hard" if the swipe had not just launched the sausage.
    Vec2 at = level.Pixel(s.Position());
    level.Swipe(at, at + Vec2(0, 200));
    part->PartCollisionHappened.Raise(20);
    EXPECT_EQ(sounds.TakeLast(), "none");
}

TEST(SausageHits, APartSlammingIntoTheFloorReportsItsSpeed) {
    Level level(SausageAt({-1.2f, 1.5f, 0}));
    HitSounds sounds;
    level.Begin();
    PlayerController& s = *level.Sausage();
    std::vector<float> hits;
    for (auto& p : s.BodyParts())
        p->GetComponent<BodyPartController>()->PartCollisionHappened.Subscribe(
            [&](float v) { hits.push_back(v); });
    // Every part gets the same velocity, so the body moves as one and the joints have nothing to
    // pull straight before it lands.
    for (auto& p : s.BodyParts()) p->SetVelocity({11, -4, 0});
    level.Frames(20);
    ASSERT_FALSE(hits.empty());
    // Even the weakest reported hit reaches this threshold, so gentler contacts must not raise the
    // event at all.
    EXPECT_GE(*std::min_element(hits.begin(), hits.end()), Configs::Game.Get().PartMagnitudeForParticle);
    // The speed the part keeps as it lands (sliding on), not its speed before the contact.
    EXPECT_GT(hits.front(), 5.0f);
    // The speed before landing is sqrt(121 + 16), about 11.7. A first report between 5 and that
    // value shows that the sideways slide is kept while the contact takes some speed away.
    EXPECT_LT(hits.front(), glm::length(Vec3(11, -4, 0)));
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played.size(), 1u) << "one sound per TimeBetweenSounds";
}

// Builds the scene entry for a hook with a solid box 0.6 wide and 0.4 high. HookObject has to stay
// the first component, because the joint test further down reaches it as components[0] to change
// its settings.
engine::Json HookAt(const std::string& name, Vec3 at) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components", {{{"type", "HookObject"}}, {{"type", "BoxCollider"}, {"size", {0.6f, 0.4f, 1}}}}}};
}

TEST(SausageHooks, AHookHoldsThePartUntilASwipeAndCannotCatchAgainFor0_1RealSeconds) {
    // The head (part 5, x = -1.2 + 1.875) drops onto the hook.
    Level level([](engine::Json& doc) {
        // SausageAt edits the same document, so it is applied first and the hooks are then
        // appended to the objects it leaves.
        SausageAt({-1.2f, 4.0f, 0})(doc);
        doc["objects"].push_back(HookAt("Hook", {0.675f, 2.8f, 0}));
        // Far from the falling body, so it does not catch anything by itself. The test hands it to
        // HangOn directly, which checks the dead zone without needing a second fall.
        doc["objects"].push_back(HookAt("Far Hook", {-6, 12, 0}));
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsHooked(); }, 120));
    engine::Rigidbody* head = s.BodyParts()[5];
    EXPECT_TRUE(head->isKinematic()) << "a freezing hook pins the touching part";
    auto* hook = engine::GameObject::Find("Hook")->GetComponent<HookObject>();
    EXPECT_TRUE(hook->ConnectedPlayer());

    Vec2 at = level.Pixel(s.Position());
    // The swipe has to undo all three sides of the hold: the sausage's hooked state, the pinned
    // part and the hook's own link to the player.
    level.Swipe(at, at + Vec2(60, 160));
    EXPECT_FALSE(s.IsHooked());
    EXPECT_FALSE(head->isKinematic());
    EXPECT_FALSE(hook->ConnectedPlayer());

    // Slow motion does not stretch the dead zone: it is real time.
    engine::Time::SetTimeScale(0.2f);
    auto* farHook = engine::GameObject::Find("Far Hook")->GetComponent<HookObject>();
    engine::Collider* part = s.BodyColliders()[0];
    // At time scale 0.2 the two frames last 0.05 + 0.06 = 0.11 s of real time but only 0.022 s of
    // game time. If the 0.1 s were counted in game time, the second attempt would still be
    // refused.
    level.Frame(0.05);
    EXPECT_FALSE(s.HangOn(part, farHook, true, {})) << "0.05 s after letting go";
    level.Frame(0.06);
    EXPECT_TRUE(s.HangOn(part, farHook, true, {})) << "0.11 s after letting go";
    EXPECT_FALSE(s.HangOn(part, farHook, true, {})) << "already hanging";
}

TEST(Stars, APlayerPartCollectsTheStarOnceAndABotsPartNothing) {
    for (bool bot : {false, true}) {
        Level level([&](engine::Json& doc) {
            SausageAt({-1.2f, 5, 0})(doc);
            // The override is put on the scene's sausage instance before the level loads, so the
            // sausage is a bot from its first frame. The star below stays the same in both runs.
            if (bot)
                for (auto& o : doc["objects"])
                    if (o.value("name", "") == "Sausage")
                        o["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
            // The star lies under part 2 (x = -1.575), so the falling body passes through it.
            // Several parts may reach it, yet the coins must be paid once.
            doc["objects"].push_back(Instance("Star", "Star", {-1.5f, 2.5f, 0}));
        });
        HitSounds sounds;
        level.Begin();
        level.Frames(60);
        if (bot) {
            EXPECT_TRUE(level.game->coins.empty());
            EXPECT_NE(engine::GameObject::Find("Star"), nullptr);
        } else {
            ASSERT_EQ(level.game->coins.size(), 1u);
            // Each entry holds the amount and the place it was earned, here 5 coins at the star's
            // own position.
            EXPECT_EQ(level.game->coins[0].first, 5);
            EXPECT_EQ(level.game->coins[0].second, Vec3(-1.5f, 2.5f, 0));
            EXPECT_EQ(engine::GameObject::Find("Star"), nullptr);
            // Counts the coin sound alone, because the sausage may also play hit sounds when it
            // lands.
            EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "coins"), 1);
        }
    }
}

TEST(SausageBody, AnObjectIsCarriedOnTheBodyCentreUntilItsOwnPlace) {
    Level level;
    level.Begin();
    PlayerController& s = *level.Sausage();
    engine::GameObject* box = level.world.CreateObject("Parcel", level.scene);
    // The place name given here is what DropAt later compares with. A second Carry is refused
    // while the first object is still held, even with the same arguments.
    ASSERT_TRUE(s.Carry(&box->transform(), "Mailbox", 50));
    EXPECT_EQ(box->transform().parent(), s.GetBodyCenterTransform());
    // The parcel gives up its own position when it is picked up: it sits at the body centre, moved
    // 0.5 along z.
    EXPECT_EQ(box->transform().localPosition(), Vec3(0, 0, 0.5f));
    EXPECT_FALSE(s.Carry(&box->transform(), "Mailbox", 50)) << "one at a time";

    EXPECT_EQ(s.DropAt("Bin"), nullptr);
    EXPECT_TRUE(s.IsCarrying()) << "the wrong place leaves it carried";
    // Only the matching place hands the object back and ends the carrying; the wrong one returned
    // null and changed nothing.
    EXPECT_EQ(s.DropAt("Mailbox"), &box->transform());
    EXPECT_FALSE(s.IsCarrying());
}

// A target object asks the sausage to carry it to the place its tag names.
TEST(SausageBody, ATargetObjectTouchedByABodyPartIsCarriedToItsPlace) {
    // The parcel is a trigger sphere of radius 1.5 centred below part 2. It reaches up to y = 3.3,
    // so a body part touches it without being stopped by it, and no test code calls Carry.
    Level level([](engine::Json& doc) {
        doc["objects"].push_back({{"name", "Parcel"},
                                  {"transform", {{"position", {-1.575f, 1.8f, 0}}}},
                                  {"components",
                                   {{{"type", "TargetObject"}, {"_tag", "Mailbox"}, {"_offset", 50}},
                                    {{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1.5f}}}}});
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsCarrying(); }, 60));
    auto* parcel = engine::GameObject::Find("Parcel")->GetComponent<TargetObject>();
    EXPECT_TRUE(parcel->Connected());
    // The tag set in the scene data has become the drop place, and what comes back is the parcel's
    // own transform.
    EXPECT_EQ(s.DropAt("Mailbox"), &parcel->transform());
}

// Power mode lives on the sausage; the power component drives it and follows it.
TEST(SausagePower, APoweredSausageIsNotKilledAndTheForkSwitchesThePowerOff) {
    Level level;
    level.Begin();
    PlayerController& s = *level.Sausage();
    // Added after the level has begun, so the component must find the sausage on its own object at
    // that point.
    auto* power = s.gameObject().AddComponent<PowerSausage>();
    int offs = 0;
    power->OnPowerOff.Subscribe([&] { ++offs; });
    power->PowerOn();
    EXPECT_TRUE(s.IsPowered());
    EXPECT_TRUE(power->IsPowerSausage);
    // The power has to be on already when the kill arrives. The fork comes second because it ends
    // the power, after which a kill would no longer be ignored.
    s.KillPlayer({0, 0, 0}, nullptr, false);
    EXPECT_FALSE(s.IsDead()) << "powered";
    s.StickBodyPartOnFork(s.BodyColliders()[2], nullptr, {0, -1, 0});
    EXPECT_FALSE(s.IsPowered());
    EXPECT_FALSE(power->IsPowerSausage);
    // The sausage loses its power through the fork, not through a call on the component, yet the
    // component must notice and raise its event exactly once.
    EXPECT_EQ(offs, 1);
}

TEST(SausageBody, AnObstacleBetweenTwoPartsSwapsThePartCollidersForTheCapsuleButTheForkDoesNot) {
    for (const char* tag : {"Untagged", "Fork"}) {
        Level level([&](engine::Json& doc) {
            // Between parts 2 (x = -1.575) and 3 (x = -0.825), above the floor.
            doc["objects"].push_back(
                {{"name", "Pole"},
                 {"tag", tag},
                 {"transform", {{"position", {-1.2f, 2.2f, 0}}}},
                 {"components", {{{"type", "BoxCollider"}, {"size", {0.1f, 2.2f, 1}}}}}});
        });
        level.Begin();
        PlayerController& s = *level.Sausage();
        level.Frame();
        // Both runs use the same pole and the same movement; only the tag differs, so the tag
        // alone decides whether the body counts as stuck.
        bool obstacle = std::string(tag) != "Fork";
        EXPECT_EQ(s.Stuck.Value(), false) << "the pole is above the sausage";
        // Lift the sausage so that the pole cuts the chain between parts 2 and 3.
        for (auto& p : s.BodyParts()) p->SetPosition(p->position() + Vec3(0, 1.7f, 0));
        // The pole spans y = 1.1 to 3.3 and x = -1.25 to -1.15, which fits between the two parts
        // without covering either centre. Gravity and leftover speed are removed so that the body
        // stays there for the frame that runs the test.
        s.SetGravityActive(false);
        for (auto& p : s.BodyParts()) p->SetVelocity(Vec3(0));
        level.Frame();
        EXPECT_EQ(s.Stuck.Value(), obstacle) << tag;
        for (auto& c : s.BodyColliders()) EXPECT_EQ(c->enabled(), !obstacle) << tag;
        // The capsule and the part colliders are opposites: when one is on, the others are off. A
        // change that enables both or neither would break this.
        EXPECT_EQ(s.DepenetrationCapsule()->enabled(), obstacle) << tag;

        // The swap has to undo itself once nothing cuts the chain, with no call from outside. For
        // the fork these checks confirm that nothing was changed in the first place.
        engine::Object::Destroy(engine::GameObject::Find("Pole"));
        level.Frames(2);
        EXPECT_FALSE(s.Stuck.Value()) << tag;
        for (auto& c : s.BodyColliders()) EXPECT_TRUE(c->enabled()) << tag;
    }
}

TEST(SausageBody, ANearMissShrinksThePupilsAndTheEyesLookBackAtTheForkAfterwards) {
    Level level;
    level.Begin();
    PlayerController& s = *level.Sausage();
    // A bare object without a collider is enough, since the near miss is started by hand and needs
    // only a transform.
    engine::GameObject* saw = level.world.CreateObject("Saw", level.scene);
    s.StartNearMiss(&saw->transform());
    level.Frame();
    EXPECT_EQ(s.PupilsSize(), 0);
    EXPECT_TRUE(s.IsNearMiss());
    s.EndNearMiss();
    // Ending the near miss must move the eye's target away from the saw and on to the object
    // tagged Fork, which the level therefore has to contain.
    auto* eye = engine::GameObject::Find("EyeLeft")->GetComponent<EyeController>();
    EXPECT_EQ(eye->target.Get(), &engine::GameObject::FindWithTag("Fork")->transform());
}

}  // namespace

namespace {

TEST(SausageBody, ASizeChangeMidLevelReLaysTheBodyStraightAndLiftsIt) {
    Level level;
    std::vector<SizeType> changes;
    // Subscribed before Begin, because the level start applies the default size itself, and that
    // change is the first entry expected below.
    level.Sausage()->OnSizeChanged.Subscribe([&](SizeType t) { changes.push_back(t); });
    level.Begin();
    PlayerController& s = *level.Sausage();
    // Level start: ApplySize(Default, dontPushUp) leaves the body where the scene put it.
    EXPECT_NEAR(s.BodyParts()[0]->position().x, -1.2f - 1.875f, 1e-3f);
    level.Frames(20);
    // Without gravity the body stays where the size change puts it, so positions can be compared
    // to a thousandth.
    s.SetGravityActive(false);
    Vec3 centre = s.Position();
    s.ApplySize(SizeType::Reduce, false, false);
    EXPECT_EQ(changes, (std::vector<SizeType>{SizeType::Default, SizeType::Reduce}));
    EXPECT_EQ(level.cameras->active.back(), GameCamera::SmallSausage);
    // Straight along x, half as long, centred on where body part 2 was, one unit higher.
    Vec3 root = s.transform().position();
    EXPECT_NEAR(root.x, centre.x, 1e-3f);
    EXPECT_NEAR(root.y, centre.y + 1, 1e-3f);
    for (std::size_t i = 0; i < s.BodyParts().size(); ++i) {
        Vec3 p = s.BodyParts()[i]->transform().position();
        EXPECT_NEAR(p.y, root.y, 1e-3f) << i;
        // At half size the parts are 0.375 apart: part 0 lies at -0.9375 from the root and part 5
        // at +0.9375, so the row is centred on it.
        EXPECT_NEAR(p.x - root.x, 0.5f * (-1.875f + 0.75f * float(i)), 1e-3f) << i;
    }
    s.ApplySize(SizeType::Default, true, true);
    EXPECT_EQ(level.cameras->active.back(), GameCamera::SmallSausage) << "dontChangeCamera";
    // Growing back must also restore the mass; a reduced sausage has lighter parts.
    for (auto& part : s.BodyParts()) EXPECT_FLOAT_EQ(part->mass(), 0.1f);
}

}  // namespace

namespace {

TEST(SausageDetectors, ContactsBecomeSceneEventsWithTheSausageAndTriggersFireOncePerPart) {
    Level level([](engine::Json& doc) {
        // The body starts at y = 6, passes the zone at 4 and stops on the ledge, whose top is at
        // 2.2. Zone and ledge are both 8 wide, so all six parts, from x = -3.075 to 0.675, go
        // through one and can meet the other.
        SausageAt({-1.2f, 6, 0})(doc);
        // A trigger the sausage falls through, then a ledge it lands on; the lamp is switched
        // off by the ledge's scene-bound event.
        doc["objects"].push_back(
            {{"name", "Zone"},
             {"transform", {{"position", {-1.2f, 4, 0}}}},
             {"components",
              {{{"type", "PlayerTriggerDetector"}},
               {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {8, 0.5f, 1}}}}}});
        doc["objects"].push_back({{"name", "Lamp"}});
        doc["objects"].push_back({{"name", "Ledge"},
                                  {"transform", {{"position", {-1.2f, 2, 0}}}},
                                  {"components",
                                   {{{"type", "PlayerCollisionDetector"},
                                     {"OnPlayerCollisionEnter",
                                      {{{"target", "Lamp"},
                                        {"component", "GameObject"},
                                        {"method", "SetActive"},
                                        {"arg", false}}}}},
                                    {{"type", "BoxCollider"}, {"size", {8, 0.4f, 1}}}}}});
    });
    int entered = 0, exited = 0;
    std::vector<PlayerController*> touched;
    // Listeners are added before Begin, so that no part can enter or land before the counting
    // starts.
    auto* zone = engine::GameObject::Find("Zone")->GetComponent<PlayerTriggerDetector>();
    zone->OnPlayerTriggerEnter.AddListener([&] { ++entered; });
    zone->OnPlayerTriggerExit.AddListener([&] { ++exited; });
    auto* ledge = engine::GameObject::Find("Ledge")->GetComponent<PlayerCollisionDetector>();
    ledge->OnPlayerCollisionEnter.AddListener([&](PlayerController* p) { touched.push_back(p); });
    engine::GameObject* lamp = engine::GameObject::Find("Lamp");
    level.Begin();
    level.Frames(90);
    EXPECT_EQ(entered, 6) << "one per body part";
    EXPECT_EQ(exited, 6);
    ASSERT_FALSE(touched.empty());
    // The number of contacts is left open, since parts can land separately or bounce. Each one
    // must still pass the same controller.
    for (PlayerController* p : touched) EXPECT_EQ(p, level.Sausage());
    // No code in the test touches the lamp. It goes dark only if the event written in the scene
    // data found its target by name and passed the stored false.
    EXPECT_FALSE(lamp->activeSelf());
}

}  // namespace

namespace {

TEST(SausageHooks, AHookThatDoesNotFreezeHoldsThePartWithAJointUntilTheSwipe) {
    Level level([](engine::Json& doc) {
        SausageAt({-1.2f, 4.0f, 0})(doc);
        engine::Json hook = HookAt("Hook", {0.675f, 2.8f, 0});
        hook["components"][0]["_freezePlayer"] = false;
        doc["objects"].push_back(hook);
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsHooked(); }, 120));
    engine::GameObject* hook = engine::GameObject::Find("Hook");
    auto* joint = hook->GetComponent<engine::FixedJoint>();
    ASSERT_NE(joint, nullptr);
    // The joint sits on the hook and points at the head, so unlike the freezing hook the part
    // stays an ordinary moving body.
    EXPECT_EQ(joint->connectedBody(), s.BodyParts()[5].Get());
    EXPECT_FALSE(s.BodyParts()[5]->isKinematic());
    level.Frames(30);
    Vec3 held = s.BodyParts()[5]->position();
    // The top of the hook is at 2.8 + 0.2 = 3.0, so a head between 3.15 and 3.75 after 30 frames
    // is resting above it and has not slid off.
    EXPECT_NEAR(held.y, 3.45f, 0.3f) << "hangs on the hook";
    Vec2 at = level.Pixel(s.Position());
    level.Swipe(at, at + Vec2(60, 160));
    level.Frame();
    // The joint is looked up again by component, and only after a further frame, so it does not
    // have to vanish within the swipe itself.
    EXPECT_EQ(hook->GetComponent<engine::FixedJoint>(), nullptr);
    EXPECT_FALSE(s.IsHooked());
}

TEST(WinPlane, ShowsItselfWhenTheLevelIsWon) {
    Level level([](engine::Json& doc) {
        // Sparks starts inactive and the sign's renderer starts disabled. The controller finds
        // both by path, so renaming a child here means changing its path too.
        doc["objects"].push_back(
            {{"name", "WinPlane"},
             {"components",
              {{{"type", "WinPlaneController"},
                {"_particles", "WinPlane/Sparks"},
                {"_sprite", "WinPlane/Sign"}}}},
             {"children",
              {{{"name", "Sparks"}, {"active", false}},
               {{"name", "Sign"},
                {"components", {{{"type", "MeshRenderer"}, {"enabled", false}, {"_mesh", "Plane"}}}}}}}});
    });
    level.Begin();
    engine::Transform* found = engine::GameObject::Find("WinPlane")->transform().Find("Sparks");
    ASSERT_NE(found, nullptr);
    engine::GameObject* sparks = &found->gameObject();
    auto* sign = engine::GameObject::Find("Sign")->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(sparks->activeSelf());
    // No frame runs between the event and the checks, so the controller must react while the event
    // is being raised.
    ServicesEvents::Victory(false);
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_TRUE(sign->enabled());
}

}  // namespace

namespace {

TEST(SausageBody, ATintIsBlendedFromTheDefaultColourForThisSausageOnly) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back(Instance("Sausage", "Sausage2", {-1.2f, 4, 0}));
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* skin = s.gameObject().GetComponentInChildren<engine::TubeRenderer>();
    auto* other = level.Sausage("Sausage2")->gameObject().GetComponentInChildren<engine::TubeRenderer>();
    const engine::Color base = engine::Color::Hex(0xE8553A);
    // Compares red, green and blue within 1e-4 and leaves alpha out.
    auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
    };
    EXPECT_TRUE(near(skin->GetColor("_DiffuseColor"), base));
    s.SetColor(engine::Color(0, 0, 1), 0.5f, false);
    EXPECT_TRUE(
        near(skin->GetColor("_DiffuseColor"), engine::math::Lerp(base, engine::Color(0, 0, 1), 0.5f)));
    EXPECT_TRUE(near(other->GetColor("_DiffuseColor"), base)) << "the shared material is untouched";
    // The last argument makes this tint the new default. White blended in by 0 then gives back the
    // default alone, so reading green shows that the default itself has changed.
    s.SetColor(engine::Color(0, 1, 0), 1, true);
    s.SetColor(engine::Color(1, 1, 1), 0, false);
    EXPECT_TRUE(near(skin->GetColor("_DiffuseColor"), engine::Color(0, 1, 0))) << "the new default";
}

}  // namespace
