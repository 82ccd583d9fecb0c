/*
 * Wires the menu's buttons once on waking and sets what shows on each enabling. A toggle press
 * changes its setting, through the game service for music and sound or directly in storage for the
 * hand and green screen, and then all four icons are tinted again from storage. The stored flags
 * are the single source for the icons, so no on/off state is kept here.
 */
#include "src/ui/TitleUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/remote/RemoteConfigData.h"

using Tavro::Storage::Storage;

namespace {
void Tint(engine::ui::Image* image, bool on) {
    if (!image) return;
    const UISettings& ui = Configs::UI.Get();
    image->SetColor(on ? ui.ButtonOnColor : ui.ButtonOffColor);
}
// Gives the image on the button's own object, or null when the button is unset, which Tint
// accepts.
engine::ui::Image* BackOf(engine::Ref<engine::ui::Button>& b) {
    return b ? b->GetComponent<engine::ui::Image>() : nullptr;
}
}  // namespace

void TitleUI::Awake() {
    const bool debug = Configs::Game.Get().IsDebug;
    if (_handButtonBack) _handButtonBack->gameObject().SetActive(debug);
    if (_greenScreenButtonBack) _greenScreenButtonBack->gameObject().SetActive(debug);
    // Wires one toggle, skipping an unset button. The action runs before RefreshIcons because the
    // tints are read from the flags it changes.
    auto on = [this](engine::Ref<engine::ui::Button>& b, std::function<void()> fn) {
        if (b)
            b->onClick().AddListener([this, fn] {
                fn();
                RefreshIcons();
            });
    };
    on(_musicButtonBack, [] {
        if (IGameService* game = Services::Game()) game->ToggleMusic();
    });
    on(_soundButtonBack, [] {
        if (IGameService* game = Services::Game()) game->ToggleSound();
    });
    if (_shopButton && _shopButton->Button) {
        // The listener holds a Ref and tests it before raising the event, instead of relying on a
        // bare pointer to this screen.
        engine::Ref<TitleUI> self(this);
        _shopButton->Button->onClick().AddListener([self] {
            if (self) self->OnShopButton.Raise();
        });
    }
    on(_handButtonBack, [] {
        Storage::Data().HandOn = !Storage::Data().HandOn;
        Storage::Save();
    });
    // Without a debug panel in the game yet, the flag itself is flipped; the next level
    // start applies it.
    on(_greenScreenButtonBack, [] {
        Storage::Data().GreenScreenOn = !Storage::Data().GreenScreenOn;
        Storage::Save();
    });
}

void TitleUI::OnEnable() {
    if (_levelText) _levelText->Refresh();
    if (_shopButton) {
        IGameService* game = Services::Game();
        IRemoteService* remote = Services::Remote();
        const RemoteConfigData* data = remote ? remote->GetRemoteConfigData() : nullptr;
        // Without remote data the threshold is the default member value of RemoteConfigData.
        const int from = data ? data->ShowShopButtonAfterLevel : RemoteConfigData{}.ShowShopButtonAfterLevel;
        // The threshold is inclusive: at 5 the button is hidden on level 4 and shown on level 5.
        // Without a game service it stays hidden.
        _shopButton->gameObject().SetActive(game && game->Level() >= from);
    }
    RefreshIcons();
}

void TitleUI::RefreshIcons() {
    const StorageData& d = Storage::Data();
    // An image assigned in the scene wins; otherwise the button's own image is tinted.
    Tint(_musicImage ? _musicImage.Get() : BackOf(_musicButtonBack), d.MusicOn);
    Tint(_soundImage ? _soundImage.Get() : BackOf(_soundButtonBack), d.SoundOn);
    Tint(BackOf(_handButtonBack), d.HandOn);
    Tint(BackOf(_greenScreenButtonBack), d.GreenScreenOn);
}

void TitleUI::fields(engine::Fields& f) {
    f("PlayButton", PlayButton)("_musicButtonBack", _musicButtonBack)("_soundButtonBack",
                                                                      _soundButtonBack);
    f("_musicImage", _musicImage)("_soundImage", _soundImage)("_handButtonBack", _handButtonBack);
    f("_greenScreenButtonBack", _greenScreenButtonBack)("_levelText", _levelText);
    f("_shopButton", _shopButton);
}
