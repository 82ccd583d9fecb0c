// A race's bot in the real game, started with a skin worn: the skin dresses the player's
// sausage only, the bot stays a bot (not counted as the player, not the player's
// `Instance`), the camera follows the player alone, and a star the bot lies on stays.
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/render/TubeRenderer.h"
#include "src/bots/BotSausage.h"
#include "src/content/ContentSingleton.h"
#include "src/mechanics/switches/StarObject.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/sausage/PlayerController.h"
#include "tests/game/PlayedLevel.h"

namespace {

using namespace testing_support;

std::string SkinMaterial(PlayerController& sausage) {
    auto* tube = sausage.gameObject().GetComponentInChildren<engine::TubeRenderer>();
    return tube ? tube->materialPath() : "";
}

TEST(BotRules, ASkinWornAtTheStartDressesThePlayerOnlyAndTheBotLeadsNothingAndCollectsNothing) {
    engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
    std::string golden;
    for (const ContentData& item : ContentSingleton::Data())
        if (item.Name == "Golden") golden = item.Id;
    ASSERT_FALSE(golden.empty());

    PlayedLevel run;
    GameService* game = GameService::Instance;
    ASSERT_EQ(game->PlayerControllers().size(), 1u);
    const engine::Vec3 playerAt = game->PlayerControllers()[0]->transform().position();
    // A bot well above the player (no route: it only falls) with a star where its body is.
    const engine::Vec3 botAt = playerAt + engine::Vec3(0, 12, 0);
    engine::GameObject* botObject =
        engine::Instantiate(engine::Template{"templates/BotSausage.json"}, botAt, engine::Quat(1, 0, 0, 0));
    ASSERT_NE(botObject, nullptr);
    engine::Ref<PlayerController> bot = botObject->GetComponent<PlayerController>();
    ASSERT_TRUE(bot && bot->IsBot());
    const std::string botSkin = SkinMaterial(*bot);
    run.Steps(2);
    engine::GameObject* starObject =
        engine::Instantiate(engine::Template{"templates/Star.json"}, bot->GetBodyCenterTransform()->position(),
                            engine::Quat(1, 0, 0, 0));
    ASSERT_NE(starObject, nullptr);
    engine::Ref<engine::GameObject> star = starObject;

    Storage::Data().Inventory.Set(Configs::Shop.Get().PlayerSkinTypes.at(0).Id, golden);
    game->Init();  // the level starts again with the skin worn
    run.Steps(30);

    ASSERT_EQ(game->PlayerControllers().size(), 1u) << "the bot is never counted as the player";
    PlayerController* player = game->PlayerControllers()[0];
    EXPECT_FALSE(player->IsBot());
    EXPECT_EQ(SkinMaterial(*player), "materials/skins/Golden.json");
    EXPECT_EQ(PlayerController::Instance.Get(), player) << "the dressed sausage is the player";
    ASSERT_TRUE(bot) << "the bot is not swapped for the skin";
    EXPECT_TRUE(bot->IsBot());
    EXPECT_EQ(SkinMaterial(*bot), botSkin) << "and keeps its own look";
    EXPECT_EQ(engine::FindObjectsOfType<PlayerController>().size(), 2u);

    IGameCameras* cameras = GameCamerasRegistry::Current();
    ASSERT_TRUE(cameras && cameras->CameraTarget());
    EXPECT_NEAR(glm::distance(cameras->CameraTarget()->position(), player->Position()), 0.0f, 0.3f)
        << "the camera follows the player alone, not the middle of player and bot";

    EXPECT_TRUE(star) << "the star under the bot is not collected";
}

}  // namespace
