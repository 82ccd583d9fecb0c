// GameUI: the gameplay HUD. It carries the full-screen touch surface that drives the
// sausage (bound to a PlayerClickReceiver in its template), the level caption, the menu
// button and the music, sound and vibration toggles shown before the first swipe, the
// restart button (or, when the remote configuration asks for it, the skip button after a
// delay) shown after, the shop button (from a remote level on) with its first-time hint
// over a dark tint, the privacy button, the keys bar and the challenge bar.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/services/IGameService.h"
#include "src/ui/BaseUI.h"
#include "src/ui/ChallengeBarUI.h"
#include "src/ui/KeysContainer.h"
#include "src/ui/LevelTextUI.h"
#include "src/ui/ShopButtonUI.h"

class GameUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "GameUI";
    void fields(engine::Fields& f);

    /// Opacity of the shop hint's dark overlay.
    static constexpr float SHOP_HINT_TINT = 0.7f;
    /// The child of a toggle that crosses its icon out while the option is off.
    static constexpr const char* OFF_SLASH_NAME = "Slash";

    engine::Ref<engine::ui::Button> RestartButton, SkipButton, PrivacyButton;
    engine::Ref<engine::GameObject> PlayerReceiverObject, OtherUIObjects;
    engine::Ref<ChallengeBarUI> ChallengeBar;
    /// Raised when the shop button is pressed (the shop opens itself on it).
    engine::Event<> OnShopButton;
    /// Raised when the menu button is pressed (the level menu opens on it).
    engine::Event<> OnMenuButton;

    /// Shows `start` keys already held and `count` new ones on the keys bar.
    void ShowKeys(int start, int count);

    /// Tints the three toggles by the stored settings.
    void RefreshIcons();
    /// Whether a skip-button delay is pending.
    bool SkipDelayPending() const { return _skipDelay.IsRunning(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelInit();
    void OnSausageSwiped(engine::Vec2);
    engine::Routine ShowSkipLater(float seconds);
    void SetOptionsShown(bool shown);
    bool ShopButtonAllowed() const;
    void SetTint(float alpha);
    void OnShopButtonPressed();
    void OnPrivacyButton();

    engine::Ref<engine::ui::Button> _toggleMusicButton, _toggleSoundButton, _toggleHapticButton;
    engine::Ref<engine::GameObject> _openMenuButton;
    engine::Ref<ShopButtonUI> _shopButton;
    engine::Ref<engine::ui::Image> _musicImage, _soundImage, _hapticImage;
    engine::Ref<LevelTextUI> _levelText;
    engine::Color _passedStageColor{1, 1, 1, 1}, _currentStageColor{1, 1, 1, 1},
        _futureStageColor{1, 1, 1, 1};
    engine::Ref<KeysContainer> _keysContainer;
    engine::Ref<engine::ui::Image> _tintImage;
    engine::RoutineHandle _skipDelay;
    engine::EventToken _initToken, _swipeToken;
};
