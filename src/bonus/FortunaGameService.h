// FortunaGameService: the fortune wheel visit after a won level. It loads the wheel
// scene, deals the wheel, runs the free first spin of the player's life (always a gift)
// and the advert-paid spins (any segment), pays coin prizes or hands gifts to the gift
// box, and on closing unloads the wheel and lets the opener's flow go on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "src/core/services/BonusServices.h"

class FortunaGameUI;

namespace Tavro::Engine {

class FortunaController;
class FortuneItem;

class FortunaGameService final : public engine::Component, public IFortunaGameService {
public:
    static constexpr const char* TypeName = "FortunaGameService";
    static inline engine::Ref<FortunaGameService> Instance;
    static constexpr const char* EARNED_COINS_BY_FORTUNE = "earned_coins_by_fortune";
    void fields(engine::Fields&) {}

    /// Loads the wheel scene; `OnCloseAction` runs once, when the wheel is closed.
    void OpenFortunaGame(Action OnCloseAction) override;
    /// The free spin (first of the player's life): lands on the first gift segment.
    void Spin();
    /// The advert-paid spin: on a watched advert, lands on a random segment.
    void AdsSpin();
    /// Hides the screen, unloads the wheel and raises OnFortunaGameClosed.
    void FortunaGameClose();
    /// Pays a stopped spin's prize.
    void Collect(FortuneItem* item);
    /// Starts a visit on the loaded wheel: counts reset, the wheel dealt, the screen shown.
    void BeginVisit();

    engine::Event<> OnFortunaGameClosed;
    FortunaController* Fortuna() const;
    bool HaveSpins() const;
    int SpinsCount() const { return _spinsCount; }
    /// A spin is turning or its prize is being handed over.
    bool Busy() const { return _busy; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void SyncSpinButtons();
    void OnDestroy() override;
    FortunaGameUI* Screen() const;
    void InitFortuna(bool dontUpdateUI);
    void UpdateUI(bool onlyHide);
    void WireScreen();

    int _spinsCount = 0;
    bool _spinRewardTracked = false;
    bool _busy = false;
    float _giftDelay = 1.0f;  // real seconds from the stop to the gift box: the win is seen first
    engine::EventToken _closeToken, _sceneToken;
    engine::Ref<FortunaGameUI> _wired;
};

}  // namespace Tavro::Engine
