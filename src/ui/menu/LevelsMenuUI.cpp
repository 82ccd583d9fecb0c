/*
 * Switches the level menu's object on and off; the HUD listener looks the menu up at each press,
 * so it holds no pointer to it.
 */
#include "src/ui/menu/LevelsMenuUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/ui/GameUI.h"

void LevelsMenuUI::Awake() {
    // Keeps a repeated Awake from adding a second listener; without a button _wired stays false,
    // so a later call can still wire it.
    if (_wired || !_closeButton) return;
    _wired = true;
    engine::Ref<LevelsMenuUI> self(this);
    _closeButton->onClick().AddListener([self] {
        if (self) self->Close();
    });
}

void LevelsMenuUI::Open() {
    SetActive(true);  // the panel lists the levels as it is shown
}

void LevelsMenuUI::Close() { SetActive(false); }

void LevelsMenuUI::WireOpeners() {
    if (GameUI* hud = Services::Screen<GameUI>())
        hud->OnMenuButton.Subscribe(hud, [] {
            if (LevelsMenuUI* menu = Services::Screen<LevelsMenuUI>()) menu->Open();
        });
}

void LevelsMenuUI::fields(engine::Fields& f) { f("_panel", _panel)("_closeButton", _closeButton); }
