// Trails by id: the sausage gets its own copy of every configured trail, level zones play
// and stop them as the sausage's colliders pass through, and the id list matches the trails.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/TrailRenderer.h"
#include "src/app/GameApp.h"
#include "src/core/config/Configs.h"
#include "src/player/effects/TrailGUID.h"
#include "src/player/effects/TrailIds.h"
#include "src/player/effects/TrailReceiver.h"
#include "src/player/effects/TrailTrigger.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::Vec3;

// Paths of three trail templates. Tests find the sausage's copies of them by comparing ids, not
// objects.
const engine::Template kSparkle{"effects/trails/SparkleTrail.json"};
const engine::Template kBubble{"effects/trails/BubbleTrail.json"};
const engine::Template kSpeed{"effects/trails/SpeedTrail.json"};

/// A world with physics, a two-ball "sausage" carrying a TrailReceiver, moved by hand.
struct TrailWorld {
    TrailWorld() {
        RegisterAllComponents();
        world.CreateScene("Level");
        engine::Physics::Attach(world);
        sausage = world.CreateObject("Sausage");
        auto* body = sausage->AddComponent<engine::Rigidbody>();
        // Kinematic, so forces and gravity do not move it and its position is exactly what the
        // test sets.
        body->SetIsKinematic(true);
        // With centres at -0.4 and 0.4 and a radius of 0.3, the balls reach from -0.7 to 0.7
        // around the sausage and leave a gap in the middle, so a zone meets two separate
        // colliders.
        for (float x : {-0.4f, 0.4f}) {
            engine::GameObject* part = world.CreateObject("Part");
            part->transform().SetParent(&sausage->transform(), false);
            part->transform().SetLocalPosition({x, 0, 0});
            part->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        }
        engine::GameObject* container = world.CreateObject("Trails");
        container->transform().SetParent(&sausage->transform(), false);
        // Made inactive so that the container is set before the receiver wakes.
        sausage->SetActive(false);
        receiver = sausage->AddComponent<TrailReceiver>();
        receiver->TrailContainer = engine::Ref<engine::Transform>(&container->transform());
        sausage->SetActive(true);
    }
    // Places a trigger box 2 units wide, so a zone at 10 covers x from 9 to 11. An empty template
    // means that the zone has no trail for that event.
    TrailTrigger* Zone(float x, engine::Template enter, engine::Template exit) {
        engine::GameObject* z = world.CreateObject("Zone");
        z->transform().SetPosition({x, 0, 0});
        auto* box = z->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 4, 4});
        box->SetIsTrigger(true);
        auto* t = z->AddComponent<TrailTrigger>();
        t->TriggerEnterTrail = std::move(enter);
        t->TriggerExitTrail = std::move(exit);
        return t;
    }
    /// Moves the sausage to `x`, one physics step per frame.
    void MoveTo(float x) {
        // Two frames follow each move, so physics has stepped over the new position before the
        // caller checks what plays.
        sausage->transform().SetPosition({x, 0, 0});
        world.Frame(0.02);
        world.Frame(0.02);
    }
    // Returns the first copy with the template's id, or null if the sausage carries none.
    TrailGUID* Own(const engine::Template& t) const {
        for (TrailGUID* trail : receiver->GetLocalTrails())
            if (trail->GUID() == TrailGUID::IdOf(t)) return trail;
        return nullptr;
    }

    testing_support::TempDataDir data;
    engine::World world;
    engine::GameObject* sausage = nullptr;
    TrailReceiver* receiver = nullptr;
};

TEST(Trails, TheSausageCarriesACopyOfEveryConfiguredTrailStoppedAndInOrder) {
    // Capturing starts before the world is built, so warnings from the receiver's own start are
    // counted as well.
    testing_support::LogCapture log;
    TrailWorld w;
    const auto& templates = Configs::Game.Get().Trails;
    std::vector<TrailGUID*> own = w.receiver->GetLocalTrails();
    // Equal sizes are required first because the loop uses one index for both lists. At least two
    // trails are needed for the order and uniqueness checks to mean anything.
    ASSERT_EQ(own.size(), templates.size());
    ASSERT_GE(own.size(), 2u);
    std::set<std::string> ids;
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->GUID(), TrailGUID::IdOf(templates[i]));
        EXPECT_TRUE(TrailIds::Contains(own[i]->GUID()))
            << own[i]->GUID() << " missing from " << TrailIds::PATH;
        // Inserting into a set reports false when the id is already there, which exposes a
        // duplicate.
        EXPECT_TRUE(ids.insert(own[i]->GUID()).second) << "trail ids are unique";
        EXPECT_EQ(own[i]->transform().parent(), w.sausage->transform().Find("Trails"));
        EXPECT_FALSE(own[i]->IsPlaying()) << "trails wait for a zone";
    }
    w.MoveTo(0);
    EXPECT_EQ(log.Count("Warning"), 0) << (log.lines.empty() ? "" : log.lines.back());
}

// Walks the sausage through two zones in turn. Trails keep their state between moves, so each
// check depends on all the moves before it.
TEST(Trails, ZonesPlayOnEntryAndSwapOnExit) {
    TrailWorld w;
    w.Zone(10, kSparkle, kSpeed);             // enter: sparkles; leave: speed lines
    w.Zone(20, engine::Template{}, kBubble);  // only an exit trail
    TrailGUID* sparkle = w.Own(kSparkle);
    TrailGUID* speed = w.Own(kSpeed);
    TrailGUID* bubble = w.Own(kBubble);
    ASSERT_TRUE(sparkle && speed && bubble);

    w.MoveTo(0);
    w.MoveTo(9.3f);  // one ball inside
    EXPECT_TRUE(sparkle->IsPlaying());
    w.MoveTo(10);  // both: played again, keeps playing
    EXPECT_TRUE(sparkle->IsPlaying());
    // Twenty frames of 0.02 s give the trail 0.4 s to leave particles.
    for (int i = 0; i < 20; ++i) w.world.Frame(0.02);
    EXPECT_GT(sparkle->System()->particleCount(), 0) << "a playing trail leaves particles";
    EXPECT_FALSE(speed->IsPlaying());
    // At 14 the nearest ball reaches back to 13.3, well past the zone's edge at 11, so both
    // colliders are out. Leaving stops the enter trail and starts the exit trail.
    w.MoveTo(14);  // out
    EXPECT_FALSE(sparkle->IsPlaying());
    EXPECT_TRUE(speed->IsPlaying());
    EXPECT_TRUE(speed->gameObject().GetComponentInChildren<engine::TrailRenderer>()->emitting())
        << "its ribbon too";

    w.MoveTo(20);
    EXPECT_FALSE(bubble->IsPlaying()) << "no enter trail";
    w.MoveTo(25);
    EXPECT_TRUE(bubble->IsPlaying());
    // Going in and out again must not silence the exit trail. The speed trail, started by the
    // first zone, also plays on through the second.
    w.MoveTo(20);
    w.MoveTo(25);
    EXPECT_TRUE(bubble->IsPlaying()) << "an exit-only zone never stops its trail";
    EXPECT_TRUE(speed->IsPlaying());

    // Trails by id from code.
    w.receiver->StopTrail(*speed);
    EXPECT_FALSE(speed->IsPlaying());
    // An unknown id is ignored and starts no other trail in its place.
    w.receiver->PlayTrail("no such id");
    EXPECT_FALSE(sparkle->IsPlaying());
}

TEST(Trails, OfTwoTrailsWithOneIdOnlyTheFirstIsEverPlayed) {
    testing_support::TempDataDir data;
    // A reference to the shared settings, so the change below is seen by the receiver. The list
    // must be replaced before the world is built, because the receiver makes its copies as it
    // wakes.
    GameSettings& settings = Configs::Game.Get();
    const std::vector<engine::Template> saved = settings.Trails;
    settings.Trails = {kBubble, kSparkle, kBubble};
    {
        TrailWorld w;
        std::vector<TrailGUID*> own = w.receiver->GetLocalTrails();
        ASSERT_EQ(own.size(), 3u);
        // The third copy is passed in, but the receiver searches by id and stops at the first
        // match, so copy 0 plays instead.
        w.receiver->PlayTrail(*own[2]);
        EXPECT_TRUE(own[0]->IsPlaying());
        EXPECT_FALSE(own[2]->IsPlaying());
        // Played directly, past the receiver, so that the stop by id can be seen to reach copy 0
        // and leave this one running.
        own[2]->Play();
        w.receiver->StopTrail(*own[2]);
        EXPECT_FALSE(own[0]->IsPlaying());
        EXPECT_TRUE(own[2]->IsPlaying()) << "the second copy is out of reach by id";
        EXPECT_FALSE(own[1]->IsPlaying());
    }
    // Put back after the inner block has destroyed the world, so later tests see the configured
    // list.
    settings.Trails = saved;
}

}  // namespace
