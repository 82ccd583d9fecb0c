// PlayerCollisionDetector: turns a level object's solid contacts with a sausage into scene
// events carrying that sausage (buttons listen to the "stay" one).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class PlayerController;

class PlayerCollisionDetector final : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerCollisionDetector";
    void fields(engine::Fields& f);

    engine::SceneEvent<PlayerController*> OnPlayerCollisionEnter;
    engine::SceneEvent<PlayerController*> OnPlayerCollisionStay;
    engine::SceneEvent<PlayerController*> OnPlayerCollisionExit;

    /// The sausage whose body the collision's other object belongs to (its parent's controller).
    static PlayerController* PlayerOf(const engine::Collision& collision);

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};
