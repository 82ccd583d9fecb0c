// What the player sees around the physics, none of which may change it: a kill leaves the
// two halves of the skin flying apart for a moment, a blob shadow sits under a resting
// sausage, the room's furniture comes from the location, and numbers count up.
#include "tests/game/player/SausageLevel.h"

#include "engine/data/Assets.h"
#include "engine/render/TubeRenderer.h"
#include "src/player/camera/LocationBackdrop.h"
#include "src/player/effects/BlobShadow.h"
#include "src/player/sausage/SausageRemains.h"
#include "src/ui/CountUpText.h"

using namespace sausage_test;

namespace {
// The list must not be empty: with no points this divides 0 by 0, and the resulting NaN fails the
// distance comparison in the test below.
Vec3 Mean(const std::vector<Vec3>& points) {
    Vec3 sum(0);
    for (const Vec3& p : points) sum += p;
    return sum / float(points.size());
}
}  // namespace

TEST(Feel, AKillSplitsTheSkinWhereItWasCutAndTheHalvesFlyApartThenGo) {
    Level level;
    level.Begin();
    level.Frames(30);
    PlayerController& s = *level.Sausage();
    // The remains are looked up before the next frame runs, so they have to be created inside this
    // call.
    s.KillPlayer(Vec3(0), s.BodyParts()[1].Get(), false);
    EXPECT_FALSE(s.gameObject().activeSelf()) << "the sausage itself goes at once, as always";
    EXPECT_FALSE(level.game->shakes.empty()) << "the kill shakes the screen";
    engine::GameObject* g = engine::GameObject::Find("Sausage Remains");
    ASSERT_NE(g, nullptr);
    auto* remains = g->GetComponent<SausageRemains>();
    ASSERT_NE(remains, nullptr);
    EXPECT_TRUE(g->GetComponentsInChildren<engine::Rigidbody>().empty()) << "drawing only";
    level.Frame();
    // The gap runs between the middles of the two halves, so falling together leaves it unchanged
    // and only moving apart widens it. Ten frames of 1/60 s must add more than 0.5.
    float before = glm::length(Mean(remains->HalfPoints(0)) - Mean(remains->HalfPoints(1)));
    level.Frames(10);
    float after = glm::length(Mean(remains->HalfPoints(0)) - Mean(remains->HalfPoints(1)));
    EXPECT_GT(after, before + 0.5f) << "the halves fly apart";
    // The remains have to disappear by themselves within 120 frames, about 2 s; from then on `g`
    // and `remains` must not be used.
    EXPECT_TRUE(level.RunUntil([] { return engine::GameObject::Find("Sausage Remains") == nullptr; }, 120));
}

TEST(Feel, ABlobShadowSitsUnderARestingSausage) {
    Level level;
    level.Begin();
    // Gives the sausage 1.5 s to drop and settle, since the checks below expect a body lying on
    // the floor.
    level.Frames(90);
    PlayerController& s = *level.Sausage();
    auto* shadow = s.gameObject().GetComponentInChildren<BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    ASSERT_TRUE(shadow->Shown());
    Vec3 at = shadow->BlobPosition();
    EXPECT_NEAR(at.x, s.Position().x, 1.0f);
    EXPECT_LT(at.y, s.Position().y) << "under it";
    EXPECT_LT(at.z, -2) << "in front of the floor's face, behind nothing of the sausage";
    EXPECT_GT(shadow->BlobWidth(), 3) << "as wide as the body lying there";
    s.KillPlayer(Vec3(0), nullptr, false);
    // The kill switches the sausage's object off without destroying it, so `shadow`, which was
    // found among its children, can still be asked after this frame.
    level.Frame();
    EXPECT_FALSE(shadow->Shown());
}

TEST(Feel, TheRoomBehindTheLevelComesFromTheLocation) {
    // The backdrop is added to the document before it is loaded. The fake game service is created
    // earlier still, so the location can be read by the time Begin runs the first frame.
    Level level([](engine::Json& doc) {
        doc["objects"].push_back({{"name", "Furniture"}, {"components", {{{"type", "LocationBackdrop"}}}}});
    });
    level.Begin();
    auto* backdrop = engine::GameObject::Find("Furniture")->GetComponent<LocationBackdrop>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->Shown(), LocationType::Kitchen);  // the test game's location
    EXPECT_NE(engine::GameObject::Find("Kitchen Furniture"), nullptr);
    for (LocationType l : {LocationType::Kitchen, LocationType::Bedroom, LocationType::Garage, LocationType::Kidsroom})
        EXPECT_TRUE(engine::Assets::Exists(backdrop->TemplateFor(l).path)) << int(l);
    EXPECT_TRUE(backdrop->TemplateFor(LocationType::None).empty());
}

// The first number in the label is the one taken: "12 of 30" gives 12 and leaves " of 30" as the
// tail. A sign such as "+" or "×" stays in the part before.
TEST(Feel, CountUpFindsTheNumberInALabel) {
    struct Case {
        const char* text;
        bool found;
        std::string before;
        long long number;
        std::string after;
    } cases[] = {
        {"150", true, "", 150, ""},      {"+25 COINS", true, "+", 25, " COINS"},
        {"×3", true, "×", 3, ""},        {"NO THANKS", false, "", 0, ""},
        {"", false, "", 0, ""},          {"12 of 30", true, "", 12, " of 30"},
    };
    for (const Case& c : cases) {
        std::string before, after;
        long long n = -1;
        ASSERT_EQ(CountUpText::SplitNumber(c.text, before, n, after), c.found) << c.text;
        // Without a number the outputs are not compared, so the empty strings and the 0 in those
        // rows are only fillers.
        if (!c.found) continue;
        EXPECT_EQ(before, c.before) << c.text;
        EXPECT_EQ(n, c.number) << c.text;
        EXPECT_EQ(after, c.after) << c.text;
    }
}
