// GameUI: the gameplay HUD. It carries the full-screen touch surface that drives the
// sausage (bound to a PlayerClickReceiver in its template), the level caption, the music,
// sound and vibration toggles shown before the first swipe, and the restart button (or,
// when the remote configuration asks for it, the skip button after a delay) shown after.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/services/IGameService.h"
#include "src/ui/BaseUI.h"
#include "src/ui/LevelTextUI.h"

class GameUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "GameUI";
    void fields(engine::Fields& f) {
        f("RestartButton", RestartButton)("SkipButton", SkipButton);
        f("PlayerReceiverObject", PlayerReceiverObject)("OtherUIObjects", OtherUIObjects);
        f("_toggleMusicButton", _toggleMusicButton)("_toggleSoundButton", _toggleSoundButton);
        f("_toggleHapticButton", _toggleHapticButton);
        f("_musicImage", _musicImage)("_soundImage", _soundImage)("_hapticImage", _hapticImage);
        f("_levelText", _levelText);
    }

    engine::Ref<engine::ui::Button> RestartButton, SkipButton;
    engine::Ref<engine::GameObject> PlayerReceiverObject, OtherUIObjects;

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
    void SubscribeSwipes();

    engine::Ref<engine::ui::Button> _toggleMusicButton, _toggleSoundButton, _toggleHapticButton;
    engine::Ref<engine::ui::Image> _musicImage, _soundImage, _hapticImage;
    engine::Ref<LevelTextUI> _levelText;
    engine::RoutineHandle _skipDelay;
    engine::EventToken _initToken, _swipeToken;
    IGameService* _swipeSource = nullptr;
};
