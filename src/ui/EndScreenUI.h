// EndScreenUI: the screen shown after the last level: a "you finished every level" note
// and a button into the level menu, so the player can replay any level.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

class EndScreenUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "EndScreenUI";
    void fields(engine::Fields& f);

    /// The main menu, opening on the level menu.
    void OnLevelsButton();

private:
    void Awake() override;

    engine::Ref<engine::ui::Button> _levelsButton;
};
