// The episode roadmap and the level menu: the location bar's sums and the roadmap line on
// a rectangle with no size; the roadmap on the real victory template (the stage just won
// ticked after a second, icons for boss and challenge stages, unused nodes hidden, the bar
// filling towards the next location, the banner replacing a finished episode); the menu
// opened from the HUD's menu button, with played, open and locked levels, a pick that
// loads the level without losing the furthest level reached, and the close button.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/game/levels/LevelMapping.h"
#include "src/ui/GameUI.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/menu/LevelProgress.h"
#include "src/ui/menu/LevelsMenuUI.h"
#include "src/ui/menu/RoadmapPlan.h"
#include "src/ui/menu/RoadmapUI.h"
#include "tests/game/ui/ScreenWorld.h"

namespace {

using Tavro::Storage::Storage;

TEST(RoadmapPlan, LocationBarRunsFromThePreviousLocationToTheNext) {
    struct Case {
        std::vector<int> locations;
        int won;
        bool shown;
        float start, target;
    } cases[] = {
        {{}, 3, false, 0, 0},           // no location events: no bar
        {{5}, 5, false, 0, 0},          // the last location is behind the player
        {{5}, 4, true, 0.8f, 1.0f},     // one before the event: the bar fills to 100 %
        {{5, 10}, 7, true, 0.4f, 0.6f}, // between two events: from the previous one
        {{5, 10}, 9, true, 0.8f, 1.0f},
        {{1}, 0, true, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Roadmap::LocationBar bar = Roadmap::LocationBarFor(c.locations, c.won);
        EXPECT_EQ(bar.shown, c.shown) << "won " << c.won;
        EXPECT_FLOAT_EQ(bar.start, c.start) << "won " << c.won;
        EXPECT_FLOAT_EQ(bar.target, c.target) << "won " << c.won;
    }
    EXPECT_EQ(Roadmap::Percent(1.0f), 100);
    EXPECT_EQ(Roadmap::Percent(0.999f), 99);  // truncated, never rounded up to a full bar
    EXPECT_EQ(Roadmap::Percent(std::nanf("")), 0);
}

TEST(RoadmapPlan, LineOnARectangleWithNoSizeStaysFinite) {
    const std::vector<engine::Vec2> nodes = {{-100, 0}, {0, 20}, {100, 0}};
    for (engine::Vec2 size : {engine::Vec2(0, 0), engine::Vec2(400, 0), engine::Vec2(0, 80)}) {
        for (const engine::Vec2& p : Roadmap::LinePoints(nodes, size)) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << size.x << "x" << size.y;
        }
    }
    const auto points = Roadmap::LinePoints(nodes, {400, 80});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].x, -0.5f);
    EXPECT_FLOAT_EQ(points[1].y, 0.5f);
}

TEST(LevelProgress, PickingAnEarlierLevelKeepsTheFurthestReached) {
    testing_support::TempDataDir data;
    Storage::Data().Level = 5;
    using S = LevelProgress::State;
    EXPECT_EQ(LevelProgress::StateOf(4, LevelProgress::Reached()), S::Completed);
    EXPECT_EQ(LevelProgress::StateOf(5, LevelProgress::Reached()), S::Open);
    EXPECT_EQ(LevelProgress::StateOf(6, LevelProgress::Reached()), S::Locked);

    EXPECT_FALSE(LevelProgress::Pick(6));  // locked: nothing changes
    EXPECT_EQ(Storage::Data().Level, 5);
    ASSERT_TRUE(LevelProgress::Pick(2));
    EXPECT_EQ(Storage::Data().Level, 2);
    EXPECT_EQ(LevelProgress::Reached(), 5);  // levels 3 and 4 stay played, 5 stays open
    EXPECT_EQ(LevelProgress::StateOf(5, LevelProgress::Reached()), S::Open);
    Storage::Reset();  // the pick was saved: a fresh read sees it
    EXPECT_EQ(Storage::Data().Level, 2);
    EXPECT_EQ(Storage::Data().LevelReached, 5);
    Storage::Data().Level = 7;  // played on past the old furthest level
    EXPECT_EQ(LevelProgress::Reached(), 7);
}

// A game service whose episode the test sets, recording the level loads asked of it.
class MenuGame final : public testing_support::NullGameService {
public:
    static constexpr const char* TypeName = "MenuGame";
    const EpisodeInfo& GetEpisodeInfo() const override { return episode; }
    void LoadLevelByIndex(int index) override { loads.push_back(index); }
    EpisodeInfo episode;
    std::vector<int> loads;
};

// A level order of eight levels (scenes 10..17) with events, mapped as the game maps it.
class MenuLevels final : public engine::Component, public ILevelsService {
public:
    static constexpr const char* TypeName = "MenuLevels";
    int GetLevelIndex(int index, int& cycles, int& notUsing) override {
        LevelMapping m = LevelMapping::Map(data, index, 50);
        cycles = m.CyclesCount;
        notUsing = m.NotUsingLevels;
        return m.SceneIndex;
    }
    bool CanShowOffer(int) override { return false; }
    bool CanShowFortuce(int) override { return false; }
    bool CanShowKey(int) override { return false; }
    const LevelsData* Data() const override { return &data; }
    void LoadData() override {}
    const LevelEvent* GetEventByLevel(int level) override {
        for (const LevelEvent& e : data.OrderOfEvents)
            if (e.Level == level) return &e;
        return nullptr;
    }
    std::vector<const LevelEvent*> GetEventsByType(LevelEventType type) override {
        std::vector<const LevelEvent*> out;
        for (const LevelEvent& e : data.OrderOfEvents)
            if (e.Type == type) out.push_back(&e);
        return out;
    }
    LevelsData data = Order();

    static LevelsData Order() {
        LevelsData d;
        d.OrderOfLevels = {{10, 11, 12, 13, 14}, {15, 16, 17}};
        d.OrderOfEvents = {{3, LevelEventType::Boss, ""}, {4, LevelEventType::Challenge, ""},
                           {6, LevelEventType::Location, "Bedroom"}};
        return d;
    }

private:
    void Awake() override { Services::Register<ILevelsService>(this); }
};

class MenuScreens : public testing_support::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        engine::GameObject* services = engine::GameObject::Create("Services");
        game = services->AddComponent<MenuGame>();
        levels = services->AddComponent<MenuLevels>();
    }
    RoadmapUI* ShowRoadmap(int stage, int stages, int episodeIndex = 0) {
        game->episode.EpisodeLevel = 1;
        game->episode.EpisodeIndex = episodeIndex;
        game->episode.StageIndex = stage;
        game->episode.StageCount = game->episode.EpisodeLength = stages;
        LoadScreens({"templates/ui/VictoryUI.json"});
        VictoryUI* victory = Screen<VictoryUI>();
        if (!victory || !victory->Roadmap) return nullptr;
        victory->SetActive(true);
        victory->OnWin(true);
        return victory->Roadmap->GetComponent<RoadmapUI>();
    }
    MenuGame* game = nullptr;
    MenuLevels* levels = nullptr;
};

TEST_F(MenuScreens, RoadmapTicksTheStageJustWonAfterASecondWithIconsForSpecialStages) {
    RoadmapUI* road = ShowRoadmap(0, 5);
    ASSERT_NE(road, nullptr);
    const auto& nodes = road->items();
    ASSERT_EQ(nodes.size(), 10u);
    Frames(30);
    EXPECT_FALSE(nodes[0]->Checked());  // not yet: the tick comes after a second
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(nodes[std::size_t(i)]->transform().parent()->gameObject().activeSelf(), i < 5) << "node " << i;
    EXPECT_EQ(nodes[0]->ShownIcon(), nullptr);                 // a numbered stage
    ASSERT_NE(nodes[2]->ShownIcon(), nullptr);                 // level 3: the boss
    EXPECT_EQ(nodes[2]->ShownIcon()->name, "Boss");
    ASSERT_NE(nodes[3]->ShownIcon(), nullptr);
    EXPECT_EQ(nodes[3]->ShownIcon()->name, "Challenge");
    Frames(40);
    EXPECT_TRUE(nodes[0]->Checked());
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(nodes[std::size_t(i)]->Checked()) << "node " << i;

    // Level 1 won, the next location comes at level 6: from a sixth to two sixths.
    EXPECT_TRUE(road->BarShown());
    Frames(60 * 4);
    EXPECT_NEAR(road->BarProgress(), 2.0f / 6.0f, 1e-4);
    EXPECT_FALSE(road->FinishShown());
}

TEST_F(MenuScreens, AMechanicStageShowsItsOwnIconOrTheGenericOneWhenItsFileIsMissing) {
    const std::vector<UnlockMechanicData> shipped = Configs::Game.Get().UnlockMechanics;
    UnlockMechanicData saw, fan, glass;
    saw.Type = MechanicType::Saw;
    saw.Icon = "templates/ui/mechanics/Saw.json";
    fan.Type = MechanicType::Fan;
    fan.Icon = "templates/ui/mechanics/NoSuchIcon.json";
    glass.Type = MechanicType::Glass;  // names no icon
    Configs::Game.Get().UnlockMechanics = {saw, fan, glass};
    levels->data.OrderOfEvents = {{2, LevelEventType::Mechanic, "Saw"},
                                  {3, LevelEventType::Mechanic, "Fan"},
                                  {4, LevelEventType::Mechanic, "Glass"}};
    RoadmapUI* road = ShowRoadmap(0, 5);
    Configs::Game.Get().UnlockMechanics = shipped;
    ASSERT_NE(road, nullptr);
    const auto& nodes = road->items();
    ASSERT_NE(nodes[1]->ShownIcon(), nullptr);
    EXPECT_EQ(nodes[1]->ShownIcon()->name, "Saw Icon");
    for (int i : {2, 3}) {
        ASSERT_NE(nodes[std::size_t(i)]->ShownIcon(), nullptr) << "node " << i;
        EXPECT_EQ(nodes[std::size_t(i)]->ShownIcon()->name, "Mechanic") << "node " << i;
    }
}

TEST_F(MenuScreens, TheLastStageWonGivesWayToTheEpisodeBanner) {
    RoadmapUI* road = ShowRoadmap(2, 3, /*episodeIndex=*/1);
    ASSERT_NE(road, nullptr);
    Frames(60 * 3);
    EXPECT_FALSE(road->FinishShown());
    EXPECT_TRUE(road->items()[1]->Checked());  // earlier stages are ticked from the start
    Frames(60 * 2);
    EXPECT_TRUE(road->FinishShown());
    engine::GameObject* label = Child(*road, "Finish/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text(), "EPISODE 2");
    EXPECT_FALSE(Child(*road, "Map/Container")->activeSelf());
}

TEST_F(MenuScreens, HudMenuButtonOpensTheLevelsWithPlayedOpenAndLockedOnes) {
    Storage::Data().Level = 3;
    LoadScreens({"templates/ui/GameUI.json", "templates/ui/LevelsMenuUI.json"});
    LevelsMenuUI::WireOpeners();
    GameUI* hud = Screen<GameUI>();
    LevelsMenuUI* menu = Screen<LevelsMenuUI>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(menu, nullptr);
    hud->SetActive(true);
    Frames(2);
    Tap(*Child(*hud, "Other/Menu"));
    ASSERT_TRUE(menu->ActiveSelf());
    Frames(2);
    MenuUI::LevelsPanelController* panel = menu->Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LevelCount(), 8);  // one pass through the order
    for (int level = 1; level <= 8; ++level) {
        MenuUI::LevelLaunchButton* b = panel->ButtonFor(level);
        ASSERT_NE(b, nullptr) << level;
        EXPECT_TRUE(b->gameObject().activeSelf()) << level;
        EXPECT_EQ(b->IsOpen(), level <= 3) << level;
        EXPECT_EQ(b->CompleteWithoutStars->activeSelf(), level < 3) << level;
        EXPECT_EQ(b->Locked->activeSelf(), level > 3) << level;
    }
    EXPECT_EQ(panel->ButtonFor(9), nullptr);

    Tap(panel->ButtonFor(4)->gameObject());  // locked: nothing happens
    EXPECT_TRUE(game->loads.empty());
    Tap(panel->ButtonFor(2)->gameObject());
    EXPECT_EQ(game->loads, std::vector<int>{11});  // level 2 plays scene 11
    EXPECT_EQ(Storage::Data().Level, 2);
    EXPECT_EQ(Storage::Data().LevelReached, 3);

    Tap(menu->CloseButton()->gameObject());
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_TRUE(hud->ActiveSelf());
}

}  // namespace
