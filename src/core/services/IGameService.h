// The game service: runs the loaded level, its outcome and the player's toggles. The
// touches, launches and shakes inside a level travel on GameplayEvents.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class PlayerController;
struct EpisodeInfo;
enum class LocationType : int;

class IGameService {
public:
    virtual ~IGameService() = default;
    virtual int Level() const = 0;
    virtual LocationType Location() const = 0;
    virtual void SetLocation(LocationType location) = 0;
    virtual bool StartFromLevelMenu() const = 0;
    virtual void SetStartFromLevelMenu(bool value) = 0;
    virtual bool IsGameOver() const = 0;
    virtual const EpisodeInfo& GetEpisodeInfo() const = 0;
    virtual const std::vector<PlayerController*>& PlayerControllers() const = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual void Victory() = 0;
    virtual void Defeat() = 0;
    virtual void Restart() = 0;
    virtual void ToggleSound() = 0;
    virtual void ToggleMusic() = 0;
    virtual void ToggleHaptic() = 0;
    virtual void SetMusicVolume(float targetValue, float time) = 0;
    virtual void LaunchMainMenu() = 0;
    virtual void LoadLevelByIndex(int index) = 0;
    virtual void AddCoins(int count, engine::Vec3 worldPosition) = 0;
    /// Keys earned in the level: stored and saved at once (the one path keys take), the level
    /// recorded as having given its key.
    virtual void AddKeys(int count) = 0;
    /// The shop's get-coins buttons: the add-coins rewarded advert, paid into the counter.
    virtual void OnAddMoneyButton() = 0;
    virtual bool IsStage() const = 0;
    virtual void SausageOnFork(PlayerController* sausage) = 0;
};
