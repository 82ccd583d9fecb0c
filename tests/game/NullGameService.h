// A game service that does nothing and registers itself, for tests that need one to exist;
// a test derives from it and overrides only what it watches.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "src/core/Services.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/game/LevelTypes.h"

namespace testing_support {

// Answers IGameService with constants and empty bodies, so code that looks the service up in
// Services finds one with no real game behind it. The getters describe a quiet level 1 that is
// neither over nor a stage, and the setters drop what they are given, so no call changes a later
// answer.
class NullGameService : public engine::Component, public IGameService {
public:
    int Level() const override { return 1; }
    LocationType Location() const override { return LocationType::None; }
    void SetLocation(LocationType) override {}
    bool StartFromLevelMenu() const override { return false; }
    void SetStartFromLevelMenu(bool) override {}
    bool IsGameOver() const override { return false; }
    // Returned by reference, like the player list below, so both need members that live as long as
    // the component. The list stays empty: a loop over the players runs zero times.
    const EpisodeInfo& GetEpisodeInfo() const override { return _episode; }
    const std::vector<PlayerController*>& PlayerControllers() const override { return _players; }
    void Init() override {}
    void DeInit() override {}
    void Victory() override {}
    void Defeat() override {}
    void Restart() override {}
    void ToggleSound() override {}
    void ToggleMusic() override {}
    void ToggleHaptic() override {}
    void SetMusicVolume(float, float) override {}
    void LaunchMainMenu() override {}
    void LoadLevelByIndex(int) override {}
    void AddCoins(int, engine::Vec3) override {}
    void AddKeys(int) override {}
    void OnAddMoneyButton() override {}
    bool IsStage() const override { return false; }
    void SausageOnFork(PlayerController*) override {}

protected:
    // A derived class that overrides Awake must call this one, or it is not registered.
    void Awake() override { Services::Register<IGameService>(this); }

private:
    EpisodeInfo _episode;
    std::vector<PlayerController*> _players;
};

}  // namespace testing_support
