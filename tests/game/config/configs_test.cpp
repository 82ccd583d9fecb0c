// The configuration assets: lazy shared loading, the defaults of new assets, and the
// shipped assets holding values the game can play with.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/Assets.h"
#include "src/core/EngineConstants.h"
#include "src/core/config/Configs.h"
#include "tests/game/TestSupport.h"

// Checks the game's configuration at three levels: the shared containers, structs built in code,
// and the shipped JSON files. A container finds its asset by resource name, so a second one made
// for "GameSettings" returns the same address, while passing true yields a separate object. The
// assets root is shared by the whole process, so tests that read files set it first. The last test
// reads the files straight into local values, then uses the containers to compare values across
// assets, the scene list and the localisation ids.
TEST(Configs, AnAssetIsLoadedOnceAndShared) {
    engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
    GameSettings& first = Configs::Game.Get();
    GameSettings& second = Configs::Game.Get();
    EXPECT_EQ(&first, &second);
    ConfigContainer<GameSettings> other("GameSettings");
    EXPECT_EQ(&other.Get(), &first) << "every container of the resource shares the one asset";
    ConfigContainer<GameSettings> copy("GameSettings", true);
    EXPECT_NE(&copy.Get(), &first);
}

TEST(Configs, NewAssetsHaveTheirDefaults) {
    // No file is involved: the values come from the structs' own construction, whatever the
    // shipped JSON says.
    GameSettings g;
    EXPECT_EQ(g.LoopLevelsAfter, 50);
    EXPECT_EQ(g.ChangeColorSchemeAfter, 50);
    EXPECT_EQ(g.AddCoinsRewardAmount, 300);
    EXPECT_FLOAT_EQ(g.MaxForcePower, 300);
    EXPECT_EQ(g.PerfectOffset, engine::Vec3(0, 3, 0));
    EXPECT_FLOAT_EQ(g.PopitHapticSettings._maxSharpness, 0.4f);
    ShopConfig s;
    EXPECT_FLOAT_EQ(s.ShopBounceAnimationTimeInS, 1);
    RemoteConfigData r;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(r.FortunaCoins, (std::vector<int>{75, 75, 150, 150, 225}));
    EXPECT_EQ(r.StartLocation, 1);
}

TEST(Configs, TheShippedAssetsLoadCleanlyWithPlayableValues) {
    engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
    testing_support::LogCapture log;
    for (const char* name : {"GameSettings", "ShopConfig", "RemoteConfig", "UIConfig"}) {
        SCOPED_TRACE(name);
        engine::Json j = engine::Assets::ReadJson(std::string(name) + ".json");
        engine::FieldContext ctx;
        ctx.file = name;
        // ReadFields needs the matching struct at compile time, so the name picks a branch. The
        // final else takes whatever is left, here UIConfig; another name in the list needs its own
        // branch or it is read as UISettings.
        if (std::string(name) == "GameSettings") {
            GameSettings v;
            EXPECT_NO_THROW(engine::ReadFields(j, v, ctx));
        } else if (std::string(name) == "ShopConfig") {
            ShopConfig v;
            EXPECT_NO_THROW(engine::ReadFields(j, v, ctx));
        } else if (std::string(name) == "RemoteConfig") {
            Tavro::Remote::RemoteConfig v;
            EXPECT_NO_THROW(engine::ReadFields(j, v, ctx));
        } else {
            UISettings v;
            EXPECT_NO_THROW(engine::ReadFields(j, v, ctx));
        }
    }
    const GameSettings& g = Configs::Game.Get();
    // Scenes before START_LEVEL_INDEX are not levels. The size is cast to int before the
    // subtraction so that a short list gives a negative count, which the next check rejects,
    // instead of wrapping to a huge unsigned number.
    int levelScenes = int(engine::Assets::ReadJson("scenes/build.json")["scenes"].size()) -
                      EngineConstants::START_LEVEL_INDEX;
    EXPECT_GE(levelScenes, 1);
    // Strictly less: with a value of 50 there must be at least 51 levels, or nothing is left to
    // loop over.
    EXPECT_LT(g.LoopLevelsAfter, levelScenes) << "the loop must hold at least one level";
    EXPECT_GE(g.LoopLevelsAfter, 0);
    EXPECT_GE(g.NoRotationWeights.size(), 10u) << "at least as long as a sausage chain";
    EXPECT_EQ(g.NoRotationWeights.size(), g.MaxRotationWeights.size());
    EXPECT_GT(g.CameraWinSize, 0);
    EXPECT_GT(g.CameraWinSizeStage, 0);
    EXPECT_LT(g.CameraWinOffset.z, 0) << "the victory camera stays in front of the play plane";
    EXPECT_GT(g.ChangeColorSchemeAfter, 0);
    // An ASSERT, because the next line reads element 0.
    ASSERT_FALSE(Configs::Shop.Get().PlayerSkinTypes.empty());
    // A GUID in text form is 32 hex digits and 4 hyphens.
    EXPECT_EQ(Configs::Shop.Get().PlayerSkinTypes[0].Id.size(), 36u);
    const UISettings& ui = Configs::UI.Get();
    EXPECT_GT(ui.ButtonOnColor.a, 0);
    EXPECT_GT(ui.ButtonOffColor.a, 0);
    EXPECT_GT(ui.LevelButtonActiveColor.a, 0);
    EXPECT_FALSE(ui.ButtonOnColor == ui.ButtonOffColor);
    // Every location has its unlock-box entry, with a caption the localisation knows.
    const engine::Json ids = engine::Assets::ReadJson("Tavro/Localisation/Localisation Ids.json")["Ids"];
    auto known = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (LocationType t : {LocationType::Kitchen, LocationType::Bedroom, LocationType::Garage, LocationType::Kidsroom}) {
        auto it = std::find_if(g.UnlockLocations.begin(), g.UnlockLocations.end(),
                               [&](const UnlockLocationData& e) { return e.Type == t; });
        // Stops the test before the end iterator is dereferenced below.
        ASSERT_NE(it, g.UnlockLocations.end()) << int(t);
        EXPECT_TRUE(known(it->LocalizationID)) << it->LocalizationID;
    }
    for (const UnlockMechanicData& e : g.UnlockMechanics) {
        EXPECT_NE(e.Type, MechanicType::None);
        EXPECT_TRUE(known(e.LocalizationID)) << e.LocalizationID;
        EXPECT_FALSE(e.Prefab.empty()) << e.Name;
        // The failed EXPECT above does not stop the loop, so the path is looked up only when there
        // is one.
        if (!e.Prefab.empty()) EXPECT_TRUE(engine::Assets::Exists(e.Prefab)) << e.Prefab;
        EXPECT_FALSE(e.Icon.empty()) << e.Name << ": the roadmap's node icon";
        if (!e.Icon.empty()) EXPECT_TRUE(engine::Assets::Exists(e.Icon)) << e.Icon;
    }
    // The capture was opened before the first read, so it also covers assets the containers load
    // during this test.
    EXPECT_FALSE(log.Has("could not be read"));
}
