// GiftBoxService: the prize hand-over of the bonus games. A gift shows a skin from the
// catalogue (or a coin sum) on a full-screen overlay; after a short pause the player
// collects it, wearing a skin at once or only keeping it. A missing, unknown or already
// owned skin becomes a coin gift, so a prize is always granted.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/SceneFile.h"
#include "src/core/services/BonusServices.h"

class GiftBoxUI;

namespace Tavro::Engine {

class GiftBoxService final : public engine::Component, public IGiftBoxService {
public:
    static constexpr const char* TypeName = "GiftBoxService";
    static inline engine::Ref<GiftBoxService> Instance;
    static constexpr float ButtonsDelay = 3.0f;  // seconds of real time before the prize can be collected
    void fields(engine::Fields& f);

    /// A coin gift of `coins`; `OnCollectAction` runs once, after the coins are banked.
    void ShowGiftBox(int coins, Action OnCollectAction) override;
    /// A skin gift; an unknown or owned item becomes a coin gift of the remote GiftCoins.
    void ShowGiftBox(const std::string& itemID, Action OnCollectAction) override;
    /// The player's choice (what the overlay's buttons raise): wear now, or only keep.
    void OnCollectButton(bool useNow);

    /// Raised with the player's choice when a gift is collected.
    engine::Event<bool> OnCollect;
    GiftBoxUI* Screen() const;
    /// A gift is showing and waiting to be collected.
    bool Showing() const { return _showing; }
    /// The collect buttons can be pressed (the pause is over).
    bool ButtonsShown() const { return _buttonsShown; }
    /// The coin sum of the showing coin gift (0 for a skin).
    int ShownCoins() const { return _shownCoins; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Display(engine::GameObject* prize, bool isItem);
    void HookScreen();
    engine::Routine ShowButtonsLater(bool isItem);

    float _buttonsDelay = ButtonsDelay;
    bool _showing = false, _buttonsShown = false;
    int _shownCoins = 0;
    engine::EventToken _handler, _screenToken;
    engine::Ref<GiftBoxUI> _hookedScreen;
    engine::RoutineHandle _buttons;
};

}  // namespace Tavro::Engine
