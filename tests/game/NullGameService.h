// A game service that does nothing and registers itself, for tests that need one to exist;
// a test derives from it and overrides only what it watches.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "src/core/Services.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/game/LevelTypes.h"

namespace testing_support {

class NullGameService : public engine::Component, public IGameService {
public:
    int Level() const override { return 1; }
    LocationType Location() const override { return LocationType::None; }
    void SetLocation(LocationType) override {}
    bool StartFromLevelMenu() const override { return false; }
    void SetStartFromLevelMenu(bool) override {}
    bool IsGameOver() const override { return false; }
    const EpisodeInfo& GetEpisodeInfo() const override { return _episode; }
    engine::Event<>& ScreenTouchStarted() override { return _started; }
    engine::Event<>& ScreenTouchHold() override { return _hold; }
    engine::Event<>& ScreenTouchEnded() override { return _ended; }
    engine::Event<engine::Transform*>& ForkInitialized() override { return _fork; }
    engine::Event<engine::Vec2>& SausageSwiped() override { return _swiped; }
    engine::Event<float, float, float>& ScreenShake() override { return _shake; }
    const std::vector<PlayerController*>& PlayerControllers() const override { return _players; }
    void Init() override {}
    void DeInit() override {}
    void Victory() override {}
    void Defeat() override {}
    void Restart() override {}
    void PlayerStartedClick() override {}
    void PlayerHold() override {}
    void PlayerEndedClick() override {}
    void ToggleSound() override {}
    void ToggleMusic() override {}
    void ToggleHaptic() override {}
    void SetMusicVolume(float, float) override {}
    void LaunchMainMenu() override {}
    void LoadLevelByIndex(int) override {}
    void AddCoins(int, engine::Vec3) override {}
    void AddKeys(int) override {}
    bool IsStage() const override { return false; }
    void SausageOnFork(PlayerController*) override {}

protected:
    void Awake() override { Services::Register<IGameService>(this); }

private:
    EpisodeInfo _episode;
    engine::Event<> _started, _hold, _ended;
    engine::Event<engine::Transform*> _fork;
    engine::Event<engine::Vec2> _swiped;
    engine::Event<float, float, float> _shake;
    std::vector<PlayerController*> _players;
};

}  // namespace testing_support
