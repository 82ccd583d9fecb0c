#include "src/ui/EndScreenUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"

void EndScreenUI::Awake() {
    if (!_levelsButton) return;
    engine::Ref<EndScreenUI> self(this);
    _levelsButton->onClick().AddListener([self] {
        if (self) self->OnLevelsButton();
    });
}

void EndScreenUI::OnLevelsButton() {
    IGameService* game = Services::Game();
    if (!game) return;
    game->SetStartFromLevelMenu(true);
    game->LaunchMainMenu();
}

void EndScreenUI::fields(engine::Fields& f) { f("_levelsButton", _levelsButton); }
