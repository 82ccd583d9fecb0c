// A whole game booted headless on the real scenes with the off-screen GL platform, up to its
// first playable level, for tests that take pictures of what the player sees. A test may
// write files into the data folder before the game starts (PrepareData).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/render/SdlPlatform.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/platform/device/SystemLanguage.h"

namespace testing_support {

using GameManagement::GameService;

class DrawnGame : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllComponents();
        GameOptions game;
        game.ads = "never";
        engine::AppOptions options;
        Configure(game, options);
        GameOptionsStore::Set(game);
        if (!game.lang.empty()) SystemLanguage::SetOverride(game.lang);  // the guard puts it back
        dir = std::filesystem::temp_directory_path() / ("drawn_game_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        PrepareData(dir / "data");
        options.headless = true;
        options.assetsDir = FORKFALL_ASSETS_DIR;
        options.dataDir = (dir / "data").string();
        options.screenshotFile = (dir / "unused.png").string();  // asks for the off-screen GL platform
        options.screenshotFrame = 1'000'000;
        app = std::make_unique<engine::Application>(options);
        auto p = engine::MakePlatform(options);
        platform = p.get();
        app->SetPlatform(std::move(p));
        engine::Physics::Attach(app->world());
        app->AddStartupHook(&RuntimeInit::Init);
        Tavro::Storage::Storage::Reset();
        ASSERT_TRUE(app->Boot());
        for (int i = 0; i < 1200 && !LevelReady(); ++i) app->Step();
        ASSERT_TRUE(LevelReady());
        Steps(40);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
    }
    /// Sets the language, window size... of the run before the game boots.
    virtual void Configure(GameOptions&, engine::AppOptions&) {}
    /// Writes files into the data folder before the game starts.
    virtual void PrepareData(const std::filesystem::path&) {}
    static bool LevelReady() {
        ISceneService* s = Services::Scene();
        return s && s->BuildIndex() >= EngineConstants::START_LEVEL_INDEX && GameService::Instance &&
               Services::Input() && Services::Input()->Enabled() && !GameService::Instance->IsGameOver();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }
    /// Saves the last frame to the temporary folder under `name` and reads it back.
    engine::Image Shot(const std::string& name) {
        std::string path = (std::filesystem::temp_directory_path() / name).string();
        engine::Image img;
        if (!platform->Screenshot(path) || !engine::Image::Load(path, img)) return img;
        return img;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Application> app;
    engine::Platform* platform = nullptr;
};

}  // namespace testing_support
