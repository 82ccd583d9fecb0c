// PlayerTriggerDetector: scene events for body parts entering and leaving a trigger, once
// per body part (not once per sausage).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class PlayerTriggerDetector final : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerTriggerDetector";
    void fields(engine::Fields& f);

    engine::SceneEvent<> OnPlayerTriggerEnter;
    engine::SceneEvent<> OnPlayerTriggerExit;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
