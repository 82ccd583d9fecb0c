// The debug panel in the whole game: with the debug flag the D key opens and closes it;
// its size buttons grow and shrink the sausage by 1.1 and 0.9 from the debug size, which a
// level start puts back to 1 while the sausage keeps the debug size rule; a level from the
// order list loads with a fresh start and becomes the saved level.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/config/Configs.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/debug/DebugUI.h"
#include "tests/game/PlayedLevel.h"

namespace {

using testing_support::PlayedLevel;
using testing_support::ScreenOf;

TEST(DebugPanelInGame, KeyOpensItAndSizeButtonsScaleTheSausageUntilTheNextLevelStart) {
    Configs::Game.Get().IsDebug = true;  // the guard puts the asset back
    PlayedLevel game;
    DebugUI* panel = ScreenOf<DebugUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Enabled());
    EXPECT_FALSE(panel->ActiveSelf());
    engine::Input::KeyDown("D");
    game.Steps(2);
    engine::Input::KeyUp("D");
    game.Steps(2);
    EXPECT_TRUE(panel->ActiveSelf());

    ASSERT_TRUE(PlayerController::Instance);
    panel->ButtonNamed("_sizeUpButton")->onClick().Invoke();
    panel->ButtonNamed("_sizeUpButton")->onClick().Invoke();
    panel->ButtonNamed("_sizeDownButton")->onClick().Invoke();
    EXPECT_FLOAT_EQ(DebugUI::SausageSize, 1.1f * 1.1f * 0.9f);
    EXPECT_TRUE(PlayerController::SausageSizeChangedByDebug);

    // The same key closes it again.
    engine::Input::KeyDown("D");
    game.Steps(2);
    engine::Input::KeyUp("D");
    game.Steps(2);
    EXPECT_FALSE(panel->ActiveSelf());

    GameManagement::GameService::Instance->Restart();
    for (int i = 0; i < 600 && !PlayedLevel::LevelReady(); ++i) game.Steps(1);
    game.Steps(30);
    EXPECT_FLOAT_EQ(DebugUI::SausageSize, 1.0f);
    EXPECT_TRUE(PlayerController::SausageSizeChangedByDebug);  // the rule stays for the run

    // A level from the order list: level 3 plays and is saved.
    panel->SetActive(true);
    panel->ButtonNamed("_configLevelsButton")->onClick().Invoke();
    game.Steps(3);
    engine::Transform* grid = panel->transform().Find("Panels/Order/View/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->childCount(), 3u);

    // In landscape the list runs past its view: it scrolls to its last row.
    engine::Screen::SetSize(1280, 720);  // the guard puts the screen size back
    game.Steps(3);
    auto* view = panel->transform().Find("Panels/Order/View")->gameObject().GetComponent<engine::ui::RectTransform>();
    auto* content = grid->gameObject().GetComponent<engine::ui::RectTransform>();
    auto* scroll = view->gameObject().GetComponent<engine::ui::ScrollRect>();
    ASSERT_TRUE(view && content && scroll);
    const float viewBottom = view->GetWorldCorners()[0].y;
    ASSERT_LT(content->GetWorldCorners()[0].y, viewBottom - 20) << "the last row starts out of sight";
    scroll->SetNormalizedPosition({0, 0});
    game.Steps(2);
    EXPECT_NEAR(content->GetWorldCorners()[0].y, viewBottom, 1) << "scrolled down, the last row shows";
    engine::Screen::SetSize(540, 960);
    game.Steps(3);
    engine::Transform* three = grid->GetChild(3);  // after the hidden template: 1, 2, 3
    EXPECT_EQ(three->gameObject().name, "3");
    three->gameObject().GetComponent<engine::ui::Button>()->onClick().Invoke();
    for (int i = 0; i < 600 && (Services::Scene()->BuildIndex() != EngineConstants::START_LEVEL_INDEX + 2 ||
                                !PlayedLevel::LevelReady());
         ++i)
        game.Steps(1);
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::START_LEVEL_INDEX + 2);
    EXPECT_EQ(Tavro::Storage::Storage::Data().Level, 3);
    EXPECT_FALSE(panel->transform().Find("Panels/Order")->gameObject().activeSelf());  // hidden by the load
}

}  // namespace
