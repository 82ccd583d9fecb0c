// The levels service over the remote order: events, special levels, the loop warning.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/LevelsService.h"
#include "src/game/levels/ShippedEpisodes.h"
#include "src/game/remote/RemoteService.h"
#include "tests/game/TestSupport.h"

using GameManagement::LevelsService;
using GameManagement::RemoteService;

namespace {
class LevelsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default order counts 14 scenes of the build list as not being levels, so 14 + 6
        // entries leave six levels, scenes 0 to 5. The file name does not matter because no scene
        // is loaded here.
        world.SetBuildList(std::vector<std::string>(14 + 6, "scenes/none.json"));
        auto* g = world.CreateObject("Services");
        remote = g->AddComponent<RemoteService>();
        levels = g->AddComponent<LevelsService>();
    }
    // Stands in for a fetched remote configuration. An empty order selects the default one, made
    // from the build list; an empty special text leaves the special levels unset.
    void Apply(const std::string& order, const std::string& special = "") {
        RemoteGameConfig c;
        c.OrderOfLevels = order;
        c.RemoteSpecialLevels = special;
        remote->Apply(c, "{}");
    }

    // Members are destroyed in reverse order, so the folder also outlives the world and the
    // services in it.
    testing_support::TempDataDir dir;  // before the world: sets the asset root and data folder
    engine::World world;
    RemoteService* remote = nullptr;
    LevelsService* levels = nullptr;
};
}  // namespace

TEST_F(LevelsServiceTest, EventsByLevelAndByType) {
    // The events are listed out of level order on purpose: 9, 2, 4, 2, 4. Level 2 has two events,
    // to show which one a lookup by level returns.
    Apply(R"({"OrderOfLevels":[[0,1],[2]],"OrderOfEvents":[
        {"Level":9,"Type":3,"Value":"Garage"},{"Level":2,"Type":1,"Value":"Saw"},
        {"Level":4,"Type":3,"Value":"Bedroom"},{"Level":2,"Type":4,"Value":""},{"Level":4,"Type":3,"Value":"Kidsroom"}]})");
    levels->LoadData();
    const LevelEvent* e = levels->GetEventByLevel(2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Type, LevelEventType::Mechanic) << "the first event of the level";
    EXPECT_EQ(levels->GetEventByLevel(3), nullptr);
    // Sorted by level with a stable order: the two events of level 4 come first, as listed, and
    // then level 9, which the list has at the front.
    auto locations = levels->GetEventsByType(LevelEventType::Location);
    ASSERT_EQ(locations.size(), 3u);
    EXPECT_EQ(locations[0]->Value, "Bedroom");
    EXPECT_EQ(locations[1]->Value, "Kidsroom") << "equal levels keep their list order";
    EXPECT_EQ(locations[2]->Value, "Garage");
    EXPECT_TRUE(levels->GetEventsByType(LevelEventType::Gift).empty());
}

TEST_F(LevelsServiceTest, NoEventsAtAll) {
    Apply(R"({"OrderOfLevels":[[0,1,2]]})");  // a remote order without events has none
    EXPECT_TRUE(levels->GetEventsByType(LevelEventType::Location).empty());
    EXPECT_EQ(levels->GetEventByLevel(1), nullptr);
    EXPECT_EQ(levels->GetEventByLevel(2), nullptr);
}

TEST_F(LevelsServiceTest, TheDefaultOrderCarriesTheShippedEvents) {
    Apply("");
    const LevelEvent* e = levels->GetEventByLevel(2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Mechanic(), MechanicType::Saw);
    EXPECT_FALSE(levels->GetEventsByType(LevelEventType::Location).empty());
}

// Each kind has its own list of levels and its own record in the storage. A level shows when it is
// in the first and not yet in the second; the test writes the records itself to take the place of
// a showing.
TEST_F(LevelsServiceTest, SpecialLevelsShowOnce) {
    Apply("", R"({"FortuneLevels":[5],"OfferLevels":[6],"KeysLevels":[7]})");
    EXPECT_TRUE(levels->CanShowFortuce(5));
    EXPECT_FALSE(levels->CanShowFortuce(6));
    EXPECT_TRUE(levels->CanShowOffer(6));
    EXPECT_TRUE(levels->CanShowKey(7));
    auto& d = Tavro::Storage::Storage::Data();
    d.FortuneShownAtLevel.push_back(5);
    d.OfferShownAtLevel.push_back(6);
    d.KeyCollectedAtLevel.push_back(7);
    EXPECT_FALSE(levels->CanShowFortuce(5));
    EXPECT_FALSE(levels->CanShowOffer(6));
    EXPECT_FALSE(levels->CanShowKey(7));
}

TEST_F(LevelsServiceTest, ALoopPointBeyondTheOrderLoopsEverythingAndSaysSoOnce) {
    Apply("");  // the default order: the 6 level scenes of the build
    Configs::Game.Get().LoopLevelsAfter = 50;
    // Has to exist before the first lookup, because that lookup loads the data and writes the line
    // checked at the end.
    testing_support::LogCapture log;
    int cycles = 0, notUsing = 0;
    EXPECT_EQ(levels->GetLevelIndex(3, cycles, notUsing), 2);
    EXPECT_FALSE(log.Has("looping over the whole order")) << "the first pass needs no loop";
    // Six levels make a pass. Level 7 gives 6 % 6 = 0 in cycle 2, and level 14 gives 13 % 6 = 1.
    // Both loop, yet the warning may be logged only once.
    EXPECT_EQ(levels->GetLevelIndex(7, cycles, notUsing), 0);
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(levels->GetLevelIndex(14, cycles, notUsing), 1);
    EXPECT_EQ(log.Count("Warning: LoopLevelsAfter 50 is not below the 6 levels of the order"), 1);
    EXPECT_EQ(levels->GetLevelIndex(0, cycles, notUsing), 0) << "level numbers below 1 are clamped";
    EXPECT_TRUE(log.Has("Log: Loaded levels data: {\"OrderOfLevels\":[[0,1,2,3,4,5]]"));
}

// The shipped order cuts the level scenes into episodes: the listed lengths, then the last
// length again; a short tail joins the episode before; nothing usable gives one episode.
TEST(ShippedEpisodes, CutsTheLevelScenesByTheListedLengths) {
    using GameManagement::ShippedEpisodes::Split;
    using Order = std::vector<std::vector<int>>;
    EXPECT_EQ(Split(8, {2, 3}), (Order{{0, 1}, {2, 3, 4}, {5, 6, 7}})) << "the last length repeats";
    // Lengths 2 and 3 use five scenes, and the two left over are too few for an episode of their
    // own, so the last one grows from 3 to 5.
    EXPECT_EQ(Split(7, {2, 3}), (Order{{0, 1}, {2, 3, 4, 5, 6}})) << "a tail of two joins the episode before";
    EXPECT_EQ(Split(12, {5}), (Order{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9, 10, 11}}));
    EXPECT_EQ(Split(2, {5}), (Order{{0, 1}})) << "a first episode may be short";
    EXPECT_EQ(Split(4, {}), (Order{{0, 1, 2, 3}}));
    // Lengths of zero or less are dropped; taking them as they stand would cut episodes without
    // ever using up the scenes.
    EXPECT_EQ(Split(4, {0, -2}), (Order{{0, 1, 2, 3}})) << "no usable length";
    // Without scenes the result is still one episode, an empty one, and not an empty list.
    EXPECT_EQ(Split(0, {5}), (Order{{}}));
}

TEST_F(LevelsServiceTest, TheDefaultOrderHasTheShippedEpisodes) {
    // Replaces the fixture's list before the order is applied and loaded, since the default order
    // is cut from the build list: 14 + 12 entries give twelve levels.
    world.SetBuildList(std::vector<std::string>(14 + 12, "scenes/none.json"));
    Apply("");
    levels->LoadData();
    const LevelsData* data = levels->Data();
    ASSERT_NE(data, nullptr);
    // The shipped lengths are not repeated here, so they can be changed without touching this
    // test. What must hold is that there are at least two episodes and that no scene is lost,
    // repeated or moved.
    ASSERT_GE(data->OrderOfLevels.size(), 2u) << "twelve level scenes make episodes";
    EXPECT_EQ(data->LevelIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "every scene once, in build order";
}
