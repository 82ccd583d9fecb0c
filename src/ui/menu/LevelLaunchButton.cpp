/*
 * Shows one level's state on a menu button and launches that level when pressed. Awake connects
 * the click to StartLevel, while SetupButton supplies the number and decides whether the level is
 * open. Until SetupButton has run, the level counts as closed and a press does nothing.
 */
#include "src/ui/menu/LevelLaunchButton.h"

#include <string>

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/ui/menu/LevelProgress.h"

namespace MenuUI {

namespace {
void Show(engine::Ref<engine::GameObject>& g, bool shown) {
    if (g) g->SetActive(shown);
}
void Label(engine::Ref<engine::ui::Text>& t, int level) {
    if (t) t->SetText(std::to_string(level));
}
}  // namespace

void LevelLaunchButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        engine::Ref<LevelLaunchButton> self(this);
        // The listener holds a Ref and tests it, so a click after this component is gone does
        // nothing.
        button->onClick().AddListener([self] {
            if (self) self->StartLevel();
        });
    }
}

void LevelLaunchButton::SetupButton(int level, bool completed, bool previousLevelComplete, engine::Color col) {
    _level = level;
    Label(LevelTextComplete, level);
    Label(LevelTextCompleteWithoutStars, level);
    Label(LevelTextIncomplete, level);
    const UISettings& ui = Configs::UI.Get();
    _levelOpen = completed || previousLevelComplete;
    Show(Complete, false);
    Show(CompleteWithoutStars, completed);
    Show(Incomplete, !completed);
    // A locked level shows the incomplete view and the padlock together, because Incomplete
    // depends on completion alone.
    Show(Locked, !_levelOpen);
    Show(FirstStar, false);
    Show(SecondStar, false);
    Show(ThirdStar, false);
    if (ButtonBack) ButtonBack->SetColor(completed ? col : _levelOpen ? ui.LevelButtonActiveColor : ui.ButtonOffColor);
    if (auto* button = GetComponent<engine::ui::Button>()) button->SetInteractable(_levelOpen);
}

void LevelLaunchButton::StartLevel() {
    // Pick checks the stored progress again and saves the choice before the scene loads, so a
    // level it refuses is not launched.
    if (!_levelOpen || !LevelProgress::Pick(_level)) return;
    ILevelsService* levels = Services::Levels();
    IGameService* game = Services::Game();
    if (!game) return;
    int cycles = 0, notUsing = 0;
    // Without a levels service the scenes' own order is used, so level 5 loads index 4.
    game->LoadLevelByIndex(levels ? levels->GetLevelIndex(_level, cycles, notUsing) : _level - 1);
}

}  // namespace MenuUI

void MenuUI::LevelLaunchButton::fields(engine::Fields& f) {
    f("LevelTextComplete", LevelTextComplete)("LevelTextCompleteWithoutStars", LevelTextCompleteWithoutStars);
    f("LevelTextIncomplete", LevelTextIncomplete)("Complete", Complete)("CompleteWithoutStars", CompleteWithoutStars);
    f("Incomplete", Incomplete)("Locked", Locked)("FirstStar", FirstStar)("SecondStar", SecondStar);
    f("ThirdStar", ThirdStar)("ButtonBack", ButtonBack);
}
