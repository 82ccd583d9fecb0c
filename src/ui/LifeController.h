// LifeController: one heart of a lives row, full or spent.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LifeController final : public engine::Component {
public:
    static constexpr const char* TypeName = "LifeController";
    void fields(engine::Fields& f) { f("ActiveLife", ActiveLife)("InactiveLife", InactiveLife); }

    engine::Ref<engine::GameObject> ActiveLife, InactiveLife;

    /// Shows the full heart when `on`, the spent one otherwise.
    void SetLifeActive(bool on) {
        if (ActiveLife) ActiveLife->SetActive(on);
        if (InactiveLife) InactiveLife->SetActive(!on);
    }
};
