// The small level components: a trigger event reports each arrival once and re-arms only
// after the next swipe (and lets go of the swipe notification when it goes); props knock by
// their mass at impact speed, sharing one pause; the magnet pulls the other player
// sausages to their centre; self-destruction waits its time; the wheel's sausage ticks.
#include "tests/game/player/SausageLevel.h"

#include "engine/core/Time.h"
#include "tests/game/mechanics/HazardLevel.h"
#include "src/mechanics/minigames/DestroyAfterTime.h"
#include "src/mechanics/minigames/SausagesMagnet.h"
#include "src/mechanics/minigames/SoundHit.h"
#include "src/mechanics/minigames/SpinSausageController.h"
#include "src/mechanics/minigames/TriggerEvent.h"

using namespace sausage_test;
using hazard_test::SoundCount;

TEST(TriggerEvent, EachArrivalIsFollowedByOneSwipeReportAndItLetsGoOfTheSwipesWhenDestroyed) {
    Level level([](engine::Json& doc) {
        // The box reaches from x = -5.2 to 2.8 and from y = -0.4 to 1.6, enough to take in the
        // whole sausage lying on the floor.
        doc["objects"].push_back({{"name", "Zone"},
                                  {"transform", {{"position", {-1.2f, 0.6f, 0}}}},
                                  {"components",
                                   {{{"type", "TriggerEvent"}},
                                    {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {8, 2, 3}}}}}});
    });
    int enters = 0, swipes = 0;
    auto* zone = engine::GameObject::Find("Zone")->GetComponent<TriggerEvent>();
    // The listeners go on before Begin because the sausage is already inside the zone; added
    // later, they could miss the first arrival.
    zone->TriggerEnterEvent.AddListener([&] { ++enters; });
    zone->SwipeEvent.AddListener([&] { ++swipes; });
    level.Begin();
    // The fixture sausage lies in the zone from the start: every part entered, one report.
    level.Frames(5);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(zone->Triggered());
    // The swipes are raised straight on the hub, without player input. The first uses up the
    // arrival and disarms the zone, so the second finds nothing to report.
    GameplayEvents::SausageSwiped.Raise({1, 0});
    GameplayEvents::SausageSwiped.Raise({1, 0});
    EXPECT_EQ(swipes, 1) << "one swipe report per arrival";
    EXPECT_FALSE(zone->Triggered());

    // Out and back in: armed again, one report for the whole sausage.
    PlayerController& s = *level.Sausage();
    // Ten units up is far above the zone's top at 1.6, and being kinematic keeps the parts from
    // falling back in before the test lowers them. The comma puts both calls in the loop's one
    // statement.
    for (auto* rb : s.Rigidbodies()) rb->SetPosition(rb->position() + Vec3(0, 10, 0)), rb->SetIsKinematic(true);
    level.Frames(3);
    for (auto* rb : s.Rigidbodies()) rb->SetPosition(rb->position() - Vec3(0, 10, 0));
    level.Frames(3);
    EXPECT_EQ(enters, 2);
    // Without this check the last one could pass on a hub that never had a subscriber. The last
    // one also needs the zone to be the only subscriber in the level.
    EXPECT_TRUE(GameplayEvents::SausageSwiped.HasSubscribers());
    engine::Object::Destroy(&zone->gameObject());
    level.Frame();
    EXPECT_FALSE(GameplayEvents::SausageSwiped.HasSubscribers()) << "nothing left on the hub";
}

TEST(SoundHit, APropKnocksByItsMassAtImpactSpeedAndAllPropsShareOnePause) {
    // The last three numbers are the knocks expected of each size. A drop of 3 units lands at
    // sqrt(2 * 9.81 * 3), about 7.7 units/s, well above the soft landing's 2.8, so in the first
    // three cases only the mass decides which sound plays.
    struct Case {
        const char* what;
        float mass, dropHeight;
        int small, med, big;
    } cases[] = {
        {"light", 0.1f, 3, 1, 0, 0},
        {"middle", 0.3f, 3, 0, 1, 0},
        {"exactly half a kilogram is big", 0.5f, 3, 0, 0, 1},
        // From 0.4 units up a prop lands at about 2.8 units/s (gravity 9.81): no knock.
        {"a soft landing", 0.3f, 0.4f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The time of the last knock is static and outlives the level. Set far in the past, it
        // keeps one case's knock from silencing the next case's.
        SoundHit::time = -1e9f;
        GameSettings& g = Configs::Game.Get();
        // Made afresh for each case, so the counts start at zero, and before the level, so they
        // are listening for as long as it exists.
        SoundCount small(g.Audio_Object_Fall_Small), med(g.Audio_Object_Fall_Med), big(g.Audio_Object_Fall_Big);
        Level level([&](engine::Json& doc) {
            SausageAt({-6, 0.5f, 0})(doc);
            // The 0.5 is half the box's side, which makes dropHeight the gap between its underside
            // and the floor.
            engine::Json prop = hazard_test::FallingBox("Prop", {3, 0.5f + c.dropHeight, 0}, 1);
            // This relies on FallingBox listing its Rigidbody first; with another order the mass
            // would land on the wrong component.
            prop["components"][0]["mass"] = c.mass;
            prop["components"].push_back({{"type", "SoundHit"}});
            doc["objects"].push_back(prop);
        });
        level.Frames(120);
        EXPECT_EQ(small.count, c.small);
        EXPECT_EQ(med.count, c.med);
        EXPECT_EQ(big.count, c.big);
    }
    // Two props landing 0.3 s apart: one knock.
    SoundHit::time = -1e9f;
    SoundCount med(Configs::Game.Get().Audio_Object_Fall_Med);
    Level level([](engine::Json& doc) {
        SausageAt({-6, 0.5f, 0})(doc);
        // The different heights set the landings apart, and the 3 units between the props keep
        // them from hitting each other. Both weigh 0.3, so a second knock would show up in the
        // same counter.
        for (auto [name, x, h] : {std::tuple{"A", 2.0f, 3.0f}, std::tuple{"B", 5.0f, 5.0f}}) {
            engine::Json prop = hazard_test::FallingBox(name, {x, 0.5f + h, 0}, 1);
            prop["components"][0]["mass"] = 0.3;
            prop["components"].push_back({{"type", "SoundHit"}});
            doc["objects"].push_back(prop);
        }
    });
    level.Frames(240);
    EXPECT_EQ(med.count, 1);
}

TEST(SausagesMagnet, PullsTheOtherPlayerSausagesToTheirCentreButNotTheMainOneABotOrOneOnTheFork) {
    Level level([](engine::Json& doc) {
        SausageAt({-5, 0.5f, 0})(doc);
        // The second sausage starts right of both other player sausages, so their centre lies to
        // its left: at the starting places, (-5 + 7.5 + 4) / 3 is about 2.2. Being pulled
        // therefore means a falling x.
        doc["objects"].push_back(Instance("Sausage", "Second", {7.5f, 16, 0}));  // in the air: no floor to drag on
        doc["objects"].push_back(Instance("Sausage", "Third", {4, 9, 0}));      // drops onto the fixture's fork
        engine::Json bot = Instance("Sausage", "Bot", {0, 6, 0});
        bot["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
        doc["objects"].push_back(bot);
        doc["objects"].push_back({{"name", "Magnet"},
                                  {"components", {{{"type", "SausagesMagnet"}, {"_magnetPower", 10}, {"_mainSausage", "Sausage"}}}}});
    });
    level.Begin();
    auto* magnet = engine::GameObject::Find("Magnet")->GetComponent<SausagesMagnet>();
    // The main sausage is counted among the three although it is not pulled.
    EXPECT_EQ(magnet->SausageCount(), 3) << "the bot is left out";
    PlayerController &main = *level.Sausage(), &second = *level.Sausage("Second"), &third = *level.Sausage("Third");
    ASSERT_TRUE(level.RunUntil([&] { return third.OnFork(); }, 60));
    // The starting places are read only once the third sausage is on the fork, so its fall and
    // landing are not mistaken for the magnet's pull.
    float mainX = main.Position().x, secondX = second.Position().x, thirdX = third.Position().x;
    level.Frames(10);
    EXPECT_LT(second.Position().x, secondX - 0.3f) << "drawn towards the centre (only its middle part is pulled)";
    EXPECT_NEAR(main.Position().x, mainX, 0.5f) << "the main sausage is not pulled";
    EXPECT_NEAR(third.Position().x, thirdX, 0.3f) << "a sausage on the fork stays there";
}

TEST(DestroyAfterTime, TheObjectGoesAfterItsTimeInGameSeconds) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back({{"name", "Puff"}, {"components", {{{"type", "DestroyAfterTime"}, {"DestroyTime", 1}}}}});
    });
    engine::Ref<engine::GameObject> puff(engine::GameObject::Find("Puff"));
    // Measured on the game clock and not in frames, since a time scale other than 1 changes how
    // many frames a game second takes.
    float start = engine::Time::time();
    ASSERT_TRUE(level.RunUntil([&] { return !puff; }, 120));
    EXPECT_NEAR(engine::Time::time() - start, 1, 0.05f);
}

TEST(SpinSausage, KnocksTickAtMostOncePerPauseAndNotWhenMuted) {
    Level level([](engine::Json& doc) {
        doc["objects"].push_back({{"name", "Spinner"}, {"components", {{{"type", "SpinSausageController"}}}}});
    });
    SoundCount ticks(Configs::Game.Get().Audio_Fortuna);
    auto* spin = engine::GameObject::Find("Spinner")->GetComponent<SpinSausageController>();
    level.Frame();
    // Calling PartCollision directly puts both knocks in the same frame, with no time between
    // them, so the second is certain to fall within the pause.
    spin->PartCollision(5);
    spin->PartCollision(5);
    EXPECT_EQ(ticks.count, 1) << "the second knock comes within the pause";
    float pause = Configs::Game.Get().TimeBetweenSounds;
    // The pause is turned into frames at 60 a second. The cast drops any fraction, and the two
    // extra frames make up for it: 0.33 s would give 19 + 2 = 21 frames, where 19.8 are needed.
    level.Frames(int(pause * 60) + 2);
    spin->Mute = true;
    spin->PartCollision(5);
    // The pause is over by now, so only Mute can have kept this knock silent.
    EXPECT_EQ(ticks.count, 1);
    spin->Mute = false;
    spin->PartCollision(5);
    // No frame has passed since the muted knock, so this tick also shows that a muted knock does
    // not start a new pause.
    EXPECT_EQ(ticks.count, 2);
    // Four knocks gave two haptics, one for each tick heard: neither the knock within the pause
    // nor the muted one is felt.
    EXPECT_EQ(int(level.feedback->limited.size()), 2);
}
