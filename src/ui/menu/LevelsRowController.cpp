/*
 * Gathers the level buttons among a row's direct children and shows or hides them by index. Each
 * access goes through Collect first, so the row can be used before its Awake has run.
 */
#include "src/ui/menu/LevelsRowController.h"

#include "engine/core/Transform.h"

namespace MenuUI {

void LevelsRowController::Awake() { Collect(); }

// Runs once: a second pass would add the buttons again and hide those already in use. Indices
// count only children that have a LevelLaunchButton; other children are skipped and keep their
// visibility.
void LevelsRowController::Collect() {
    if (_collected) return;
    _collected = true;
    engine::Transform& t = transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        if (auto* button = child.GetComponent<LevelLaunchButton>()) {
            _levelButtons.emplace_back(button);
            child.SetActive(false);
        }
    }
}

int LevelsRowController::ButtonsCount() {
    Collect();
    return int(_levelButtons.size());
}

LevelLaunchButton* LevelsRowController::Button(int index) {
    Collect();
    if (index < 0 || index >= int(_levelButtons.size())) return nullptr;
    return _levelButtons[std::size_t(index)].Get();
}

// An index outside the row is ignored, as in HideButton.
void LevelsRowController::ShowButton(int index, int level, bool completed, bool previousLevelComplete,
                                     engine::Color col) {
    LevelLaunchButton* button = Button(index);
    if (!button) return;
    button->gameObject().SetActive(true);
    button->SetupButton(level, completed, previousLevelComplete, col);
}

void LevelsRowController::HideButton(int index) {
    if (LevelLaunchButton* button = Button(index)) button->gameObject().SetActive(false);
}

}  // namespace MenuUI
