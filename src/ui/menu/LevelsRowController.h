// MenuUI::LevelsRowController: one row of the level menu; it holds a level button in each
// child, all hidden until the panel gives them a level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/ui/menu/LevelLaunchButton.h"

namespace MenuUI {

class LevelsRowController final : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelsRowController";

    int ButtonsCount();
    LevelLaunchButton* Button(int index);
    void ShowButton(int index, int level, bool completed, bool previousLevelComplete, engine::Color col);
    void HideButton(int index);

private:
    void Awake() override;
    void Collect();

    std::vector<engine::Ref<LevelLaunchButton>> _levelButtons;
    bool _collected = false;
};

}  // namespace MenuUI
