// A whole game booted headless on the real scenes up to its first playable level, with
// frames of 1/60 s whose pointer events come from the test: for tests that drive screens
// and the game service the way a player does.
#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"

namespace testing_support {

using GameManagement::GameService;
using Tavro::Storage::Storage;

// Frames of 1/60 s whose pointer events come from the test, fed as the window feeds them.
class FeedingPlatform final : public engine::Platform {
public:
    bool PumpEvents() override {
        if (!queue.empty()) {
            for (const engine::PointerEvent& e : queue.front()) engine::Input::Feed(e);
            queue.pop_front();
        }
        return true;
    }
    double FrameDelta() override { return 1.0 / 60.0; }
    std::deque<std::vector<engine::PointerEvent>> queue;
};

struct PlayedLevel {
    /// `remote`: the remote configuration text the offline publisher hands out, if any;
    /// `orderOfLevels`: its level order text, if any.
    explicit PlayedLevel(const std::string& ads = "never", const std::string& remote = "",
                         const std::string& orderOfLevels = "") {
        RegisterAllComponents();
        GameOptions game;
        game.ads = ads;
        GameOptionsStore::Set(game);
        dataDir = std::filesystem::temp_directory_path() / ("played_level_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        if (!remote.empty()) {
            std::filesystem::create_directories(dataDir / "remote");
            std::ofstream(dataDir / "remote" / "RemoteConfigData.json") << remote;
        }
        if (!orderOfLevels.empty()) {
            std::filesystem::create_directories(dataDir / "remote");
            std::ofstream(dataDir / "remote" / "OrderOfLevels.json") << orderOfLevels;
        }
        engine::AppOptions options;
        options.headless = true;
        options.assetsDir = FORKFALL_ASSETS_DIR;
        options.dataDir = dataDir.string();
        app = std::make_unique<engine::Application>(options);
        auto p = std::make_unique<FeedingPlatform>();
        platform = p.get();
        app->SetPlatform(std::move(p));
        engine::Screen::SetSize(540, 960);  // what the window platforms set
        engine::Physics::Attach(app->world());
        app->AddStartupHook(&RuntimeInit::Init);
        Storage::Reset();
        EXPECT_TRUE(app->Boot());
        for (int i = 0; i < 1200 && !LevelReady(); ++i) app->Step();
        EXPECT_TRUE(LevelReady()) << "the level did not load";
        Steps(40);  // the cover fades out
    }
    ~PlayedLevel() {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
    static bool LevelReady() {
        ISceneService* s = Services::Scene();
        return s && s->BuildIndex() >= EngineConstants::START_LEVEL_INDEX && Services::Input() &&
               Services::Input()->Enabled() && GameService::Instance && !GameService::Instance->IsGameOver();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }
    /// One frame per event: the pointer pressed at `from`, dragged to `to`, let go. Finger
    /// 0 is the mouse; a touch screen numbers its fingers from 1.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int moves = 6, int finger = 0) {
        using K = engine::PointerEvent::Kind;
        platform->queue.push_back({{K::Down, finger, from}});
        for (int i = 1; i <= moves; ++i)
            platform->queue.push_back({{K::Move, finger, from + (to - from) * (float(i) / float(moves))}});
        platform->queue.push_back({{K::Up, finger, to}});
        Steps(moves + 3);
    }
    void Tap(engine::Vec2 at) { Swipe(at, at, 0); }
    /// The screen-pixel centre of a HUD object.
    static engine::Vec2 Centre(engine::GameObject& g) {
        engine::ui::Rect r = g.GetComponent<engine::ui::RectTransform>()->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Application> app;
    FeedingPlatform* platform = nullptr;
};

/// For tests of the way from a victory to the next level that are not about the unlock box
/// (it has its own tests): no event of the shipped order presents one. The configuration
/// assets are put back after each test.
inline void WithoutUnlockBoxes() {
    Configs::Game.Get().UnlockMechanics.clear();
    Configs::Game.Get().UnlockLocations.clear();
}

template <class T>
T* ScreenOf() {
    return Services::UI() ? Services::UI()->Get<T>() : nullptr;
}

}  // namespace testing_support
