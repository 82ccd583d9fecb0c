// DefeatUI: the screen after a lost level: restart, or go on to the next level. The game
// service wires both buttons; the screen holds no state of its own.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

class DefeatUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "DefeatUI";
    void fields(engine::Fields& f);
    engine::Ref<engine::ui::Button> RestartButton, NextButton;
};
