// Test kit of the sausage and fork tests: a stand-in game service, feedback service and
// camera set that count what they are asked, and a level loaded from a scene file with the
// real templates, driven through the touch notifications the way the touch receiver does.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/TestSupport.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/core/GameplayEvents.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/game/LevelTypes.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/fork/ForkController.h"
#include "src/player/sausage/PlayerController.h"

namespace sausage_test {

using engine::Vec2;
using engine::Vec3;

/// The game service as far as the sausage and the fork use it; counts the outcomes.
class FakeGameService final : public engine::Component, public IGameService {
public:
    int victories = 0, defeats = 0, keys = 0;
    std::vector<std::pair<int, Vec3>> coins;
    std::vector<PlayerController*> players;
    std::vector<PlayerController*> onFork;
    std::vector<Vec3> shakes;  // duration, amplitude, frequency

    void Awake() override {
        Services::Register<IGameService>(this);
        GameplayEvents::ScreenShake.Subscribe(this, [this](float d, float a, float f) { shakes.push_back({d, a, f}); });
    }
    int Level() const override { return 1; }
    LocationType Location() const override { return LocationType::Kitchen; }
    void SetLocation(LocationType) override {}
    bool StartFromLevelMenu() const override { return false; }
    void SetStartFromLevelMenu(bool) override {}
    bool IsGameOver() const override { return victories + defeats > 0; }
    const EpisodeInfo& GetEpisodeInfo() const override { return _episode; }
    const std::vector<PlayerController*>& PlayerControllers() const override { return players; }
    void Init() override {}
    void DeInit() override {}
    void Victory() override {
        ++victories;
        ServicesEvents::Victory(false);
    }
    void Defeat() override {
        ++defeats;
        ServicesEvents::Defeat();
    }
    void Restart() override {}
    void ToggleSound() override {}
    void ToggleMusic() override {}
    void ToggleHaptic() override {}
    void SetMusicVolume(float, float) override {}
    void LaunchMainMenu() override {}
    void LoadLevelByIndex(int) override {}
    void AddCoins(int count, Vec3 worldPosition) override { coins.push_back({count, worldPosition}); }
    void AddKeys(int count) override { keys += count; }
    void OnAddMoneyButton() override {}
    bool IsStage() const override { return false; }
    void SausageOnFork(PlayerController* sausage) override { onFork.push_back(sausage); }

private:
    EpisodeInfo _episode;
};

/// Counts vibrations by preset number.
class FakeFeedback final : public engine::Component, public IFeedbackService {
public:
    std::vector<int> haptics, limited;
    void Awake() override { Services::Register<IFeedbackService>(this); }
    void Haptic(FeedbackHapticTypes type) override { haptics.push_back(int(type)); }
    void HapticLimited(FeedbackHapticTypes type) override { limited.push_back(int(type)); }
};

/// Records the camera calls of the sausage and the fork.
class FakeCameras final : public engine::Component, public IGameCameras {
public:
    std::vector<GameCamera> active;
    int longLevel = 0, victory = 0;
    void Awake() override { GameCamerasRegistry::Register(this); }
    void SetCameraActive(GameCamera id) override { active.push_back(id); }
    void InitLongLevelCamera(ForkController*) override { ++longLevel; }
    void VictoryCamera(float, ForkController*) override { ++victory; }
};

inline engine::Json ReadScene(const std::string& name) {
    std::ifstream in(std::string(FORKFALL_TEST_DATA) + "/scenes/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return engine::Json::parse(ss.str());
}

/// A template instance for a scene document.
inline engine::Json Instance(const std::string& templ, const std::string& name, Vec3 at,
                             engine::Json overrides = nullptr) {
    engine::Json o = {{"template", "templates/" + templ + ".json"},
                      {"name", name},
                      {"transform", {{"position", {at.x, at.y, at.z}}}}};
    if (!overrides.is_null()) o["overrides"] = overrides;
    return o;
}

/// The test level, loaded headless with the real templates. `edit` may change the scene
/// document first (move the sausage, add a fork...).
class Level {
public:
    explicit Level(const std::function<void(engine::Json&)>& edit = {}) {
        RegisterAllComponents();
        engine::Screen::SetSize(540, 960);
        engine::Physics::Attach(world);
        scene = world.CreateScene("SausageLevel");
        world.SetActiveScene(scene);
        engine::GameObject* services = world.CreateObject("Services", scene);
        game = services->AddComponent<FakeGameService>();
        feedback = services->AddComponent<FakeFeedback>();
        cameras = services->AddComponent<FakeCameras>();

        engine::Json doc = ReadScene("SausageLevel.json");
        if (edit) edit(doc);
        world.BeginBatch();
        engine::SceneFile::LoadJson(world, *scene, doc, "scenes/SausageLevel.json");
        world.EndBatch();
        for (PlayerController* p : engine::FindObjectsOfType<PlayerController>())
            if (!p->IsBot()) game->players.push_back(p);
    }
    ~Level() {
        GameCamerasRegistry::Register(nullptr);
    }

    /// First frame (every Start), then Init of every player sausage, as the game service does.
    void Begin() {
        Frame();
        for (PlayerController* p : game->players) p->Init();
    }
    void Frame(double realSeconds = 1.0 / 60) { world.Frame(realSeconds); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Runs frames until `done` holds (true) or `limit` frames have passed (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// Runs short frames until exactly `steps` more physics steps have been taken.
    void PhysicsSteps(int steps) {
        std::int64_t until = engine::Time::fixedStepCount() + steps;
        while (engine::Time::fixedStepCount() < until) Frame(0.002);
    }

    PlayerController* Sausage(const std::string& name = "Sausage") const {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<PlayerController>() : nullptr;
    }
    ForkController* Fork(const std::string& name = "Fork") const {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g ? g->GetComponent<ForkController>() : nullptr;
    }
    /// The pixel where a world point is seen.
    Vec2 Pixel(const Vec3& world) const {
        Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    /// A touch at `from`, held for a frame, moved to `to` and released there, as the
    /// gameplay touch surface reports it.
    void Swipe(Vec2 from, Vec2 to) {
        GameplayEvents::TouchStarted.Raise(from);
        GameplayEvents::TouchHeld.Raise(from);
        Frame();
        GameplayEvents::TouchHeld.Raise(to);
        GameplayEvents::TouchEnded.Raise(to);
    }

    int victories() const { return game->victories; }
    int defeats() const { return game->defeats; }

    engine::World world;
    testing_support::TempDataDir data;
    engine::Scene* scene = nullptr;
    FakeGameService* game = nullptr;
    FakeFeedback* feedback = nullptr;
    FakeCameras* cameras = nullptr;
};

/// Total momentum of the sausage's parts.
inline Vec3 Momentum(const PlayerController& s) {
    Vec3 p(0);
    for (auto* rb : s.Rigidbodies()) p += rb->mass() * rb->velocity();
    return p;
}

/// Scene edit: puts the sausage's root at `at`.
inline std::function<void(engine::Json&)> SausageAt(Vec3 at) {
    return [at](engine::Json& doc) {
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Sausage") o["transform"]["position"] = {at.x, at.y, at.z};
    };
}

}  // namespace sausage_test
