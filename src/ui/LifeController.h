// LifeController: one heart of a lives row, full or spent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

class LifeController final : public engine::Component {
public:
    static constexpr const char* TypeName = "LifeController";
    void fields(engine::Fields& f);

    engine::Ref<engine::GameObject> ActiveLife, InactiveLife;

    /// Shows the full heart when `on`, the spent one otherwise.
    void SetLifeActive(bool on) {
        if (ActiveLife) ActiveLife->SetActive(on);
        if (InactiveLife) InactiveLife->SetActive(!on);
    }
};
