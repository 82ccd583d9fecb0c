// Near misses: the player's sausage passing through a marker's circle and out again alive
// earns one praise above the marker; bots never count; markers share one 2 s pause, so two
// passes at once praise once; with the remote flag off the marker removes itself.
#include "tests/game/mechanics/HazardLevel.h"

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "src/mechanics/hazards/NearMissObject.h"

using namespace hazard_test;

namespace {

/// Praise markers in the scene (each has one ring).
std::vector<engine::GameObject*> Praises() {
    std::vector<engine::GameObject*> out;
    for (auto* p : engine::FindObjectsOfType<engine::ParticleSystem>(false)) {
        engine::Transform* up = p->transform().parent();
        if (p->gameObject().name == "Ring" && up && up->gameObject().name == "Near Miss") out.push_back(&up->gameObject());
    }
    return out;
}

/// A marker whose trigger circle (radius 3) lies around `at`.
engine::Json Marker(const std::string& name, Vec3 at) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components",
             {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 3}}, {{"type", "NearMissObject"}}}}};
}

TEST(NearMiss, APassCloseByIsPraisedOnceForThePlayerOnly) {
    struct Case {
        const char* what;
        bool flag, bot;
        int markers;
        int praises;
    } cases[] = {
        {"the player passes", true, false, 1, 1},
        {"a bot passes", true, true, 1, 0},
        {"two markers passed at once share the pause", true, false, 2, 1},
        {"near misses switched off remotely", false, false, 1, 0},
    };
    for (const Case& c : cases) {
        RemoteFlag nearMiss(&RemoteConfigData::NearMiss, c.flag);
        Level level([&](engine::Json& doc) {
            if (c.bot)
                for (auto& o : doc["objects"])
                    if (o.value("name", "") == "Sausage")
                        o["overrides"] = {{"", {{"components", {{"PlayerController", {{"_isBot", true}}}}}}}};
            for (int i = 0; i < c.markers; ++i) doc["objects"].push_back(Marker("Marker " + std::to_string(i), {-1.6f + i * 0.3f, 0.8f, 0}));
        });
        level.Begin();
        PlayerController& s = *level.Sausage();
        engine::GameObject* marker = engine::GameObject::Find("Marker 0");
        EXPECT_EQ(marker != nullptr, c.flag) << c.what;
        level.Frames(5);
        EXPECT_EQ(s.IsNearMiss(), c.flag && !c.bot) << c.what << ": the face watches the hazard";
        RunRealSeconds(level, 2.1f);  // the markers' pause since they were made
        // A fling up and away to the right, out of the circle.
        level.Swipe(level.Pixel(s.Position()), level.Pixel(s.Position() + Vec3(6, 5, 0)));
        level.RunUntil([&] { return !Praises().empty(); }, 90);
        level.Frames(10);
        ASSERT_EQ(int(Praises().size()), c.praises) << c.what;
        EXPECT_FALSE(s.IsNearMiss()) << c.what << ": out of the marker the face looks at the fork again";
        if (c.praises) {
            engine::Ref<engine::GameObject> praise(Praises().front());
            EXPECT_NEAR(praise->transform().position().y, 0.8f + 3, 1e-3f) << c.what << ": above the marker";
            RunRealSeconds(level, 3.1f);
            EXPECT_FALSE(praise) << c.what << ": the praise lives 3 s";
        }
    }
}

}  // namespace
