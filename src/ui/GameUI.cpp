/*
 * Runs the HUD of a level: option buttons before the first swipe, restart or skip after it. Awake
 * wires the buttons and subscribes to two events. Level init brings the options back; a swipe
 * hides them and offers restart at once or skip after a delay, as the remote config says. Toggles
 * and privacy go straight to their services, while shop and menu presses are raised as events.
 * OnEnable reads storage again, so icons and the shop hint match the saved state whenever the
 * screen is shown.
 */
#include "src/ui/GameUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/GameplayEvents.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/LevelTypes.h"
#include "src/game/levels/LevelEvent.h"
#include "src/game/remote/RemoteConfigData.h"
#include "src/platform/publisher/Publisher.h"

using Tavro::Storage::Storage;

namespace {
// Unset references are skipped, so a layout may leave out any of these controls.
template <class T>
void Show(engine::Ref<T>& c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}
void Show(engine::Ref<engine::GameObject>& g, bool shown) {
    if (g) g->SetActive(shown);
}
void Tint(engine::Ref<engine::ui::Image>& image, bool on) {
    if (!image) return;
    const UISettings& ui = Configs::UI.Get();
    image->SetColor(on ? ui.ButtonOnColor : ui.ButtonOffColor);
    // Off is said by a slash across the icon as well, not by a colour alone.
    if (engine::Transform* slash = image->transform().Find(GameUI::OFF_SLASH_NAME)) slash->gameObject().SetActive(!on);
}
// Can be null, so callers need a fallback: ShopButtonAllowed uses the struct's default, and
// OnSausageSwiped offers restart.
const RemoteConfigData* Remote() {
    IRemoteService* remote = Services::Remote();
    return remote ? remote->GetRemoteConfigData() : nullptr;
}
}  // namespace

void GameUI::Awake() {
    // One handler serves the three toggles through a member pointer. The icons are read from
    // storage after the toggle has run, so they show the stored state, not one assumed from the
    // press.
    auto wire = [this](engine::Ref<engine::ui::Button>& button, void (IGameService::*toggle)()) {
        if (!button) return;
        button->onClick().AddListener([this, toggle] {
            if (IGameService* game = Services::Game()) (game->*toggle)();
            RefreshIcons();
        });
    };
    wire(_toggleMusicButton, &IGameService::ToggleMusic);
    wire(_toggleSoundButton, &IGameService::ToggleSound);
    wire(_toggleHapticButton, &IGameService::ToggleHaptic);
    SetTint(0);
    if (_shopButton && _shopButton->Button)
        _shopButton->Button->onClick().AddListener([this] { OnShopButtonPressed(); });
    if (PrivacyButton) PrivacyButton->onClick().AddListener([this] { OnPrivacyButton(); });
    if (auto* menu = _openMenuButton ? _openMenuButton->GetComponent<engine::ui::Button>() : nullptr)
        menu->onClick().AddListener([this] { OnMenuButton.Raise(); });
    _initToken = ServicesEvents::OnInit.Subscribe(this, [this] { OnLevelInit(); });
    _swipeToken = GameplayEvents::SausageSwiped.Subscribe(this, [this](engine::Vec2 v) { OnSausageSwiped(v); });
    // Called directly as well, so the buttons start in their state before a swipe without waiting
    // for the next init event.
    OnLevelInit();
}

void GameUI::OnDestroy() {
    ServicesEvents::OnInit.Unsubscribe(_initToken);
    // Both handlers capture this, so neither subscription may outlive the screen.
    GameplayEvents::SausageSwiped.Unsubscribe(_swipeToken);
}

void GameUI::OnEnable() {
    if (_levelText) _levelText->Refresh();
    const bool shop = ShopButtonAllowed();
    Show(_shopButton, shop);
    RefreshIcons();
    // The first time the shop button is offered, everything but it is dimmed under a hint.
    SetTint(shop && !Storage::Data().ShopButtonTutorialCompleted ? SHOP_HINT_TINT : 0.0f);
    if (PlayerReceiverObject) PlayerReceiverObject->SetActive(true);
    if (OtherUIObjects) OtherUIObjects->SetActive(!Storage::Data().HideGameUI);
    // Each enabling hides the bar, so code that wants it must show it after this screen is
    // enabled.
    Show(ChallengeBar, false);
}

void GameUI::OnDisable() {
    // Hiding the screen cancels a pending skip delay; forgetting the handle lets the next
    // swipe start a fresh one.
    StopRoutine(_skipDelay);
    _skipDelay.Reset();
}

void GameUI::RefreshIcons() {
    const StorageData& d = Storage::Data();
    Tint(_musicImage, d.MusicOn);
    Tint(_soundImage, d.SoundOn);
    Tint(_hapticImage, d.HapticOn);
}

// The comparison is inclusive: with a threshold of 3 the button appears on level 3 itself. Without
// a game service the stored level is used.
bool GameUI::ShopButtonAllowed() const {
    const RemoteConfigData* remote = Remote();
    const int from = remote ? remote->ShowShopButtonAfterLevel : RemoteConfigData{}.ShowShopButtonAfterLevel;
    IGameService* game = Services::Game();
    return (game ? game->Level() : Storage::Data().Level) >= from;
}

void GameUI::SetTint(float alpha) {
    if (!_tintImage) return;
    // Only alpha changes, so the overlay keeps the colour set in its layout.
    engine::Color c = _tintImage->color();
    c.a = alpha;
    _tintImage->SetColor(c);
    _tintImage->SetEnabled(alpha > 0);  // an invisible overlay must not swallow touches
}

void GameUI::SetOptionsShown(bool shown) {
    Show(_openMenuButton, shown);
    Show(_toggleMusicButton, shown);
    Show(_toggleSoundButton, shown);
    Show(_toggleHapticButton, shown);
    // The level check is repeated here so that restoring the options does not reveal the shop too
    // early.
    Show(_shopButton, shown && ShopButtonAllowed());
}

void GameUI::OnLevelInit() {
    Show(RestartButton, false);
    Show(SkipButton, false);
    SetOptionsShown(true);
    IPublisherSdk* sdk = Publisher::Sdk();
    // SetOptionsShown does not touch this button, so it stays up after a swipe when consent is
    // required.
    Show(PrivacyButton, sdk && sdk->IsPrivacyConsentRequired());
}

void GameUI::OnShopButtonPressed() {
    if (!Storage::Data().ShopButtonTutorialCompleted) {
        // Saved before the event is raised, so the hint does not return on the next enabling,
        // whatever the listeners do.
        Storage::Data().ShopButtonTutorialCompleted = true;
        Storage::Save();
    }
    SetTint(0);
    OnShopButton.Raise();
}

void GameUI::OnPrivacyButton() {
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->RevokePrivacyConsent();
}

void GameUI::ShowKeys(int start, int count) {
    if (_keysContainer) _keysContainer->Show(start, count);
}

void GameUI::OnSausageSwiped(engine::Vec2) {
    SetOptionsShown(false);
    SetTint(0);  // the hint belongs to the shop button, which the swipe has just hidden
    const RemoteConfigData* remote = Remote();
    if (!remote || !remote->SkipInsteadRestart) {
        Show(RestartButton, true);
        return;
    }
    // Several swipes can come in one level; while a delay is pending, later ones must not start
    // another. A hidden screen starts none, since its OnDisable has already done the cancelling.
    if (_skipDelay.IsRunning() || !gameObject().activeInHierarchy()) return;
    float delay = remote->SkipButtonShowDelay;
    ILevelsService* levels = Services::Levels();
    IGameService* game = Services::Game();
    if (levels && game) {
        const LevelEvent* e = levels->GetEventByLevel(game->Level());
        // Boss and challenge levels replace the configured delay with a tenth of a second.
        if (e && (e->Type == LevelEventType::Boss || e->Type == LevelEventType::Challenge)) delay = 0.1f;
    }
    _skipDelay = StartRoutine(ShowSkipLater(delay));
}

engine::Routine GameUI::ShowSkipLater(float seconds) {
    co_await engine::RealSeconds(seconds);
    Show(SkipButton, true);
    // The wait is over, so the handle is dropped and a later swipe can start a new delay.
    _skipDelay.Reset();
}

void GameUI::fields(engine::Fields& f) {
    f("RestartButton", RestartButton)("SkipButton", SkipButton)("PrivacyButton", PrivacyButton);
    f("PlayerReceiverObject", PlayerReceiverObject)("OtherUIObjects", OtherUIObjects);
    f("ChallengeBar", ChallengeBar)("_openMenuButton", _openMenuButton);
    f("_toggleMusicButton", _toggleMusicButton)("_toggleSoundButton", _toggleSoundButton);
    f("_toggleHapticButton", _toggleHapticButton)("_shopButton", _shopButton);
    f("_musicImage", _musicImage)("_soundImage", _soundImage)("_hapticImage", _hapticImage);
    f("_levelText", _levelText);
    f("_passedStageColor", _passedStageColor)("_currentStageColor", _currentStageColor);
    f("_futureStageColor", _futureStageColor);
    f("_keysContainer", _keysContainer)("_tintImage", _tintImage);
}
