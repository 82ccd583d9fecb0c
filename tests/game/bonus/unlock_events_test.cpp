// The shipped level order's events and what the unlock box shows for them: every event
// names a real mechanic or location, each has an unlock entry whose model is a template
// that builds, and a new player meets a new mechanic and a new location within the first
// 25 levels (and a gift level's unlock card). A broken events file gives no events and a bad entry is dropped alone.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "src/app/GameApp.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/LevelsService.h"
#include "src/game/levels/ShippedLevelEvents.h"
#include "tests/game/TestSupport.h"

namespace {
using GameManagement::LevelsService;
namespace Shipped = GameManagement::ShippedLevelEvents;

/// The model an unlock box shows for `e`, or empty when it shows none.
std::string ModelOf(const LevelEvent& e) {
    const GameSettings& s = Configs::Game.Get();
    if (e.Type == LevelEventType::Mechanic)
        for (const auto& m : s.UnlockMechanics)
            if (m.Type == e.Mechanic()) return m.Prefab;
    if (e.Type == LevelEventType::Location)
        for (const auto& l : s.UnlockLocations)
            if (l.Type == e.Location()) return l.Prefab;
    return {};
}
}  // namespace

TEST(UnlockEvents, EveryShippedEventPresentsAModelThatBuildsAndTheFirstLevelsMeetEachKind) {
    RegisterAllComponents();
    const LevelsData order = LevelsService::DefaultOrder(14 + 14);
    ASSERT_FALSE(order.OrderOfEvents.empty()) << "the shipped order carries its events";
    std::set<int> levels;
    std::set<LevelEventType> early;  // the kinds met within the first 25 levels
    for (const LevelEvent& e : order.OrderOfEvents) {
        SCOPED_TRACE("level " + std::to_string(e.Level) + " " + e.Value);
        EXPECT_TRUE(levels.insert(e.Level).second) << "one event a level: only the first would count";
        EXPECT_GE(e.Level, 2) << "an event is presented after the level before it";
        if (e.Level <= 25) early.insert(e.Type);
        if (e.Type == LevelEventType::Gift || e.Type == LevelEventType::Boss || e.Type == LevelEventType::Challenge)
            continue;  // no model: the unlock card shows a skin, a boss or a challenge only its node icon
        ASSERT_TRUE(e.Type == LevelEventType::Mechanic || e.Type == LevelEventType::Location);
        if (e.Type == LevelEventType::Mechanic) EXPECT_NE(e.Mechanic(), MechanicType::None);
        if (e.Type == LevelEventType::Location) EXPECT_NE(e.Location(), LocationType::None);
        EXPECT_FALSE(ModelOf(e).empty()) << "the unlock box has an entry with a model";
    }
    for (LevelEventType kind : {LevelEventType::Mechanic, LevelEventType::Location, LevelEventType::Gift})
        EXPECT_TRUE(early.count(kind)) << "event type " << int(kind) << " within 25 levels";

    // Every entry's model builds and shows something, whether an event names it now or a
    // remote order does later; none of them can move or kill (no bodies, colliders or hazards).
    std::vector<std::string> models;
    for (const auto& m : Configs::Game.Get().UnlockMechanics) models.push_back(m.Prefab);
    for (const auto& l : Configs::Game.Get().UnlockLocations) models.push_back(l.Prefab);
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        ASSERT_FALSE(model.empty());
        engine::World world;
        world.CreateScene("models");
        engine::GameObject* built = engine::Instantiate(engine::Template{model});
        ASSERT_NE(built, nullptr);
        EXPECT_FALSE(built->GetComponentsInChildren<engine::MeshRenderer>().empty()) << "shows something";
        EXPECT_TRUE(built->GetComponentsInChildren<engine::Rigidbody>(true).empty());
        EXPECT_TRUE(built->GetComponentsInChildren<engine::Collider>(true).empty());
    }
}

TEST(UnlockEvents, ABrokenEventsTextGivesNoneAndABadEntryIsDroppedAlone) {
    testing_support::LogCapture log;
    EXPECT_TRUE(Shipped::Parse("{not json", "x").empty());
    EXPECT_TRUE(Shipped::Parse("[1, 2]", "x").empty());
    const auto events = Shipped::Parse(
        R"({"OrderOfEvents": [{"Level": 3, "Type": 1, "Value": "Saw"}, {"Level": "three"}, )"
        R"({"Level": 6, "Type": 3, "Value": "Garage"}]})",
        "x");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Mechanic(), MechanicType::Saw);
    EXPECT_EQ(events[1].Location(), LocationType::Garage);
    EXPECT_GE(log.Count("Level events: x"), 3);
}
