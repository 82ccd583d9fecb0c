// ChestGameService: the chest room visit after a won level. It loads the room, deals the
// chests (one best prize, coin sums in the rest), puts the sausage in its worn skin on the
// room's floor, lets keys open chests, sells three more keys for a rewarded advert and, on
// closing, unloads the room and lets the opener's flow go on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "src/bonus/ChestDeal.h"
#include "src/core/services/BonusServices.h"

class ChestGameUI;

namespace Tavro::Engine {

class ChestGame;

class ChestGameService final : public engine::Component, public IChestGameService {
public:
    static constexpr const char* TypeName = "ChestGameService";
    static inline engine::Ref<ChestGameService> Instance;
    static constexpr const char* EARNED_KEYS_BY_REWARD = "earned_keys_by_reward";
    static constexpr int KEYS_FOR_ADVERT = 3;
    void fields(engine::Fields&) {}

    /// Loads the chest room; `OnCloseAction` runs once, after the room is unloaded.
    void OpenChestGame(Action OnCloseAction) override;
    PlayerController* Player() const override;
    bool PlayerSpawned() const override { return _playerSpawned; }
    void SetPlayerSpawned(bool value) override { _playerSpawned = value; }

    /// Starts a visit on the loaded room: chests dealt, sausage placed, screen shown.
    void BuildRoom();
    /// Asks for the keys advert; a watched one grants three keys.
    void OnGetKeysButton();
    /// Hides the screen, unloads the room and raises OnChestGameClosed.
    void Close();
    /// The template of the sausage that stands in the room: the worn skin, else the skin
    /// type's first default item.
    static engine::Template RoomSkin();

    engine::Event<> OnChestGameClosed;
    /// Raised when a sausage has been placed in the room.
    engine::Event<> OnPlayerSpawned;
    /// The room is shown (built and not yet closed).
    bool Open() const { return _open; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ChestGameUI* Screen() const;
    ChestGame* Room() const;
    void WireScreen();
    void PlacePlayer();
    void OnChestOpened(const ChestData& data);
    void UpdateUI(bool showGlow);
    void TweenPupils(float to, float seconds);

    engine::Ref<PlayerController> _player;
    bool _playerSpawned = false;
    bool _keysRewardTracked = false;
    bool _open = false, _closing = false, _keysAdvertShowing = false;
    engine::EventToken _closeToken, _sceneToken, _openedToken;
    engine::Ref<ChestGameUI> _wired;
    engine::Ref<ChestGame> _room;
};

}  // namespace Tavro::Engine
