#include "src/ui/GameUI.h"

#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/LevelTypes.h"
#include "src/game/levels/LevelEvent.h"
#include "src/game/remote/RemoteConfigData.h"

using Tavro::Storage::Storage;

namespace {
void Show(engine::Ref<engine::ui::Button>& b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
}
void Tint(engine::Ref<engine::ui::Image>& image, bool on) {
    if (!image) return;
    const UISettings& ui = Configs::UI.Get();
    image->SetColor(on ? ui.ButtonOnColor : ui.ButtonOffColor);
}
const RemoteConfigData* Remote() {
    IRemoteService* remote = Services::Remote();
    return remote ? remote->GetRemoteConfigData() : nullptr;
}
}  // namespace

void GameUI::Awake() {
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
    _initToken = ServicesEvents::OnInit.Subscribe(this, [this] { OnLevelInit(); });
    OnLevelInit();
}

void GameUI::OnDestroy() {
    ServicesEvents::OnInit.Unsubscribe(_initToken);
    if (_swipeSource && Services::Game() == _swipeSource)
        _swipeSource->SausageSwiped().Unsubscribe(_swipeToken);
}

void GameUI::SubscribeSwipes() {
    // The game service may come after the UI scene; follow whichever one exists now.
    IGameService* game = Services::Game();
    if (game == _swipeSource) return;
    _swipeSource = game;
    if (game)
        _swipeToken = game->SausageSwiped().Subscribe(this, [this](engine::Vec2 v) { OnSausageSwiped(v); });
}

void GameUI::OnEnable() {
    SubscribeSwipes();
    if (_levelText) _levelText->Refresh();
    RefreshIcons();
    if (PlayerReceiverObject) PlayerReceiverObject->SetActive(true);
    if (OtherUIObjects) OtherUIObjects->SetActive(!Storage::Data().HideGameUI);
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

void GameUI::SetOptionsShown(bool shown) {
    Show(_toggleMusicButton, shown);
    Show(_toggleSoundButton, shown);
    Show(_toggleHapticButton, shown);
}

void GameUI::OnLevelInit() {
    Show(RestartButton, false);
    Show(SkipButton, false);
    SetOptionsShown(true);
}

void GameUI::OnSausageSwiped(engine::Vec2) {
    SetOptionsShown(false);
    const RemoteConfigData* remote = Remote();
    if (!remote || !remote->SkipInsteadRestart) {
        Show(RestartButton, true);
        return;
    }
    if (_skipDelay.IsRunning() || !gameObject().activeInHierarchy()) return;
    float delay = remote->SkipButtonShowDelay;
    ILevelsService* levels = Services::Levels();
    IGameService* game = Services::Game();
    if (levels && game) {
        const LevelEvent* e = levels->GetEventByLevel(game->Level());
        if (e && (e->Type == LevelEventType::Boss || e->Type == LevelEventType::Challenge)) delay = 0.1f;
    }
    _skipDelay = StartRoutine(ShowSkipLater(delay));
}

engine::Routine GameUI::ShowSkipLater(float seconds) {
    co_await engine::RealSeconds(seconds);
    Show(SkipButton, true);
    _skipDelay.Reset();
}
