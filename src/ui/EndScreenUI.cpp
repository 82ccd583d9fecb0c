/*
 * Leads the player to the level choice: the button opens the levels menu if that screen is
 * available, and otherwise goes through the game service to the main menu.
 */
#include "src/ui/EndScreenUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/ui/menu/LevelsMenuUI.h"

void EndScreenUI::Awake() {
    if (!_levelsButton) return;
    engine::Ref<EndScreenUI> self(this);
    _levelsButton->onClick().AddListener([self] {
        if (self) self->OnLevelsButton();
    });
}

void EndScreenUI::OnLevelsButton() {
    if (LevelsMenuUI* menu = Services::Screen<LevelsMenuUI>()) {
        menu->Open();
        return;
    }
    IGameService* game = Services::Game();
    if (!game) return;
    // Set before the launch, so the main menu can find the request when it starts.
    game->SetStartFromLevelMenu(true);
    game->LaunchMainMenu();
}

void EndScreenUI::fields(engine::Fields& f) { f("_levelsButton", _levelsButton); }
