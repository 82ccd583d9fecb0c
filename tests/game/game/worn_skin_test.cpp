// The skin the player wears replaces the level's sausage when the level starts: in its
// place and at its authored size, the old one gone; a sausage marked not to be replaced, or
// a worn id that the catalogue has no template for, leaves the level's sausage in place.
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/data/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TubeRenderer.h"
#include "src/content/ContentSingleton.h"
#include "src/core/config/Configs.h"
#include "src/player/sausage/PlayerController.h"
#include "tests/game/PlayedLevel.h"

namespace {

using namespace testing_support;

/// From the first body part to the last, as the physics has them.
float ChainLength(PlayerController& sausage) {
    const auto& parts = sausage.BodyParts();
    return parts.size() < 2 ? 0.0f : glm::distance(parts.front()->position(), parts.back()->position());
}

std::string SkinMaterial(PlayerController& sausage) {
    auto* tube = sausage.gameObject().GetComponentInChildren<engine::TubeRenderer>();
    return tube ? tube->materialPath() : "";
}

TEST(WornSkin, TheWornSkinTakesTheLevelSausagesPlaceAndSize) {
    engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
    std::string golden;
    for (const ContentData& item : ContentSingleton::Data())
        if (item.Name == "Golden") golden = item.Id;
    ASSERT_FALSE(golden.empty());
    struct Case {
        const char* name;
        std::string worn;
        bool dontRespawn;
        bool replaced;
    } cases[] = {
        {"a skin with a template", golden, false, true},
        {"an id the catalogue does not know", "00000000-0000-0000-0000-000000000000", false, false},
        {"a sausage that is never replaced", golden, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedLevel run;
        GameService* game = GameService::Instance;
        ASSERT_EQ(game->PlayerControllers().size(), 1u);
        PlayerController* authored = game->PlayerControllers()[0];
        const engine::Vec3 place = authored->transform().position();
        const engine::Vec3 size = authored->transform().localScale();
        const float length = ChainLength(*authored);
        authored->DontRespawn = c.dontRespawn;

        Storage::Data().Inventory.Set(Configs::Shop.Get().PlayerSkinTypes.at(0).Id, c.worn);
        game->Init();  // the level starts again with the skin worn
        run.Steps(10);  // a few physics steps: the joints hold the body at its size

        ASSERT_EQ(game->PlayerControllers().size(), 1u);
        PlayerController* sausage = game->PlayerControllers()[0];
        EXPECT_EQ(sausage != authored, c.replaced);
        EXPECT_EQ(engine::FindObjectsOfType<PlayerController>().size(), 1u) << "one sausage in the level";
        if (c.replaced) {
            EXPECT_EQ(SkinMaterial(*sausage), "materials/skins/Golden.json");
            EXPECT_NEAR(glm::distance(sausage->transform().position(), place), 0.0f, 1e-3f);
            EXPECT_EQ(sausage->transform().localScale(), size) << "the level's size";
            EXPECT_NEAR(ChainLength(*sausage), length, 0.05f * length) << "its body too";
        }
    }
}

}  // namespace
